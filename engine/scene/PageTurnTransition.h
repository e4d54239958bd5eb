#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// Turns the scenes like the pages of a book that is bound at the window's left edge.
class PageTurnTransition : public Transition {
public:
    /// Forwards the old scene curls away to the left; backwards the new one unrolls from there.
    enum class Direction { Forwards, Backwards };

    static std::shared_ptr<PageTurnTransition> create(float seconds, ScenePtr next,
                                                      Direction direction);

    void render(Graphics& graphics) const override;

private:
    void onEnter() override;

    Direction direction = Direction::Forwards;
    float progress = 0;
};

} // namespace engine
