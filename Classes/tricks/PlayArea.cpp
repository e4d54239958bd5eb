/*
 * Builds the room in which a trick is practised and starts its idle motions, prompts and hints.
 * The constructor looks up the trick, buildRoom() sets up the scenery and the panda, and
 * buildProps() and buildHands() add the pictures that hints and animations use. A room without a
 * trick still works: it shows the flat panda, leaves the banner blank and starts no hints. Props
 * mostly begin transparent or hidden, waiting to be shown.
 */
#include "Classes/tricks/PlayArea.h"

#include "Classes/shell/HostBridge.h"
#include "Classes/shell/Language.h"
#include "Classes/shell/Motions.h"
#include "Classes/shell/SettingsWheel.h"

namespace pet {
namespace {

constexpr int settingsWheelZ = 499;
constexpr float flatPandaScale = 1.3;
/// The part of the sign's width that its frame and a margin leave to the name.
constexpr float nameShare = 0.8;

// A trick that belongs to another area counts as none, so callers must be ready for null.
const Trick* chosenTrickOf(Screen area) {
    const Trick* trick = findTrick(globals.levelNo);
    return trick && trick->area == area ? trick : nullptr;
}

// Ends on the open picture, which then stays for the 3 s wait of the next round.
ActionPtr blinking(const std::string& shut, const std::string& open) {
    return forever(sequence(delay(3), flipBook(0.1, {shut, open})));
}

} // namespace

// globals.levelNo has to be set before the area is made, as the trick is looked up here.
PlayArea::PlayArea(Screen area)
    : ScreenLayer(DesignSpace::oriented()), trick(chosenTrickOf(area)) {}

void PlayArea::buildRoom(bool clicksWhenUnmuted) {
    // Comes before the prompt, which it would otherwise cut off.
    audio().stopAllEffects();
    IdealTrickSound();
    every(10, &PlayArea::IdealTrickSound);
    demoClass::KEPPromotion_HideMoreButton();

    place("bgMain.png");
    buildSettingsWheel(clicksWhenUnmuted);
    place("phot-frame.png", {.at = {52, 725}, .anchor = hanging})->run(rocking(4));
    // With a trick chosen the flat picture is built but hidden.
    pandaPicture = place("Panda1.png",
                         {.at = aloft, .scale = design.scale(flatPandaScale), .visible = !trick});
    pandaPicture->run(droppingIn({516, 250}));
    // Starts while the panda is still waiting to drop, so the idle motion and the fall overlap.
    after(1, &PlayArea::animatePandaBody);

    fun_PandaTouchOn();
    armBackKey(Screen::TrickMenu);
}

void PlayArea::buildSettingsWheel(bool clicksWhenUnmuted) {
    add(std::make_shared<SettingsWheel>(SettingsWheel::Settings{
            .design = design,
            .layout =
                {.gear = {948, 714}, .leave = {848, 714}, .sound = {948, 619}, .share = {948, 527}},
            .leave = [this] { Menu(); },
            .clicksWhenUnmuted = clicksWhenUnmuted}),
        settingsWheelZ);
}

// Waits 2 s and falls for 0.8 s, so the panda lands 2.8 s after the start.
ActionPtr PlayArea::droppingIn(Point landing) const {
    return sequence(delay(2), bounceOut(jumpTo(0.8, design.at(landing), 30, 3)));
}

// Must run before the first hint and before the animations of the standing pictures, which use the
// pointers set here.
void PlayArea::buildProps(const Layout& layout) {
    const auto ring = [this](const char* picture, Point at, float scale) {
        // Transparent rather than hidden, so that a fade is enough to show it.
        return place(picture, {.at = at, .scale = design.uniform(scale), .opacity = 0});
    };
    tapPulse = ring("touch.png", layout.tapPulse, 1.4);
    buildBanner(layout.trickBanner);
    twoFingerTapPulse = ring("touch _2.png", layout.twoFingerTapPulse, 1.4);
    twoFingerTapPulse->setRotation(2);
    for (const Point at : {Point{499, 393}, {476, 382}, {526, 381}})
        ring("round-images.png", at, 0.5);
    leftHandHint = place("lefthand.png", {.at = {716, 251}, .opacity = 0});

    // One pose for all three pictures, so the panda doesn't shift when one replaces another.
    const Placement pose{.at = {529, 263}, .scale = design.scale(flatPandaScale), .visible = false};
    place("trick5_1.png", pose);
    trick6FirstPicture = place("trick6_1.png", pose);
    trick6LastPicture = place("trick6_5.png", pose);
}

void PlayArea::buildBanner(Point at) {
    Sprite* trickBanner = place("tricks-letter.png", {.at = at, .anchor = hanging});
    trickBanner->run(rocking(4));

    const std::string name = trick ? KepMultiLanguageString(trick->nameKey) : "";
    // A child of the sign, so the name rocks with it.
    Label* trickLabel = trickBanner->add(Label::create(name, impact(40)), 5);
    trickLabel->setPosition(trickBanner->size().centre() - Point{0, 15});
    // On a sign 400 wide the name gets at most 320; a translated name may be much longer than
    // another.
    trickLabel->shrinkToWidth(nameShare * trickBanner->size().width);
}

void PlayArea::buildHands() {
    oneFingerHand = place("Hand1finger.png", {.at = {847, 251}, .opacity = 0});
    // DisplayHandNotation() reads the trick's hint, so its timer may only run if there is a trick.
    twoFingerHand = place("Hand2fingers.png", {.at = {497, 333}, .opacity = 0});
    if (trick)
        every(3, &PlayArea::DisplayHandNotation);
}

void PlayArea::animatePandaBody() {
    pandaPicture->run(flatPandaIdling());
}

void PlayArea::animPandaStandingHandsDown() {
    trick6FirstPicture->run(blinking("standPandaCloseEyeHandsDown.png", "trick6_1.png"));
}

void PlayArea::animPandaStandingHandsUp() {
    trick6LastPicture->run(blinking("standPandaCloseEyeHandsUp.png", "trick6_5.png"));
}

void PlayArea::Menu() {
    goTo(Screen::TrickMenu, 0.8);
}

void PlayArea::GoToTricksView() {
    fun_PandaTouchOff();
    // Cancels a correction still waiting, which could otherwise start after the effects have been
    // silenced.
    unschedule(&PlayArea::WrongIndicationSound);
    audio().stopAllEffects();
    goTo(Screen::TrickMenu, 1);
}

} // namespace pet
