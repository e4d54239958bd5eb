/*
 * Gives the screens their touch handling and back key. Every touch is turned into a point of the
 * layer before its handler runs, so isTouching can be asked there at once.
 */
#include "Classes/shell/ScreenLayer.h"

namespace pet {

void ScreenLayer::listenForTouches() {
    const auto toHandler = [this](auto handler) {
        return [this, handler](const Touch& touch) {
            setTouchPoint(touch);
            // The handlers are virtual, so a call through the member pointer reaches the override
            // of the actual screen.
            return (this->*handler)(touch);
        };
    };
    listen(TouchListener{.began = toHandler(&ScreenLayer::onTouchesBegan),
                         .moved = toHandler(&ScreenLayer::onTouchesMoved),
                         .ended = toHandler(&ScreenLayer::onTouchesEnded),
                         .cancelled = toHandler(&ScreenLayer::onTouchesCancelled)});
}

void ScreenLayer::setTouchPoint(const Touch& touch) {
    // Falls back to the window's point when the conversion yields none.
    touchPoint = fromWindow(touch.at).value_or(touch.at);
}

void ScreenLayer::armBackKey(Screen above) {
    screenAbove = above;
    // On a node of its own, so that the wait runs out even while the screen's time is held.
    Node* clock = add(std::make_shared<Node>());
    clock->setTimeFlow(TimeFlow::Flowing);
    clock->after(1, [this] { EnabledKeyBack(); });
}

void ScreenLayer::EnabledKeyBack() {
    listen(KeyListener{.released = [this](KeyCode key) { onKeyReleased(key); }});
}

void ScreenLayer::onKeyReleased(KeyCode key) {
    if (key == backKey)
        onBackKey();
}

void ScreenLayer::onBackKey() {
    audio().stopAllEffects();
    // The layer's own actions and timers end before the fade, so that none of them fires during
    // it.
    stopActions();
    unscheduleAll();
    goTo(screenAbove, 1);
}

} // namespace pet
