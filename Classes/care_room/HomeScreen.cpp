/*
 * Assembles the care room and holds the small motions and scene changes that its other parts
 * share. init() loads the saved progress, places everything, and only then starts the timers and
 * listens for touches, since their handlers use the pictures placed before. The saved meter values
 * arrive a moment later through Reload_Panda_Save_Data.
 */
#include "Classes/care_room/HomeScreen.h"

#include "Classes/shell/HostBridge.h"
#include "Classes/shell/Motions.h"

namespace pet {

void HomeScreen::init() {
    demoClass::KEPPromotion_HideMoreButton();
    // Sets currentPandaNo, from which the meters' storage keys are made, so it must come before
    // they are restored.
    loadProgress();

    buildFurniture();
    pandaTapBox =
        place("Panda1.png", {.at = {516, 260}, .scale = design.scale(1.3), .visible = false});
    panda = place(Panda::create(), {.at = {536, 150}, .scale = 1.4});
    // Starts the idle motion on pandaTapBox, not on the panda, so the box must already be placed.
    animatePandaBody();
    buildMeters();
    buildSettingsWheel();
    miniGamesButton = hangUp("mini-games-button.png", {923, 501});
    tricksButton = hangUp("trick-button.png", {917, 658});
    soapButton = hangUp("SoapButton.png", {925, 335});
    buildDirt();
    buildFoodPanel();
    buildShop();
    buildThinkBubble();

    schedule({.interval = idleInterval, .delay = 2}, &HomeScreen::playExpretion);
    every(0, &HomeScreen::checkSoundOnOff);
    startPrompts();
    every(thoughtInterval, &HomeScreen::displayThinkbubble);
    // Fills the bars that buildMeters created and starts their regular saving.
    after(0.1, &HomeScreen::Reload_Panda_Save_Data);
    listenForTouches();
    demoClass::ShowFullScreenAd();
    armBackKey(Screen::Title);
}

void HomeScreen::buildFurniture() {
    place("bgMain.png");
    buildLamp();
    place("phot-frame.png", {.at = {52, 725}, .anchor = hanging})->run(rocking(4));
    buildRadio();
    buildBowl();
}

Sprite* HomeScreen::hangUp(const std::string& picture, Point nail) {
    Sprite* sign = place(picture, {.at = nail, .anchor = hanging});
    sign->run(rocking(3));
    return sign;
}

// The wheel's callbacks hold a plain pointer to this screen, so the wheel must not call them once
// the screen is gone.
void HomeScreen::buildSettingsWheel() {
    wheel = add(std::make_shared<SettingsWheel>(SettingsWheel::Settings{
                    .design = design,
                    .layout = {.gear = {940, 711},
                               .leave = {839, 711},
                               .sound = {940, 615},
                               .share = {940, 524}},
                    .leavePicture = "prev.png",
                    .leave = [this] { Home(); },
                    .pictureSize = globals.My_ScreenSize,
                    .pose = [this](bool isPosing) { poseForPicture(isPosing); }}),
                wheelZ);
}

void HomeScreen::poseForPicture(bool isPosing) {
    foodPanel->setVisible(!isPosing);
    // The fruits come back only if the shelf is open; otherwise the pictures gathered on the first
    // slot would show up on a closed shelf.
    showFruits(!isPosing && globals.isFoodPannelOpen);
    dustClipper->setZ(isPosing ? -1 : 1); // Behind the wall, then in front of the panda.
}

void HomeScreen::checkSoundOnOff() {
    wheel->showSoundSwitch();
    if (globals.isSound)
        startPrompts();
}

void HomeScreen::animatePandaBody() {
    pandaTapBox->run(flatPandaIdling());
}

void HomeScreen::Home() {
    goTo(Screen::Title, 1.2);
}

void HomeScreen::GoToTrickScene() {
    goTo(Screen::TrickMenu, 1.2);
}

void HomeScreen::GoToMiniGamesScene() {
    goTo(Screen::Hub, 0.5);
}

// Lasts half a second: two rounds of 0.2 and a last step of 0.1 that restores the normal scale,
// without which the picture would stay stretched upwards.
ActionPtr HomeScreen::wobble() const {
    const ActionPtr wideThenTall =
        sequence(scaleTo(0.1, design.scale({1.1, 1})), scaleTo(0.1, design.scale({1, 1.1})));
    return sequence(repeat(wideThenTall, 2), scaleTo(0.1, design.uniform()));
}

ActionPtr HomeScreen::doublePulse() const {
    return repeat(sequence(scaleTo(0.1, design.uniform(1.1)), scaleTo(0.1, design.uniform())), 2);
}

// Repeats every 2.4 seconds: the two-second wait, then two pulses of 0.2 each.
void HomeScreen::beckonWith(Sprite* button) const {
    button->run(forever(sequence(delay(2), doublePulse())));
}

} // namespace pet
