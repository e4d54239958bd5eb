#pragma once

#include "engine/scene/Node.h"

#include <map>

namespace engine {

/// Hands fingers and keys to a scene's listeners, and remembers who follows which finger.
class Dispatcher {
public:
    void touches(const Node& scene, TouchPhase phase, std::span<const Finger> fingers);
    static void keyReleased(const Node& scene, KeyCode key);

    /// Tells the followers of every finger that is down that it is gone.
    void cancelAll(const Node& scene);
    void forgetAll() { down.clear(); }

private:
    using Listeners = std::vector<std::shared_ptr<Listening>>;

    struct Trail {
        Point at;
        Listeners followers{};
        bool isSwallowed = false;
    };

    static void gather(const Node& node, Listeners& listeners);
    static Listeners fromTheTop(const Node& scene);
    /// Null unless the listener is of that kind and may be served now.
    template <class Kind>
    static const Kind* ready(const Listening& listening);

    static Trail begin(const Listeners& listeners, const Touch& touch);
    static void follow(const Trail& trail, TouchPhase phase, const Touch& touch);

    std::map<int, Trail> down;
};

} // namespace engine
