#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <vector>

// Durations are in seconds, angles in degrees clockwise, places in the parent's space.
namespace engine {

/// Moves and jumps that overlap add up, and go on from wherever else the node is put meanwhile.
ActionPtr moveTo(float seconds, Point target);
ActionPtr moveBy(float seconds, Point offset);
ActionPtr jumpTo(float seconds, Point target, float height, int jumps = 1);
ActionPtr jumpBy(float seconds, Point offset, float height, int jumps = 1);

ActionPtr scaleTo(float seconds, Scale target);
ActionPtr scaleBy(float seconds, Scale factor);
ActionPtr skewTo(float seconds, Point degrees);
/// Starts from the current angle modulo 360. A target within ±180 is reached the short way round.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);

ActionPtr fadeTo(float seconds, Opacity target);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);

ActionPtr delay(float seconds);
ActionPtr show();
ActionPtr hide();
ActionPtr call(std::function<void()> callback);
ActionPtr callWithNode(std::function<void(Node&)> callback);

template <class Target>
ActionPtr call(Target* target, void (Target::*member)()) {
    return call([target, member] { (target->*member)(); });
}

/// One after the other.
ActionPtr sequence(std::vector<ActionPtr> steps);
/// All at once, for as long as the longest.
ActionPtr spawn(std::vector<ActionPtr> strands);
ActionPtr repeat(ActionPtr action, unsigned times);
ActionPtr forever(ActionPtr action);

template <class... More>
ActionPtr sequence(ActionPtr first, More... more) {
    return sequence(std::vector<ActionPtr>{std::move(first), std::move(more)...});
}

template <class... More>
ActionPtr spawn(ActionPtr first, More... more) {
    return spawn(std::vector<ActionPtr>{std::move(first), std::move(more)...});
}

/// Shows a node's state for a progress from 0 to 1.
using Pose = std::function<void(float progress)>;
/// An action of one's own: `begin` looks at the node as a run starts and says how to pose it.
ActionPtr tween(float seconds, std::function<Pose(Node&)> begin,
                std::function<ActionPtr()> reverse = {});

} // namespace engine
