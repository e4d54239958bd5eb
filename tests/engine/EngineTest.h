#pragma once

#include "tests/support/GameTest.h"

namespace pet {

/// An empty running scene with one node in it.
class EngineTest : public GameTest {
public:
    EngineTest() {
        enter(scene);
        node = scene->add(std::make_shared<Node>());
    }

    /// Runs an action on the node, up to the step from which its time counts.
    void start(ActionPtr action) {
        node->run(std::move(action));
        step();
    }
    /// A callback that notes its name in `story`.
    std::function<void()> note(const std::string& name) {
        return [this, name] { story.push_back(name); };
    }

    ScenePtr scene = std::make_shared<Scene>();
    Node* node = nullptr;
    std::vector<std::string> story;
};

} // namespace pet
