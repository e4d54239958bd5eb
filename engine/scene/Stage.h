#pragma once

#include "engine/input/Dispatcher.h"
#include "engine/scene/Scene.h"

#include <optional>

namespace engine {

/// The platform's window.
struct View {
    std::string name{};
    Size pixels{};
};

/// Runs the scenes. For each frame a platform reports its input, then calls `step` and `draw`.
class Stage {
public:
    /// A longer pause between two frames counts as this long, so that nothing leaps.
    static constexpr float longestStep = 0.1;

    std::optional<View> view;
    float frameInterval = 1.0F / 60;

    /// Stretches a space of this size over the whole view, whatever its shape.
    void setDesignSize(Size size) { designSize = size; }
    Size windowSize() const;

    /// During a transition, the transition itself. Null before the first frame.
    Scene* runningScene() const { return running.get(); }
    /// Takes effect at the end of the frame. Ignored while another switch is under way.
    void replaceScene(ScenePtr next);
    bool isSwitching() const { return pending || transition(); }

    bool takesInput() const { return running && !paused && !isSwitching(); }
    void touches(TouchPhase phase, std::span<const Finger> fingers);
    void keyReleased(KeyCode key);
    /// Runs actions, per-frame hooks, timers and a pending scene switch, in that order.
    void step(float seconds);
    void draw() const;

    /// While paused, time stands still and no input is delivered.
    void pause();
    void resume() { paused = false; }

    /// Asks the platform to end its main loop.
    void quit() { quitting = true; }
    bool isQuitting() const { return quitting; }

    /// Keeps a node alive for the callbacks that may still be running in it.
    void keepForThisFrame(NodePtr node) { removed.push_back(std::move(node)); }
    /// Lets go of all scenes without running any of their hooks.
    void clear();

private:
    Transition* transition() const;
    std::vector<Node*> runningNodes() const;
    template <class Task>
    void stepAll(std::vector<std::shared_ptr<Task>> Node::*tasksOf, float seconds);
    void switchScenes();
    void settleOn(ScenePtr scene);

    std::optional<Size> designSize;
    ScenePtr running;
    ScenePtr pending;
    std::vector<NodePtr> removed;
    Dispatcher dispatcher;
    bool paused = false;
    bool quitting = false;
};

} // namespace engine
