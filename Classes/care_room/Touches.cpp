/*
 * Handles fingers on the care screen. A new touch is tested against one target after another, and
 * since no branch returns early, it can set off several at once. Moves drag a fruit, a dirt marker
 * or the soap, and the release lets them go. A tap on the panda clears isPandaReady, so further
 * taps are ignored until a timer started on release arms it again.
 */
#include "Classes/care_room/HomeScreen.h"

namespace pet {
namespace {

constexpr Rect pandaHitBox{{-120, -160}, {245, 330}};
constexpr Rect radioHitBox{{-100, -60}, {205, 146}};

constexpr std::array answersToATap{&Panda::EyeBlink, &Panda::Happy_Expression_Left,
                                   &Panda::NackExpression_R, &Panda::Happy_Expression_Right,
                                   &Panda::Ease_Happy};

} // namespace

bool HomeScreen::isTouchingNear(const Node* node, Rect box) const {
    // The box is laid out around the node's position, so it is compared with the finger's offset
    // from there: pandaHitBox reaches from -120 to 125 across and from -160 to 170 up, times the
    // design scale.
    return Transform::scaling(design.scale())(box).contains(touchPoint - node->position());
}

bool HomeScreen::onTouchesBegan(const Touch& /*touch*/) {
    wasPandaTapped = false;
    touchFoodPanel();
    chooseMarker();
    if (isPandaReady && isTouchingNear(pandaTapBox, pandaHitBox))
        tapPanda();
    if (!isTricksLocked && isTouching(tricksButton))
        pressTricks();
    if (!isMiniGamesLocked && isTouching(miniGamesButton))
        pressMiniGames();
    if (isSoapReady && isTouching(soap) && !isClean())
        startWashing();
    if (isBowlReady && isTouching(bowl))
        toggleFoodPanel();
    if (isRadioReady && globals.isSound && isTouchingNear(radio, radioHitBox))
        startRadio();
    return true;
}

void HomeScreen::onTouchesMoved(const Touch& /*touch*/) {
    if (isFruitPicked && globals.isFoodPannelOpen)
        dragFruit();
    dragMarker();
    if (isWashing)
        rub();
}

void HomeScreen::onTouchesEnded(const Touch& /*touch*/) {
    if (wasPandaTapped)
        releasePanda();
    // Called even when nothing is being washed, because it also sends dragged dirt markers home.
    releaseSoap();
    // Re-armed on release, so that a resting finger counts as one tap.
    after(2, &HomeScreen::MusicTouchActive);
    after(1, &HomeScreen::PandaTouchActive);
    returnFruit();
}

void HomeScreen::tapPanda() {
    pandaTapBox->stopActions();
    wasPandaTapped = true;
    isPandaReady = false;
    // A panda that is not ready shows no new expression, but the tap still updates smile and
    // energy.
    if (panda->isReady) {
        panda->Normal_Expression();
        std::invoke(answersToATap[randomBelow(answersToATap.size())], panda);
    }
    Update_Panda_Smile();
    Update_Panda_Energy();
}

void HomeScreen::releasePanda() {
    wasPandaTapped = false;
    emit("MagicStars.plist", pandaTapBox->position() + design.at({0, 190}), heartsZ);
    emit("MagicHearts.plist", pandaTapBox->position() + design.at({0, 230}), heartsZ);
    play("View 5  emotion.mp3");
}

void HomeScreen::pressTricks() {
    playClick();
    tricksButton->run(doublePulse());
    after(0.8, &HomeScreen::GoToTrickScene);
}

void HomeScreen::pressMiniGames() {
    audio().stopAllEffects();
    play("mini games.mp3");
    miniGamesButton->run(doublePulse());
    after(1, &HomeScreen::GoToMiniGamesScene);
}

} // namespace pet
