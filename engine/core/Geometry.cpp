/*
 * Builds, combines and inverts the affine maps.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Transform Transform::rotation(float degreesClockwise) {
    const float sine = std::sin(radians(degreesClockwise));
    const float cosine = std::cos(radians(degreesClockwise));
    // With y upwards, 90 degrees clockwise sends right to down and up to right.
    return {{cosine, -sine}, {sine, cosine}};
}

Transform Transform::skewing(Point degrees) {
    return {{1, std::tan(radians(degrees.y))}, {std::tan(radians(degrees.x)), 1}};
}

Rect Transform::operator()(const Rect& box) const {
    // All four corners are needed, as a turn can make any of them the outermost.
    const Point a = (*this)(box.origin);
    const Point b = (*this)(Point{box.right(), box.bottom()});
    const Point c = (*this)(Point{box.right(), box.top()});
    const Point d = (*this)(Point{box.left(), box.top()});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {{left, bottom}, {right - left, top - bottom}};
}

Transform Transform::operator*(const Transform& inner) const {
    // Steps are directions, so they must not pick up this map's origin; the inner origin is a
    // place and must. Shifting by 10 after doubling sends 1 to 12.
    const Transform linear{across, up};
    return {linear(inner.across), linear(inner.up), (*this)(inner.origin)};
}

std::optional<Transform> Transform::inverse() const {
    const float area = across.x * up.y - up.x * across.y;
    if (std::abs(area) < 1e-12F)
        return std::nullopt;
    Transform back{Point{up.y, -across.y} * (1 / area), Point{-up.x, across.x} * (1 / area)};
    // back has no origin yet, so this applies only its linear part. For doubling and a shift of 10
    // the origin becomes -5, and 12 returns to 1.
    back.origin = -back(origin);
    return back;
}

} // namespace engine
