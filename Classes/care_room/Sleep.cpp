/*
 * Switches the panda between sleeping and waking when the lamp is tapped. The handler flips
 * isSleeping, brings the lamp, the eyes and the dark layer in line with it, and then lets
 * Sleep_Panda or Wake_Up_Panda swap the timers. The two must alternate, since waking removes the
 * particles that falling asleep created.
 */
#include "Classes/care_room/HomeScreen.h"

namespace pet {

void HomeScreen::buildLamp() {
    // A button that does nothing, so that it keeps every touch from the room below.
    nightMenu = placeButton("black.png", {.z = nightZ, .visible = false}).menu;
    lamp = placeButton(MenuItem::create("Lamp1.png", "Lamp2.png",
                                        [this](MenuItem&) { Night_Lamp_Button_Action_Bedroom(); }),
                       {.at = {295, 254}, .z = lampZ});
}

void HomeScreen::Night_Lamp_Button_Action_Bedroom() {
    // Silences the looping snore on waking as well. After playClick it would cut the click short.
    audio().stopAllEffects();
    playClick();
    isSleeping = !isSleeping;
    lamp.item->setSelected(isSleeping);
    panda->leftEye2->setVisible(!isSleeping);
    panda->rightEye2->setVisible(!isSleeping);
    showNight();
    setUpdating(isSleeping);
    if (isSleeping)
        Sleep_Panda();
    else
        Wake_Up_Panda();
}

void HomeScreen::showNight() const {
    constexpr Opacity behindTheShop = 200;
    // The shop shares this layer: awake with the shop open it has opacity 200, asleep it is fully
    // opaque, and otherwise it is hidden.
    nightMenu->setVisible(isSleeping || isShopOpen);
    nightMenu->setOpacity(isSleeping ? opaque : behindTheShop);
}

void HomeScreen::Sleep_Panda() {
    stopPrompts();
    unschedule(&HomeScreen::displayThinkbubble);
    unschedule(&HomeScreen::playExpretion);
    panda->Normal_Expression();
    snoring = audio().playEffect("snoring.mp3", true);
    sleepParticles = emit("Z_sleeping.plist", design.at({600, 368}), particlesZ);
    every(0.5, &HomeScreen::sleapPanda);
    every(1, &HomeScreen::Increse_Energy);
}

void HomeScreen::Wake_Up_Panda() {
    unschedule(&HomeScreen::sleapPanda);
    unschedule(&HomeScreen::Increse_Energy);
    saveEnergy();
    sleepParticles->removeFromParent();
    panda->openEyes();
    every(idleInterval, &HomeScreen::playExpretion);
    startPrompts();
    every(thoughtInterval, &HomeScreen::displayThinkbubble);
}

// Runs during sleep: a finger that slides off the lamp unselects it, which would show it lit.
void HomeScreen::update(float /*seconds*/) {
    lamp.item->setSelected(true);
}

void HomeScreen::onExit() {
    if (isSleeping)
        audio().stopEffect(snoring);
}

} // namespace pet
