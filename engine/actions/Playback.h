#pragma once

#include "engine/actions/Action.h"

#include <optional>

namespace engine {

/// An action that a node is running. Its time counts from the first step after its start.
class Playback : public Performance {
public:
    Playback(Node& target, ActionPtr action)
        : Performance{target}, action(std::move(action)), motion(this->action->start(*this)) {}

    void step(float seconds) {
        elapsed = elapsed ? *elapsed + seconds : 0;
        if (*elapsed + timeTolerance < action->duration()) {
            motion->seek(*elapsed);
        } else {
            motion->finish();
            isOver = true;
        }
    }

private:
    ActionPtr action;
    std::unique_ptr<Motion> motion;
    std::optional<double> elapsed;
};

} // namespace engine
