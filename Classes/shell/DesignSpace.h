#pragma once

#include "Classes/shell/Globals.h"

namespace pet {

/// The size that every layout is written for.
constexpr Size designSize{1024, 768};

/// Maps layouts to the window. In the running game the two are the same size.
struct DesignSpace {
    float sx = 1;
    float sy = 1;

    static DesignSpace plain() {
        const auto [width, height] = windowSize();
        return {width / designSize.width, height / designSize.height};
    }
    /// Turns the design upright in an upright window; otherwise the same as `plain`.
    static DesignSpace oriented() {
        const auto [width, height] = windowSize();
        return {width / (width < height ? designSize.height : designSize.width),
                height / (width > height ? designSize.height : designSize.width)};
    }

    Point at(Point designPoint) const { return {designPoint.x * sx, designPoint.y * sy}; }
    /// Stretched like the window.
    Scale scale(Scale factor = 1) const { return factor * Scale(sx, sy); }
    /// The same on both axes.
    float uniform(float factor = 1) const { return factor * (sx + sy) / 2; }
};

} // namespace pet
