#pragma once

#include "desktop/Worker.h"
#include "desktop/graphics/Holes.h"
#include "desktop/graphics/Typesetter.h"
#include "desktop/graphics/Window.h"
#include "engine/platform/Graphics.h"

#include <future>

namespace desktop {

/// Draws into a window, which must be open by the first call and outlive every texture.
class SdlGraphics : public engine::Graphics {
public:
    explicit SdlGraphics(Window& into) : window(into) {}

    /// Starts loading the fonts on another thread. Without this the first text loads them.
    void loadFonts();

    /// Returns at once, and decodes the picture on another thread.
    engine::TexturePtr loadTexture(const std::filesystem::path& file) override;
    engine::Size measureText(const std::string& text, const engine::Font& font) override;
    engine::TexturePtr renderText(const std::string& text, const engine::Font& font,
                                  float pixelsPerPoint) override;
    float pixelsPerPoint() const override { return displayDensity; }

    void drawFrame(engine::Size points, const Painter& paint) override;
    engine::TexturePtr capture(engine::Size points, engine::Size pixels,
                               const Painter& paint) override;
    bool savePng(const engine::Texture& captured, const std::filesystem::path& file,
                 engine::PngAlpha alpha) override;

    void drawQuad(const engine::Texture* texture, const engine::Quad& quad) override;
    void drawWithHoles(std::span<const engine::Circle> holes,
                       const engine::Transform& holesToWindow, const Painter& paint) override;

private:
    /// What is being painted on.
    struct Canvas {
        engine::Size pixels{};
        engine::Transform toPixels{};
        std::vector<Holes> holes{};
    };

    Typesetter& typesetter();
    void paintTarget(engine::Size points, engine::Size pixels, const Painter& paint);

    Window& window;
    Canvas canvas;
    float displayDensity = 1;
    std::shared_future<std::unique_ptr<Typesetter>> fonts;
    std::array<Worker, 3> decoders;
    std::size_t picturesLoaded = 0;
};

} // namespace desktop
