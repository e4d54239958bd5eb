#include "desktop/graphics/Pyramid.h"

#include <utility>

namespace desktop {
namespace {

constexpr int mostHalvings = 3;
constexpr int backdropWidth = 1024;

} // namespace

void Pyramid::build() {
    std::call_once(built, [this] {
        std::optional<Image> full = std::exchange(source, {})();
        if (!full)
            return;
        isOpaque = full->isOpaque();
        // A backdrop fills the window, so smaller copies would only cost time and memory.
        const bool isBackdrop = isOpaque && full->width >= backdropWidth;
        images.push_back(std::move(*full));
        for (int halving = 0; halving < mostHalvings && !isBackdrop; ++halving)
            images.push_back(images.back().halved());
        if (!isOpaque) {
            for (Image& image : images)
                image.bleedEdges();
        }
    });
}

} // namespace desktop
