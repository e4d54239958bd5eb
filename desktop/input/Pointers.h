#pragma once

#include "engine/input/Touch.h"

#include <SDL.h>

#include <optional>
#include <vector>

namespace desktop {

struct FingerEvent {
    engine::TouchPhase phase{};
    std::vector<engine::Finger> fingers{};
};

/// Turns SDL's mouse and touch events into the engine's fingers: the left button is one finger,
/// the right button two side by side. It knows the time only from what it is given.
class Pointers {
public:
    /// Fingers that land, or lift, within this many milliseconds arrive in one event.
    static constexpr int togetherness = 60;
    /// How many points a finger travels before it counts as moving.
    static constexpr float slop = 8;

    /// While off, a finger is ignored when another is down.
    bool multiTouch = true;
    /// The window in the units of mouse events, and in the points that are stretched over it.
    engine::Size windowSize{1024, 768};
    engine::Size designSize{1024, 768};

    /// Ignores events that are not about pointers.
    void handle(const SDL_Event& event);
    void cancelAll();
    /// What is to be delivered in the frame that starts at `now`, on the clock of the timestamps.
    std::vector<FingerEvent> take(Uint32 now);

private:
    struct Source {
        SDL_TouchID device;
        SDL_FingerID finger;

        bool operator==(const Source&) const = default;
    };

    enum class State { Landing, Resting, Moving, Lifting };

    struct Contact {
        Source source;
        int id;
        engine::Point at;
        engine::Point reported;
        State state = State::Landing;
    };

    void handleButton(const SDL_MouseButtonEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void moveMouse(int x, int y);
    engine::Point toPoints(float shareAcross, float shareDown) const;

    Contact* find(Source source);
    void land(Source source, engine::Point at, Uint32 time);
    void lift(Source source, Uint32 time);
    void gather(State state, Uint32 time);
    bool isGatheringOver(Uint32 time) const;
    void reportGathered();
    void reportMoves();
    void report(engine::TouchPhase phase, std::vector<engine::Finger> fingers);

    struct Gathering {
        State state;
        Uint32 since;
    };

    std::vector<Contact> contacts;
    /// The fingers that are landing, or those that are lifting, wait for others to join them.
    std::optional<Gathering> gathering;
    std::vector<FingerEvent> ready;
    engine::Point mouse;
    int nextId = 0;
};

} // namespace desktop
