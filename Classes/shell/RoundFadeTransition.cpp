/*
 * Shrinks a round mask over the old scene, swaps the scenes when it is smallest, and widens it
 * again. Each half takes half the duration: 0.6 seconds each way for a switch of 1.2.
 */
#include "Classes/shell/RoundFadeTransition.h"

namespace pet {

std::shared_ptr<RoundFadeTransition> RoundFadeTransition::create(float seconds, ScenePtr next) {
    auto transition = std::make_shared<RoundFadeTransition>();
    transition->initWithDuration(seconds, std::move(next));
    return transition;
}

void RoundFadeTransition::onEnter() {
    // At this scale the opening is wider than the window.
    constexpr float wideOpen = 17;

    // Kept hidden so that it does not show while the opening still closes on the old scene.
    incoming->setVisible(false);
    Sprite* mask = add(Sprite::create("round_fade.png"), 2);
    mask->setTag(fadeTag);
    mask->setPosition(windowSize().centre());
    mask->setScale(wideOpen);
    mask->run(sequence(scaleTo(duration / 2, 1), call([this] { swapScenes(); }),
                       scaleTo(duration / 2, wideOpen), call([this] { finish(); })));
}

void RoundFadeTransition::onExit() {
    childWithTag(fadeTag)->removeFromParent();
}

} // namespace pet
