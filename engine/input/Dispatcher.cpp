/*
 * Delivers fingers and keys to a scene's listeners, topmost first. A one-touch listener that
 * accepts a finger at its beginning joins that finger's trail, and the finger's later phases go to
 * the trail, not to whatever lies under it by then. Fingers left unswallowed go on together to the
 * listeners for all touches. The trails in `down` are the only state kept between events.
 */
#include "engine/input/Dispatcher.h"

#include "engine/Engine.h"

#include <algorithm>

namespace engine {
namespace {

/// Calls a listener's handler for a phase after the first, if it has one.
template <class Kind, class Touches>
void tellSequel(const Kind& listener, TouchPhase phase, const Touches& touches) {
    // Whatever is neither Moved nor Ended counts as cancelled, so callers must deal with Began
    // themselves.
    const auto& handler = phase == TouchPhase::Moved   ? listener.moved
                          : phase == TouchPhase::Ended ? listener.ended
                                                       : listener.cancelled;
    if (handler)
        handler(touches);
}

} // namespace

// A node's own listeners go in backwards, because fromTheTop reverses the whole list and so
// restores their order.
void Dispatcher::gather(const Node& node, Listeners& listeners) {
    node.inDrawingOrder(
        [&] { listeners.insert(listeners.end(), node.listeners.rbegin(), node.listeners.rend()); },
        [&](const Node& child) { gather(child, listeners); });
}

Dispatcher::Listeners Dispatcher::fromTheTop(const Node& scene) {
    Listeners listeners;
    gather(scene, listeners);
    // Stability keeps the drawing order among equal heights. Drawn as A at 0, B at 0, C at -1,
    // they sort to C, A, B and are served as B, A, C.
    std::ranges::stable_sort(listeners, {}, [](const auto& one) { return one->node.globalZ(); });
    std::ranges::reverse(listeners);
    return listeners;
}

template <class Kind>
const Kind* Dispatcher::ready(const Listening& listening) {
    // The stage is asked anew each time, as an earlier listener may have begun a switch.
    if (listening.isOver || !listening.node.isAwake() || !stage().takesInput())
        return nullptr;
    return std::get_if<Kind>(&listening.listener);
}

Dispatcher::Trail Dispatcher::begin(const Listeners& listeners, const Touch& touch) {
    Trail trail{touch.at};
    for (const auto& listening : listeners) {
        const auto* listener = ready<TouchListener>(*listening);
        if (!listener || !listener->began || !listener->began(touch))
            continue;
        // The shared pointer keeps the entry readable for as long as the finger is down; ready
        // skips it once it is over.
        trail.followers.push_back(listening);
        trail.isSwallowed = listener->swallows;
        if (trail.isSwallowed)
            break;
    }
    return trail;
}

void Dispatcher::follow(const Trail& trail, TouchPhase phase, const Touch& touch) {
    for (const auto& listening : trail.followers) {
        if (const auto* listener = ready<TouchListener>(*listening))
            tellSequel(*listener, phase, touch);
    }
}

void Dispatcher::touches(const Node& scene, TouchPhase phase, std::span<const Finger> fingers) {
    const Listeners listeners = fromTheTop(scene);
    std::vector<Touch> unswallowed;
    for (const Finger& finger : fingers) {
        const auto known = down.find(finger.id);
        const bool begins = phase == TouchPhase::Began;
        // A finger that came down during a transition is nobody's.
        if (begins == (known != down.end()))
            continue;

        const Touch touch{finger.id, finger.at, static_cast<int>(fingers.size())};
        // The trail leaves the map before its followers are called, so they may change the map
        // without disturbing the loop in follow.
        Trail trail = begins ? begin(listeners, touch) : std::move(down.extract(known).mapped());
        if (!begins)
            follow(trail, phase, touch);
        if (!trail.isSwallowed)
            unswallowed.push_back(touch);
        // A trail is kept even without followers, since the finger's later phases are dropped if
        // its id is unknown. Its last position serves cancelAll.
        if (begins || phase == TouchPhase::Moved) {
            trail.at = finger.at;
            down.emplace(finger.id, std::move(trail));
        }
    }
    if (unswallowed.empty())
        return;

    for (const auto& listening : listeners) {
        const auto* listener = ready<AllTouchesListener>(*listening);
        if (listener && phase != TouchPhase::Began)
            tellSequel(*listener, phase, unswallowed);
        else if (listener && listener->began)
            listener->began(unswallowed);
    }
}

void Dispatcher::cancelAll(const Node& scene) {
    // Copied first, because touches takes each finger out of the map.
    std::vector<Finger> fingers;
    fingers.reserve(down.size());
    for (const auto& [id, trail] : down)
        fingers.push_back({id, trail.at});
    touches(scene, TouchPhase::Cancelled, fingers);
}

void Dispatcher::keyReleased(const Node& scene, KeyCode key) {
    for (const auto& listening : fromTheTop(scene)) {
        if (const auto* listener = ready<KeyListener>(*listening); listener && listener->released)
            listener->released(key);
    }
}

} // namespace engine
