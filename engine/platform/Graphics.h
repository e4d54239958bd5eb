#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace engine {

/// Pixels that the platform can draw.
class Texture {
public:
    virtual ~Texture() = default;
    virtual Size pixelSize() const = 0;
};
using TexturePtr = std::shared_ptr<const Texture>;

/// Four corners in window points, anticlockwise from the picture's lower left.
struct Quad {
    std::array<Point, 4> corners{};
    /// The part of the texture shown, from (0, 0) at its lower left to (1, 1). A negative width or
    /// height mirrors it.
    Rect source{{0, 0}, {1, 1}};
    Tint tint{};

    static Quad of(const Rect& box, const Transform& toWindow, Tint tint = {}) {
        return {.corners = {toWindow(box.origin), toWindow(Point{box.right(), box.bottom()}),
                            toWindow(Point{box.right(), box.top()}),
                            toWindow(Point{box.left(), box.top()})},
                .tint = tint};
    }
};

struct Font {
    std::string name{};
    /// The height of the em square, in points.
    float size = 0;
};

enum class PngAlpha { Keep, Drop };

/// Drawing, as a platform provides it. All coordinates are window points, y upwards.
class Graphics {
public:
    using Painter = std::function<void()>;

    virtual ~Graphics() = default;

    /// Null for a file that cannot be read as a picture.
    virtual TexturePtr loadTexture(const std::filesystem::path& file) = 0;

    /// The box of one line of UTF-8 text in points, with the letters centred in it.
    virtual Size measureText(const std::string& text, const Font& font) = 0;
    /// That box, filled with the text in white.
    virtual TexturePtr renderText(const std::string& text, const Font& font,
                                  float pixelsPerPoint) = 0;
    /// How many pixels of the display one window point covers at most.
    virtual float pixelsPerPoint() const = 0;

    /// Shows what `paint` draws on black, with `window` points stretched over the whole display.
    virtual void drawFrame(Size window, const Painter& paint) = 0;
    /// Likewise, into a new texture of `pixels`. May be called at any time, also while painting.
    /// Null when no such texture can be had.
    virtual TexturePtr capture(Size window, Size pixels, const Painter& paint) = 0;
    /// Writes a captured texture, upright. Returns whether the whole file was written.
    virtual bool savePng(const Texture& captured, const std::filesystem::path& file,
                         PngAlpha alpha) = 0;

    /// Without a texture the quad is filled with its tint.
    virtual void drawQuad(const Texture* texture, const Quad& quad) = 0;
    /// Shows what `paint` draws, except inside the holes.
    virtual void drawWithHoles(std::span<const Circle> holes, const Transform& holesToWindow,
                               const Painter& paint) = 0;
};

} // namespace engine
