/*
 * Moves pictures between PNG files and memory through libpng's simplified API, and prepares them
 * for being drawn smaller. Both ways of reading start with the same helper, which opens the file
 * and applies the size limit; one then stops at the header, the other goes on to decode RGBA. A
 * failed read gives an empty optional and a failed write gives false.
 */
#include "desktop/graphics/Image.h"

#include "desktop/Handle.h"

#include <png.h>

#include <algorithm>

namespace desktop {
namespace {

// A damaged header must not make us ask for gigabytes.
constexpr unsigned longestSide = 8192;

/// Weighted by alpha, so that clear pixels lend no colour.
Pixel average(const std::array<Pixel, 4>& block) {
    if (block[0] == block[1] && block[0] == block[2] && block[0] == block[3])
        return block[0];
    unsigned red = 0, green = 0, blue = 0, alpha = 0;
    for (const Pixel& pixel : block) {
        red += pixel.red * pixel.alpha;
        green += pixel.green * pixel.alpha;
        blue += pixel.blue * pixel.alpha;
        alpha += pixel.alpha;
    }
    // With no weight at all the division below would be by zero.
    if (alpha == 0)
        return {};
    // Adding half the divisor rounds to the nearest. One opaque pixel of red 200 beside three
    // clear ones gives red 51000 / 255 = 200 and alpha 255 / 4 = 64, so the colour stays and only
    // the coverage falls.
    const auto share = [](unsigned sum, unsigned parts) {
        return static_cast<std::uint8_t>((sum + parts / 2) / parts);
    };
    return {share(red, alpha), share(green, alpha), share(blue, alpha), share(alpha, 4)};
}

/// Null for a file whose header is not that of a picture.
Handle<png_image, png_image_free> beginReading(png_image& png, const std::filesystem::path& file) {
    png.version = PNG_IMAGE_VERSION;
    // Takes charge before the file is opened, so that each way out frees what libpng holds. It
    // points at the caller's struct, which must outlive it.
    Handle<png_image, png_image_free> reading{&png};
    if (!png_image_begin_read_from_file(&png, file.c_str()) ||
        std::max(png.width, png.height) > longestSide)
        reading.reset();
    return reading;
}

} // namespace

std::optional<engine::Size> Image::sizeOfPng(const std::filesystem::path& file) {
    png_image png{};
    if (!beginReading(png, file))
        return std::nullopt;
    return engine::Size{static_cast<float>(png.width), static_cast<float>(png.height)};
}

std::optional<Image> Image::readPng(const std::filesystem::path& file) {
    png_image png{};
    const auto reading = beginReading(png, file);
    if (!reading)
        return std::nullopt;
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
        return std::nullopt;
    return image;
}

bool Image::writePng(const std::filesystem::path& file, engine::PngAlpha alpha) const {
    const bool keepsAlpha = alpha == engine::PngAlpha::Keep;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels.size() * sizeof(Pixel));
    for (const Pixel& pixel : pixels) {
        for (const std::uint8_t channel : {pixel.red, pixel.green, pixel.blue})
            bytes.push_back(channel);
        if (keepsAlpha)
            bytes.push_back(pixel.alpha);
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width;
    png.height = height;
    png.format = keepsAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png.flags = PNG_IMAGE_FLAG_FAST;
    return png_image_write_to_file(&png, file.c_str(), 0, bytes.data(), 0, nullptr) != 0;
}

bool Image::isOpaque() const {
    return std::all_of(pixels.begin(), pixels.end(),
                       [](const Pixel& pixel) { return pixel.alpha == engine::opaque; });
}

Image Image::halved() const {
    Image half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = &at(0, 2 * y);
        // An odd last row or column is paired with itself: a width of 5 gives 3 columns, the last
        // of them averaging column 4 twice.
        const Pixel* lower = &at(0, std::min(2 * y + 1, height - 1));
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, width - 1);
            half.at(x, y) = average({upper[left], upper[right], lower[left], lower[right]});
        }
    }
    return half;
}

void Image::bleedEdges() {
    for (int y = 0; y < height; ++y) {
        const std::array rows{&at(0, std::max(y - 1, 0)), &at(0, y),
                              &at(0, std::min(y + 1, height - 1))};
        for (int x = 0; x < width; ++x) {
            const Pixel pixel = rows[1][x];
            // Filled pixels keep an alpha of 0, so they are passed over here in their turn and the
            // colour spreads one pixel, no further.
            if (pixel.alpha == 0)
                continue;
            const int left = std::max(x - 1, 0);
            const int right = std::min(x + 1, width - 1);
            // A clear pixel that touches this one only at a corner needs no care here: the two
            // neighbours between them lie directly beside it, fail this test and colour it
            // themselves.
            if (rows[0][x].alpha && rows[2][x].alpha && rows[1][left].alpha && rows[1][right].alpha)
                continue;
            for (Pixel* row : rows)
                for (int near = left; near <= right; ++near)
                    if (row[near].alpha == 0)
                        row[near] = {pixel.red, pixel.green, pixel.blue, 0};
        }
    }
}

} // namespace desktop
