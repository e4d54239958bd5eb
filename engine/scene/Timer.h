#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <functional>
#include <optional>

namespace engine {

class Node;

struct Timing {
    /// 0 is every frame.
    float interval = 0;
    /// Calls after the first; for ever when not given.
    std::optional<unsigned> repeats{};
    /// Until the first call; one interval when not given.
    std::optional<float> delay{};
};

/// Tells one member function from another, whatever their class.
using TimerKey = std::array<std::byte, sizeof(void (Node::*)())>;

/// Calls back on a node's behalf. Its time counts from the first step after it was made.
class Timer {
public:
    Timer(Node& owner, std::optional<TimerKey> key, Timing timing, std::function<void()> callback)
        : node(owner), key(key), timing(timing), callback(std::move(callback)) {}

    void step(float seconds);
    /// Seconds until the next call, not counting the first step of a timer that has not had one.
    float dueIn() const;

    Node& node;
    std::optional<TimerKey> key;
    Timing timing;
    bool isOver = false;

private:
    std::function<void()> callback;
    std::optional<double> elapsed;
};

} // namespace engine
