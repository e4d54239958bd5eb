#pragma once

#include "Classes/shell/DesignLayer.h"
#include "Classes/shell/Navigation.h"

namespace pet {

/// Gives a layer with a public `init()` its two factories.
template <class Self>
struct Creatable {
    static std::shared_ptr<Self> create() {
        auto layer = std::make_shared<Self>();
        layer->init();
        return layer;
    }
    static ScenePtr scene() { return Scene::holding(create()); }
};

/// What the screens have in common: touches in their own space, and the back key.
class ScreenLayer : public DesignLayer {
public:
    using DesignLayer::DesignLayer;

    /// Ends the program.
    static void menuCloseCallback(Node* /*sender*/) { stage().quit(); }

protected:
    /// Binds the handlers below, without swallowing. Each finds its touch in `touchPoint`.
    void listenForTouches();
    virtual bool onTouchesBegan(const Touch& /*touch*/) { return true; }
    virtual void onTouchesMoved(const Touch& /*touch*/) {}
    virtual void onTouchesEnded(const Touch& /*touch*/) {}
    virtual void onTouchesCancelled(const Touch& /*touch*/) {}

    void setTouchPoint(const Touch& touch);
    /// Whether `touchPoint` lies in the box of a child, visible or not.
    bool isTouching(const Node* child) const { return child->box().contains(touchPoint); }

    /// From one second on, the back key leads to that screen.
    void armBackKey(Screen above);
    virtual void onBackKey();

    Point touchPoint;

private:
    void EnabledKeyBack();
    void onKeyReleased(KeyCode key);

    Screen screenAbove = Screen::Title;
};

} // namespace pet
