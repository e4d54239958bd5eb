#pragma once

#include "engine/platform/Graphics.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace desktop {

/// The colour is not multiplied by the alpha.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top.
struct Image {
    Image(int across, int down)
        : width(across), height(down), pixels(static_cast<std::size_t>(across) * down) {}

    /// Reads no more than the header.
    static std::optional<engine::Size> sizeOfPng(const std::filesystem::path& file);
    static std::optional<Image> readPng(const std::filesystem::path& file);
    bool writePng(const std::filesystem::path& file, engine::PngAlpha alpha) const;

    Pixel& at(int x, int y) { return pixels[y * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[y * width + x]; }
    int bytesPerRow() const { return width * static_cast<int>(sizeof(Pixel)); }

    bool isOpaque() const;
    /// Half as wide and high, rounded up.
    Image halved() const;
    /// Colours the clear pixels along each edge, which filtering would else mix in as black.
    void bleedEdges();

    int width;
    int height;
    std::vector<Pixel> pixels;
};

} // namespace desktop
