/*
 * Keeps one contact for each finger that is down, whether it comes from the mouse or a touch
 * screen, and turns changes into finger events. Input updates the contacts at once, but landings
 * and lifts are gathered for a short while so that fingers acting together share an event, and
 * moves are compared with the last reported place. Finished events queue up in order until a frame
 * takes them. Contacts waiting to land and contacts waiting to lift never exist side by side,
 * because starting one kind reports the other.
 */
#include "desktop/input/Pointers.h"

#include <algorithm>
#include <array>
#include <utility>

namespace desktop {
namespace {

using engine::Finger;
using engine::Point;
using engine::TouchPhase;

// Gives the mouse's fingers a device of their own, so they can share the contact list with those
// of a touch screen.
constexpr SDL_TouchID mouseDevice = -1;

struct MouseFinger {
    SDL_FingerID id;
    Uint8 button;
    Point offset;
};

// With the mouse at (100, 50), the right button puts fingers at (92, 50) and (108, 50).
constexpr std::array mouseFingers{
    MouseFinger{0, SDL_BUTTON_LEFT, {0, 0}},
    MouseFinger{1, SDL_BUTTON_RIGHT, {-8, 0}},
    MouseFinger{2, SDL_BUTTON_RIGHT, {8, 0}},
};

// No two fingers start at once, so the slower joins the first move after only this many points.
constexpr float companionSlop = 2;

} // namespace

void Pointers::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handleButton(event.button);
        break;
    case SDL_MOUSEMOTION:
        moveMouse(event.motion.x, event.motion.y);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event.tfinger);
        break;
    default:
        break;
    }
}

void Pointers::cancelAll() {
    // These fingers have already left, so they end normally. Fingers still landing were never
    // announced and vanish without an event.
    if (gathering && gathering->state == State::Lifting)
        reportGathered();
    std::vector<Finger> fingers;
    for (const Contact& contact : contacts)
        if (contact.state != State::Landing)
            fingers.push_back({contact.id, contact.reported});
    report(TouchPhase::Cancelled, std::move(fingers));
    contacts.clear();
    gathering.reset();
}

// Landings and lifts go before moves, so a finger begins before it moves. A gathering that is
// still open stays for a later frame.
std::vector<FingerEvent> Pointers::take(Uint32 now) {
    if (isGatheringOver(now))
        reportGathered();
    reportMoves();
    return std::exchange(ready, {});
}

void Pointers::handleButton(const SDL_MouseButtonEvent& event) {
    // Brings the fingers to the place of the click before they land or lift.
    moveMouse(event.x, event.y);
    for (const MouseFinger& finger : mouseFingers) {
        if (finger.button != event.button)
            continue;
        // Without multi-touch, the right button's second finger is refused because the first is
        // already down.
        if (event.type == SDL_MOUSEBUTTONDOWN)
            land({mouseDevice, finger.id}, mouse + finger.offset, event.timestamp);
        else
            lift({mouseDevice, finger.id}, event.timestamp);
    }
    // A button's fingers are all there at once, so a click need not wait.
    reportGathered();
}

void Pointers::handleFinger(const SDL_TouchFingerEvent& event) {
    const Source source{event.touchId, event.fingerId};
    const Point at = toPoints(event.x, event.y);
    if (event.type == SDL_FINGERDOWN)
        land(source, at, event.timestamp);
    else if (Contact* contact = find(source))
        contact->at = at;
    if (event.type == SDL_FINGERUP)
        lift(source, event.timestamp);
}

void Pointers::moveMouse(int x, int y) {
    // Mouse events count in window units, but toPoints wants shares of the window, which is what
    // SDL's touch events carry already.
    mouse = toPoints(static_cast<float>(x) / windowSize.width,
                     static_cast<float>(y) / windowSize.height);
    for (const MouseFinger& finger : mouseFingers)
        if (Contact* contact = find({mouseDevice, finger.id}))
            contact->at = mouse + finger.offset;
}

// The vertical axis is turned over, as window coordinates grow downwards and points upwards. In a
// design of 1024 by 768, shares of 0.5 and 0.25 give (512, 576).
Point Pointers::toPoints(float shareAcross, float shareDown) const {
    // A mouse can drag beyond the window, where no finger could carry anything.
    return {std::clamp(shareAcross, 0.0F, 1.0F) * designSize.width,
            designSize.height - std::clamp(shareDown, 0.0F, 1.0F) * designSize.height};
}

// Passes over lifting contacts, so a source can land again while its last lift is waiting. The
// pointer holds only until contacts is next added to or erased from.
Pointers::Contact* Pointers::find(Source source) {
    const auto found = std::find_if(contacts.begin(), contacts.end(), [&](const Contact& contact) {
        return contact.source == source && contact.state != State::Lifting;
    });
    return found == contacts.end() ? nullptr : &*found;
}

void Pointers::land(Source source, Point at, Uint32 time) {
    // Its release may have been lost on the way.
    lift(source, time);
    if (!multiTouch && !contacts.empty())
        return;
    // Comes before the new contact is added, as it may report an earlier gathering that the
    // contact does not belong to.
    gather(State::Landing, time);
    contacts.push_back({.source = source, .id = nextId++, .at = at, .reported = at});
}

void Pointers::lift(Source source, Uint32 time) {
    if (!find(source))
        return;
    // Reports a pending landing first, so even the quickest tap begins before it ends. The moves
    // that follow let the finger reach its last place before it lifts.
    gather(State::Lifting, time);
    reportMoves();
    find(source)->state = State::Lifting;
    // With no finger left down there is nothing to wait for.
    if (std::all_of(contacts.begin(), contacts.end(),
                    [](const Contact& contact) { return contact.state == State::Lifting; }))
        reportGathered();
}

// The time runs from the first finger and is not extended by later ones. Landings at 0, 50 and 70
// ms make one event of the first two, and the third opens a new gathering.
void Pointers::gather(State state, Uint32 time) {
    if (gathering && (gathering->state != state || isGatheringOver(time)))
        reportGathered();
    if (!gathering)
        gathering = {state, time};
}

bool Pointers::isGatheringOver(Uint32 time) const {
    // The signed difference survives the wrap of the 32-bit clock: from 4294967290 to 10 is 16 ms.
    return gathering && static_cast<Sint32>(time - gathering->since) > togetherness;
}

void Pointers::reportGathered() {
    std::vector<Finger> landed;
    std::vector<Finger> lifted;
    for (Contact& contact : contacts) {
        if (contact.state == State::Landing) {
            // Begins where the finger was put down. Any travel since then is left to reportMoves.
            landed.push_back({contact.id, contact.reported});
            contact.state = State::Resting;
        } else if (contact.state == State::Lifting) {
            lifted.push_back({contact.id, contact.at});
        }
    }
    std::erase_if(contacts, [](const Contact& contact) { return contact.state == State::Lifting; });
    gathering.reset();
    report(TouchPhase::Began, std::move(landed));
    report(TouchPhase::Ended, std::move(lifted));
}

void Pointers::reportMoves() {
    const auto hasMoved = [](const Contact& contact, float points) {
        const float distance = (contact.at - contact.reported).length();
        return (contact.state == State::Moving && distance > 0) ||
               (contact.state == State::Resting && distance >= points);
    };
    // One finger must pass the full slop, or be moving already, before anything is reported. Then
    // the lower threshold applies to the rest: travels of 9 and 3 points are reported together,
    // while 3 alone would wait.
    if (std::none_of(contacts.begin(), contacts.end(),
                     [&](const Contact& contact) { return hasMoved(contact, slop); }))
        return;
    std::vector<Finger> fingers;
    for (Contact& contact : contacts) {
        if (hasMoved(contact, companionSlop)) {
            contact.state = State::Moving;
            contact.reported = contact.at;
            fingers.push_back({contact.id, contact.at});
        }
    }
    report(TouchPhase::Moved, std::move(fingers));
}

void Pointers::report(TouchPhase phase, std::vector<Finger> fingers) {
    if (!fingers.empty())
        ready.push_back({phase, std::move(fingers)});
}

} // namespace desktop
