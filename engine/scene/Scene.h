#pragma once

#include "engine/platform/Graphics.h"
#include "engine/scene/Layer.h"

namespace engine {

class Scene;
using ScenePtr = std::shared_ptr<Scene>;

/// The root of what is on the stage.
class Scene : public Layer {
public:
    static ScenePtr holding(const NodePtr& screen);

    /// The class of the screen that it holds, without its namespace.
    std::string name() const;
    virtual void render(Graphics& graphics) const { paint(graphics); }
    /// Writes the whole scene as a PNG file of that many pixels, and tells whether that worked.
    bool savePicture(const std::filesystem::path& file, Size pixels, PngAlpha alpha) const;
};

/// Leads from the running scene to another. Both run until it finishes, and get no input.
class Transition : public Scene {
public:
    /// Draws both scenes, and its own children above them.
    void render(Graphics& graphics) const override;

protected:
    void initWithDuration(float seconds, ScenePtr next);
    /// Hides the outgoing scene and shows the incoming one.
    void swapScenes();
    /// Makes the incoming scene the running one at the end of this frame.
    void finish() { isFinished = true; }

    float duration = 0;
    ScenePtr outgoing;
    ScenePtr incoming;

private:
    friend class Stage;

    bool isFinished = false;
};

} // namespace engine
