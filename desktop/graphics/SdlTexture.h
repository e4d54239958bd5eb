#pragma once

#include "desktop/Handle.h"
#include "desktop/graphics/Image.h"

#include <SDL.h>

namespace desktop {

/// A picture on the renderer, with smaller copies of itself, so that it stays smooth when shrunk.
class SdlTexture : public engine::Texture {
public:
    struct Level {
        Handle<SDL_Texture, SDL_DestroyTexture> texture;
        /// The share of it that the picture fills: halving an odd size leaves a little over.
        SDL_FPoint extent;
    };

    enum class Purpose { Drawing, DrawingAndSaving };

    /// Null when the renderer cannot hold the image.
    static engine::TexturePtr create(SDL_Renderer* renderer, Image image,
                                     Purpose purpose = Purpose::Drawing);

    engine::Size pixelSize() const override { return size; }
    bool isOpaque() const { return opaque; }
    /// The copy to draw when `shrinkage` of the picture's pixels fall across one of the target's.
    const Level& levelFor(float shrinkage) const;
    const std::optional<Image>& savedImage() const { return saved; }

private:
    bool addLevel(SDL_Renderer* renderer, Image& image);

    engine::Size size;
    bool opaque = false;
    std::vector<Level> levels;
    std::optional<Image> saved;
};

} // namespace desktop
