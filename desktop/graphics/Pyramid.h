#pragma once

#include "desktop/graphics/Image.h"

#include <mutex>

namespace desktop {

/// An image and ever smaller copies of it, which keep it smooth when shrunk.
class Pyramid {
public:
    using Source = std::function<std::optional<Image>()>;

    explicit Pyramid(Source from) : source(std::move(from)) {}

    /// Does the work once, on whichever thread asks first; any other waits for it.
    void build();

    // Valid once built
    /// From the full size down. Empty when the source gave no image.
    std::vector<Image> images;
    bool isOpaque = false;

private:
    Source source;
    std::once_flag built;
};

} // namespace desktop
