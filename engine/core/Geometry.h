#pragma once

#include <cmath>
#include <numbers>
#include <optional>

namespace engine {

/// A place or an offset in points; y grows upwards.
struct Point {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Size&) const = default;
    constexpr Point centre() const { return {width / 2, height / 2}; }
};

/// A factor for each axis. A plain number converts to a uniform scale.
struct Scale {
    float x;
    float y;

    constexpr Scale(float both = 1) : x(both), y(both) {}
    constexpr Scale(float across, float up) : x(across), y(up) {}
    constexpr bool operator==(const Scale&) const = default;
    constexpr Scale operator*(Scale other) const { return {x * other.x, y * other.y}; }
};

/// An upright box. Its edges belong to it.
struct Rect {
    Point origin{};
    Size size{};

    constexpr bool operator==(const Rect&) const = default;
    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Point centre() const { return origin + size.centre(); }

    /// A box without area holds nothing, so that a sprite at scale 0 cannot be hit.
    constexpr bool contains(Point point) const {
        return size.width > 0 && size.height > 0 && point.x >= left() && point.x <= right() &&
               point.y >= bottom() && point.y <= top();
    }
    constexpr bool meets(const Rect& other) const {
        return right() >= other.left() && other.right() >= left() && top() >= other.bottom() &&
               other.top() >= bottom();
    }
};

struct Circle {
    Point centre{};
    float radius = 0;
};

constexpr float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

/// An affine map, told by where it sends the two unit steps and the origin.
struct Transform {
    Point across{1, 0};
    Point up{0, 1};
    Point origin{};

    static Transform translation(Point offset) { return {.origin = offset}; }
    static Transform scaling(Scale scale) { return {{scale.x, 0}, {0, scale.y}}; }
    static Transform rotation(float degreesClockwise);
    static Transform skewing(Point degrees);

    constexpr Point operator()(Point point) const {
        return across * point.x + up * point.y + origin;
    }
    /// The smallest upright box around the mapped one.
    Rect operator()(const Rect& box) const;
    /// The map that applies `inner` first.
    Transform operator*(const Transform& inner) const;
    /// Nothing for a map that flattens the plane.
    std::optional<Transform> inverse() const;
};

} // namespace engine
