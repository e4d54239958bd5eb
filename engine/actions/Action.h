#pragma once

#include <memory>

namespace engine {

class Node;
class Action;
using ActionPtr = std::shared_ptr<const Action>;

/// Where an action runs. Any callback may stop it, so whatever calls out must look again.
struct Performance {
    Node& node;
    bool isOver = false;
};

/// One run of an action on one node.
class Motion {
public:
    virtual ~Motion() = default;

    /// Shows the state `seconds` after the start. An easing may overshoot either end.
    virtual void seek(double seconds) = 0;
    /// Shows the end state. Called once, last, unless the action is stopped before.
    virtual void finish() = 0;
};

/// Describes a change over time. It keeps no state of a run, so one action may stand several times
/// in a sequence and run on several nodes at once.
class Action {
public:
    explicit Action(double seconds) : length(seconds) {}
    virtual ~Action() = default;

    /// Infinite for an action that repeats for ever.
    double duration() const { return length; }
    virtual std::unique_ptr<Motion> start(Performance& performance) const = 0;
    /// The action that undoes this one. One that heads for a fixed target has none: it logs that
    /// and waits for as long instead.
    virtual ActionPtr reversed() const;

protected:
    void setDuration(double seconds) { length = seconds; }

private:
    double length;
};

/// Times closer than this are the same, so that 60 steps of 1/60 s make a second.
constexpr double timeTolerance = 1e-4;

} // namespace engine
