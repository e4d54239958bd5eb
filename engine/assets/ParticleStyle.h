#pragma once

#include "engine/assets/PropertyList.h"
#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"

namespace engine {

/// What a particle file says, under the same names. Points, seconds and degrees throughout.
struct ParticleStyle {
    /// Each particle draws its own value. A file gives one number or an array of two.
    struct Range {
        float lowest = 0;
        float highest = 0;
    };

    explicit ParticleStyle(const Property& file);

    /// Each particle takes one picture and one colour ("#rrggbb") at random.
    std::vector<std::string> pictures;
    std::vector<Colour> colours;

    /// `burst` particles at once, then `rate` a second for `duration`; negative is for ever.
    float burst;
    float rate;
    float duration;

    Range life;
    Range spreadX;
    Range spreadY;
    /// Anticlockwise from the right.
    Range direction;
    Range speed;
    Point gravity;
    /// The share of its speed that a particle loses each second, as a rate of decay.
    float drag;
    /// How far it wobbles to either side.
    float sway;

    /// Widths. Without an end size a particle keeps the one it started with.
    Range startSize;
    std::optional<Range> endSize;
    Range angle;
    Range spin;
    /// Shares of a particle's life.
    float fadeIn;
    float fadeOut;
};

} // namespace engine
