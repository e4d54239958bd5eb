#pragma once

#include <cstdint>

namespace engine {

/// From 0, clear, to `opaque`.
using Opacity = std::uint8_t;
constexpr Opacity opaque = 255;

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    constexpr bool operator==(const Colour&) const = default;
};

constexpr Colour white{255, 255, 255};

/// What a picture's pixels are multiplied by as it is drawn.
struct Tint {
    Colour colour = white;
    Opacity opacity = opaque;

    constexpr Tint operator*(Tint other) const {
        const auto times = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
        return {{times(colour.red, other.colour.red), times(colour.green, other.colour.green),
                 times(colour.blue, other.colour.blue)},
                times(opacity, other.opacity)};
    }
};

} // namespace engine
