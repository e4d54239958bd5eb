/*
 * Wraps the engine's action factories in stateless structs of static functions, which take plain
 * numbers where the factories take points and scales. A wrapper only builds and returns an action;
 * nothing moves until the caller runs it on a node. Lists for sequences and spawns pass through
 * `actionList`, which ends them at the first null. The call structs bind a raw target pointer, so
 * the target has to outlive the action.
 */
#pragma once

#include "Classes/shell/Globals.h"

#include <algorithm>

// A kit of named doors to the engine's actions. None scales, eases or remembers anything.
namespace pet {

/// The first action and those that follow it, up to a null if there is one.
inline std::vector<ActionPtr> actionList(ActionPtr first, std::span<const ActionPtr> more) {
    std::vector<ActionPtr> list{std::move(first)};
    list.insert(list.end(), more.begin(), more.end());
    // For a, b, null, c the result is a, b. Without a null the search returns the end and nothing
    // is erased; a null first action gives an empty list.
    list.erase(std::find(list.begin(), list.end(), nullptr), list.end());
    return list;
}

// Relative: the end point depends on where the node stands when the action starts, whereas
// `KEPMoveTo` fixes the end itself.
struct KEPMoveBy {
    static ActionPtr applyMove(float seconds, float x, float y) { return moveBy(seconds, {x, y}); }
};

struct KEPMoveTo {
    static ActionPtr applyMove(float seconds, float x, float y) { return moveTo(seconds, {x, y}); }
};

// Multiplies the scale the node already has: a factor of 2 takes a node at 0.5 to 1.
struct KEPScaleBy {
    static ActionPtr applyScale(float seconds, float scale) { return scaleBy(seconds, scale); }
    static ActionPtr applyScale(float seconds, float sx, float sy) {
        return scaleBy(seconds, {sx, sy});
    }
};

// Sets the scale outright, so a node placed at the design scale loses it unless the caller
// multiplies it in.
struct KEPScaleTo {
    static ActionPtr applyScale(float seconds, float scale) { return scaleTo(seconds, scale); }
    static ActionPtr applyScale(float seconds, float sx, float sy) {
        return scaleTo(seconds, {sx, sy});
    }
};

// Adds to the current angle, so 90 degrees on a node at 30 ends at 120, and a second run turns it
// further.
struct KEPRotateBy {
    static ActionPtr applyRotate(float seconds, float degrees) {
        return rotateBy(seconds, degrees);
    }
};

/// Despite its name it turns by the angle, not to it.
using KEPRotateTo = KEPRotateBy;

// x and y are the distance covered in all, and zero for both hops on the spot. The time is for all
// the jumps together: two jumps in 0.4 s take 0.2 s each.
struct KEPJumpBy {
    static ActionPtr applyJump(float seconds, float x, float y, float height, int jumps) {
        return jumpBy(seconds, {x, y}, height, jumps);
    }
};

struct KEPJumpTo {
    static ActionPtr applyJump(float seconds, float x, float y, float height, int jumps) {
        return jumpTo(seconds, {x, y}, height, jumps);
    }
};

struct KEPSequence {
    // Goes straight to the engine without `actionList`, so a null is not trimmed here.
    static ActionPtr applyWithTwoActions(ActionPtr a, ActionPtr b) {
        return sequence(std::move(a), std::move(b));
    }
    static ActionPtr applyWithVariableList(ActionPtr first, std::span<const ActionPtr> more) {
        return sequence(actionList(std::move(first), more));
    }
    template <class... More>
    static ActionPtr applySequence(ActionPtr first, More... more) {
        // The vector is a temporary that lives until this call returns. That is long enough,
        // because `actionList` copies the pointers out of the span.
        return applyWithVariableList(std::move(first), std::vector<ActionPtr>{std::move(more)...});
    }
};

// Runs its actions side by side and lasts as long as the longest. Lists end at the first null, as
// for a sequence.
struct KEPSpawn {
    static ActionPtr applyWithTwoActions(ActionPtr a, ActionPtr b) {
        return spawn(std::move(a), std::move(b));
    }
    static ActionPtr applyWithVariableList(ActionPtr first, std::span<const ActionPtr> more) {
        return spawn(actionList(std::move(first), more));
    }
    template <class... More>
    static ActionPtr applySpawn(ActionPtr first, More... more) {
        return applyWithVariableList(std::move(first), std::vector<ActionPtr>{std::move(more)...});
    }
};

// Such an action never finishes by itself, so a step placed after it in a sequence would not be
// reached.
struct KEPRepeatForever {
    static ActionPtr applyRepeatForever(ActionPtr action) { return forever(std::move(action)); }
};

struct KEPRepeat {
    // The count is unsigned, so a negative number passed in would turn into a huge one.
    static ActionPtr applyRepeat(ActionPtr action, unsigned times) {
        return repeat(std::move(action), times);
    }
};

struct KEPDelayTime {
    static ActionPtr applyDelayTime(float seconds) { return delay(seconds); }
};

// Like the other easing wrappers, this changes the pace of the action it is given and not its
// length.
struct KEPEaseBackIn {
    static ActionPtr applyAction(ActionPtr action) { return backIn(std::move(action)); }
};

struct KEPEaseBackOut {
    static ActionPtr applyAction(ActionPtr action) { return backOut(std::move(action)); }
};

struct KEPEaseBackInOut {
    static ActionPtr applyAction(ActionPtr action) { return backInOut(std::move(action)); }
};

// The rate has no default, unlike the period of the elastic wrappers below.
struct KEPEaseIn {
    static ActionPtr applyEaseIn(ActionPtr action, float rate) {
        return easeIn(std::move(action), rate);
    }
};

struct KEPEaseOut {
    static ActionPtr applyEaseOut(ActionPtr action, float rate) {
        return easeOut(std::move(action), rate);
    }
};

struct KEPEaseInOut {
    static ActionPtr applyEaseInOut(ActionPtr action, float rate) {
        return easeInOut(std::move(action), rate);
    }
};

struct KEPEaseElasticIn {
    static ActionPtr applyEaseElasticIn(ActionPtr action, float period = usualElasticPeriod) {
        return elasticIn(std::move(action), period);
    }
};

struct KEPEaseElasticOut {
    static ActionPtr applyEaseElasticOut(ActionPtr action, float period = usualElasticPeriod) {
        return elasticOut(std::move(action), period);
    }
};

struct KEPEaseElasticInOut {
    static ActionPtr applyEaseElasticInOut(ActionPtr action, float period = usualElasticPeriod) {
        return elasticInOut(std::move(action), period);
    }
};

struct KEPEaseBounceIn {
    static ActionPtr applyEaseBounceIn(ActionPtr action) { return bounceIn(std::move(action)); }
};

struct KEPEaseBounceOut {
    static ActionPtr applyEaseBounceOut(ActionPtr action) { return bounceOut(std::move(action)); }
};

struct KEPEaseBounceInOut {
    static ActionPtr applyEaseBounceInOut(ActionPtr action) {
        return bounceInOut(std::move(action));
    }
};

// Takes no time, so as a step in a sequence it does not delay the next one.
struct KEPHide {
    static ActionPtr create() { return hide(); }
};

struct KEPShow {
    static ActionPtr create() { return show(); }
};

struct KEPFadeIn {
    static ActionPtr applyFadeIn(float seconds) { return fadeIn(seconds); }
};

struct KEPFadeOut {
    static ActionPtr applyFadeOut(float seconds) { return fadeOut(seconds); }
};

struct KEPFadeTo {
    static ActionPtr applyFade(float seconds, Opacity opacity) { return fadeTo(seconds, opacity); }
};

// `Target` is deduced from both arguments, which must agree: a member function inherited from a
// base class needs the target passed as a pointer to that base.
struct KEPCallFunc {
    template <class Target>
    static ActionPtr create(Target* target, void (Target::*member)()) {
        return call(target, member);
    }
};

struct KEPCallFuncN {
    template <class Target>
    static ActionPtr create(Target* target, void (Target::*member)(Node*)) {
        // The closure copies the target pointer and the member pointer, and the node passed on is
        // the one that runs the action.
        return callWithNode([=](Node& node) { (target->*member)(&node); });
    }
};

// The data is captured as a bare pointer and not owned, so it must stay valid until the action has
// run. `KEPCallFuncO` holds its object instead.
struct KEPCallFuncND {
    template <class Target, class Data>
    static ActionPtr create(Target* target, void (Target::*member)(Node*, Data*), Data* data) {
        return callWithNode([=](Node& node) { (target->*member)(&node, data); });
    }
};

struct KEPCallFuncO {
    /// The action keeps the object alive.
    template <class Target, class Object>
    static ActionPtr create(Target* target, void (Target::*member)(Object*),
                            const std::shared_ptr<Object>& object) {
        // The closure holds a copy of the shared pointer, which is what keeps the object alive.
        // The target is still a bare pointer, and a null object reaches the member as null.
        return call([=] { (target->*member)(object.get()); });
    }
};

} // namespace pet
