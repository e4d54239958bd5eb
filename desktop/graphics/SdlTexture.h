#pragma once

#include "desktop/Handle.h"
#include "desktop/graphics/Pyramid.h"

#include <SDL.h>
#include <map>

namespace desktop {

/// A picture for the renderer. Each of its sizes goes there only when it is first drawn, so that a
/// screen need not wait for pictures that it keeps hidden.
class SdlTexture : public engine::Texture {
public:
    struct Level {
        Handle<SDL_Texture, SDL_DestroyTexture> texture;
        /// The share of it that the picture fills: halving an odd size leaves a little over.
        SDL_FPoint extent{};
    };

    /// The name is the one to report it by, should it turn out to be broken.
    SdlTexture(std::string name, engine::Size pixels, std::shared_ptr<Pyramid> pyramid)
        : name(std::move(name)), pixels(pixels), pyramid(std::move(pyramid)) {}
    static std::shared_ptr<SdlTexture> of(std::string name, Image image);

    engine::Size pixelSize() const override { return pixels; }
    /// The copy to draw when `shrinkage` of the picture's pixels fall across one of the target's.
    /// Null for a broken picture.
    const Level* levelFor(SDL_Renderer* renderer, float shrinkage) const;
    /// Known once a level has been asked for.
    bool isOpaque() const { return pyramid->isOpaque; }

    /// A capture keeps its pixels, for saving.
    std::optional<Image> saved;

private:
    Level upload(SDL_Renderer* renderer, std::size_t halvings) const;

    std::string name;
    engine::Size pixels;
    std::shared_ptr<Pyramid> pyramid;
    mutable std::map<std::size_t, Level> uploaded;
};

} // namespace desktop
