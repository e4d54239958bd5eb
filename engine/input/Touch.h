#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <span>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A finger as the platform reports it, in window points.
struct Finger {
    int id = 0;
    Point at{};
};

/// A finger as a listener sees it, in window points.
struct Touch {
    int id = 0;
    Point at{};
    /// How many fingers began, moved or ended together in this event.
    int fingersInEvent = 1;
};

/// Hears the fingers one by one, and follows each for which `began` returns true.
struct TouchListener {
    std::function<bool(const Touch&)> began{};
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    std::function<void(const Touch&)> cancelled{};
    /// Keeps the touches that it follows from every listener below.
    bool swallows = false;
};

/// Hears, once for each event, all the fingers that no one-touch listener swallowed.
struct AllTouchesListener {
    std::function<void(std::span<const Touch>)> began{};
    std::function<void(std::span<const Touch>)> moved{};
    std::function<void(std::span<const Touch>)> ended{};
    std::function<void(std::span<const Touch>)> cancelled{};
};

using KeyCode = int;
constexpr KeyCode backKey = 6;

struct KeyListener {
    std::function<void(KeyCode)> released{};
};

} // namespace engine
