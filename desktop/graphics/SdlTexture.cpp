#include "desktop/graphics/SdlTexture.h"

namespace desktop {
namespace {

constexpr int mostHalvings = 3;
constexpr int backdropWidth = 1024;
// Linear filtering reads two pixels across, so it begins to skip some beyond about this.
constexpr float mostShrinkage = 2.2;

} // namespace

engine::TexturePtr SdlTexture::create(SDL_Renderer* renderer, Image image, Purpose purpose) {
    auto made = std::make_shared<SdlTexture>();
    made->size = {static_cast<float>(image.width), static_cast<float>(image.height)};
    made->opaque = image.isOpaque();
    if (purpose == Purpose::DrawingAndSaving)
        made->saved = image;
    if (!made->addLevel(renderer, image))
        return nullptr;

    // A backdrop fills the window, so smaller copies would only cost time and memory.
    const bool isBackdrop = made->opaque && image.width >= backdropWidth;
    for (int halving = 0; halving < mostHalvings && !isBackdrop; ++halving) {
        image = image.halved();
        if (!made->addLevel(renderer, image))
            break;
    }
    return made;
}

const SdlTexture::Level& SdlTexture::levelFor(float shrinkage) const {
    std::size_t level = 0;
    for (; shrinkage > mostShrinkage && level + 1 < levels.size(); ++level)
        shrinkage /= 2;
    return levels[level];
}

bool SdlTexture::addLevel(SDL_Renderer* renderer, Image& image) {
    if (!opaque)
        image.bleedEdges();
    Handle<SDL_Texture, SDL_DestroyTexture> texture{SDL_CreateTexture(
        renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height)};
    if (!texture ||
        SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.bytesPerRow()) != 0)
        return false;
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    const auto halvings = levels.size();
    levels.push_back({std::move(texture),
                      {size.width / static_cast<float>(image.width << halvings),
                       size.height / static_cast<float>(image.height << halvings)}});
    return true;
}

} // namespace desktop
