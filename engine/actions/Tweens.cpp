/*
 * Builds the basic actions on a node: moving, scaling, skewing, turning, fading, waiting and
 * calling back. Each is a Tween, which holds a function that reads the node at the start and
 * returns a Pose, and perhaps another that makes the reverse. The Pose then sets the node for any
 * share of the way. Since starting values are read on each start and not when the action is made,
 * one action can be run again from wherever the node then is.
 */
#include "engine/actions/Actions.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

class Tween : public Action {
public:
    Tween(float seconds, std::function<Pose(Node&)> begin, std::function<ActionPtr()> reverse)
        : Action(std::max(seconds, 0.0F)), begin(std::move(begin)), reverse(std::move(reverse)) {}

    std::unique_ptr<Motion> start(Performance& performance) const override {
        return std::make_unique<Run>(duration(), begin(performance.node));
    }
    // Without a reverse function this falls back to a logged problem and a delay of the same
    // length.
    ActionPtr reversed() const override { return reverse ? reverse() : Action::reversed(); }

private:
    struct Run : Motion {
        Run(double duration, Pose pose) : duration(duration), pose(std::move(pose)) {}

        void seek(double seconds) override {
            // A motion without length ignores seeks, so there is no division by zero and an
            // instant effect happens in finish alone.
            if (duration > 0)
                pose(static_cast<float>(seconds / duration));
        }
        void finish() override { pose(1); }

        double duration;
        Pose pose;
    };

    std::function<Pose(Node&)> begin;
    std::function<ActionPtr()> reverse;
};

Point lerp(Point from, Point to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

// Keeps what others do to the position between two calls. If the node should be at 50 on its way
// from 0 to 100 but stands at 60, both ends shift by 10 and the motion goes on from there, so
// movements that overlap add up. A fixed target shifts in the same way.
Pose travel(Node& node, Point to, float height, int jumps) {
    return [&node, from = node.position(), last = node.position(), to, height,
            jumps](float progress) mutable {
        const Point movedByOthers = node.position() - last;
        from += movedByOthers;
        to += movedByOthers;
        // The share of the current jump. With 2 jumps, a progress of 0.25 gives 0.5, the top,
        // where 4 * 0.5 * 0.5 makes the full height. A progress of 1 wraps to 0, which lands the
        // node.
        const float arc = std::fmod(progress * static_cast<float>(jumps), 1.0F);
        last = lerp(from, to, progress) + Point{0, 4 * height * arc * (1 - arc)};
        node.setPosition(last);
    };
}

Pose resize(Node& node, Scale to) {
    return [&node, from = node.scale(), to](float progress) {
        // Unlike travel, this overwrites whatever else changed the scale since the last call.
        node.setScale({std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)});
    };
}

Pose turn(Node& node, float from, float to) {
    return [&node, from, to](float progress) { node.setRotation(std::lerp(from, to, progress)); };
}

ActionPtr fade(float seconds, Opacity target, std::function<ActionPtr()> reverse) {
    const auto begin = [to = static_cast<float>(target)](Node& node) -> Pose {
        return [&node, from = static_cast<float>(node.opacity()), to](float progress) {
            // An easing curve can overshoot, and a value outside 0 to 255 does not fit an Opacity:
            // 1.1 of the way from 0 to 255 would be 280.5.
            const float opacity = std::clamp(std::lerp(from, to, progress), 0.0F, 255.0F);
            node.setOpacity(static_cast<Opacity>(opacity));
        };
    };
    return tween(seconds, begin, std::move(reverse));
}

ActionPtr instant(std::function<void(Node&)> effect, std::function<ActionPtr()> reverse) {
    const auto begin = [effect = std::move(effect)](Node& node) -> Pose {
        // The effect is copied into each Pose, so the action still has it for another start.
        return [&node, effect](float) { effect(node); };
    };
    return tween(0, begin, std::move(reverse));
}

} // namespace

ActionPtr Action::reversed() const {
    logUnless(false, "this action cannot be reversed");
    // The delay keeps the timing of whatever the action is part of.
    return delay(static_cast<float>(duration()));
}

ActionPtr tween(float seconds, std::function<Pose(Node&)> begin,
                std::function<ActionPtr()> reverse) {
    return std::make_shared<Tween>(seconds, std::move(begin), std::move(reverse));
}

ActionPtr moveTo(float seconds, Point target) {
    // A height of 0 removes the arc and leaves a straight line.
    return jumpTo(seconds, target, 0);
}

ActionPtr moveBy(float seconds, Point offset) {
    return jumpBy(seconds, offset, 0);
}

ActionPtr jumpTo(float seconds, Point target, float height, int jumps) {
    return tween(seconds, [=](Node& node) { return travel(node, target, height, jumps); });
}

ActionPtr jumpBy(float seconds, Point offset, float height, int jumps) {
    // The goal is worked out at the start, so running the action twice covers the offset twice.
    // The reverse is made only when asked for; made at once, it would need its own reverse,
    // without end.
    return tween(
        seconds, [=](Node& node) { return travel(node, node.position() + offset, height, jumps); },
        [=] { return jumpBy(seconds, -offset, height, jumps); });
}

ActionPtr scaleTo(float seconds, Scale target) {
    return tween(seconds, [=](Node& node) { return resize(node, target); });
}

ActionPtr scaleBy(float seconds, Scale factor) {
    return tween(
        seconds, [=](Node& node) { return resize(node, node.scale() * factor); },
        [=] { return scaleBy(seconds, Scale(1 / factor.x, 1 / factor.y)); });
}

ActionPtr skewTo(float seconds, Point degrees) {
    return tween(seconds, [=](Node& node) -> Pose {
        return [&node, from = node.skew(), degrees](float progress) {
            node.setSkew(lerp(from, degrees, progress));
        };
    });
}

ActionPtr rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        const float from = std::fmod(node.rotation(), 360.0F);
        const bool takesShortWay = std::abs(degrees) <= 180;
        // Moves the start by whole turns, which look the same, to bring it within half a turn of
        // the target. From -170 to 170 the start becomes 190 and the node turns 20 degrees, not
        // 340. A target beyond 180 either way is taken literally, so 360 from 0 is a full turn.
        const float wholeTurns = takesShortWay ? std::nearbyint((degrees - from) / 360) : 0;
        return turn(node, from + 360 * wholeTurns, degrees);
    });
}

ActionPtr rotateBy(float seconds, float degrees) {
    return tween(
        seconds, [=](Node& node) { return turn(node, node.rotation(), node.rotation() + degrees); },
        [=] { return rotateBy(seconds, -degrees); });
}

ActionPtr fadeTo(float seconds, Opacity target) {
    // No reverse, as the opacity to return to is known only once the action starts.
    return fade(seconds, target, {});
}

ActionPtr fadeIn(float seconds) {
    return fade(seconds, opaque, [=] { return fadeOut(seconds); });
}

ActionPtr fadeOut(float seconds) {
    return fade(seconds, 0, [=] { return fadeIn(seconds); });
}

ActionPtr delay(float seconds) {
    return tween(
        seconds, [](Node&) -> Pose { return [](float) {}; }, [=] { return delay(seconds); });
}

ActionPtr show() {
    return instant([](Node& node) { node.setVisible(true); }, hide);
}

ActionPtr hide() {
    return instant([](Node& node) { node.setVisible(false); }, show);
}

ActionPtr call(std::function<void()> callback) {
    return callWithNode([callback = std::move(callback)](Node&) { callback(); });
}

ActionPtr callWithNode(std::function<void(Node&)> callback) {
    // Copied before the callback is moved away below. Reversed, the action makes the same call.
    auto reverse = [callback] { return callWithNode(callback); };
    return instant(std::move(callback), std::move(reverse));
}

} // namespace engine
