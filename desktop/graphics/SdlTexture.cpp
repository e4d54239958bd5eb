/*
 * Picks the size of a picture that suits how small it is drawn, and uploads that size the first
 * time it is wanted. The pyramid supplies the pixels and a map keeps the textures made from them.
 * These methods call the renderer, so they belong on its thread.
 */
#include "desktop/graphics/SdlTexture.h"

#include "engine/Engine.h"

namespace desktop {
namespace {

// Linear filtering reads two pixels across, so it begins to skip some beyond about this.
constexpr float mostShrinkage = 2.2;

} // namespace

std::shared_ptr<SdlTexture> SdlTexture::of(std::string name, Image image) {
    const engine::Size pixels{static_cast<float>(image.width), static_cast<float>(image.height)};
    // Gives its image away, so it can be called only once, which is what the pyramid does.
    auto source = [image = std::move(image)]() mutable { return std::move(image); };
    return std::make_shared<SdlTexture>(std::move(name), pixels,
                                        std::make_shared<Pyramid>(std::move(source)));
}

const SdlTexture::Level* SdlTexture::levelFor(SDL_Renderer* renderer, float shrinkage) const {
    pyramid->build();
    std::size_t halvings = 0;
    // A shrinkage of 5 becomes 2.5 and then 1.25, which picks the copy halved twice. Without
    // images this stays at 0.
    for (; shrinkage > mostShrinkage && halvings + 1 < pyramid->images.size(); ++halvings)
        shrinkage /= 2;

    // A failed upload leaves an empty level in the map, so it is reported at each draw but not
    // tried again.
    const auto [entry, isNew] = uploaded.try_emplace(halvings);
    Level& level = entry->second;
    if (isNew)
        level = upload(renderer, halvings);
    if (level.texture)
        return &level;
    engine::assets().reportUnusable(name);
    return nullptr;
}

SdlTexture::Level SdlTexture::upload(SDL_Renderer* renderer, std::size_t halvings) const {
    if (pyramid->images.empty())
        return {};
    // Taken, since the renderer keeps a copy of its own.
    const Image image = std::move(pyramid->images[halvings]);
    Handle<SDL_Texture, SDL_DestroyTexture> texture{SDL_CreateTexture(
        renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height)};
    if (!texture ||
        SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.bytesPerRow()) != 0)
        return {};
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // A width of 5 halved once is 3, which stands for 6, so the picture fills 5/6 of it.
    return {std::move(texture),
            {pixels.width / static_cast<float>(image.width << halvings),
             pixels.height / static_cast<float>(image.height << halvings)}};
}

} // namespace desktop
