/*
 * Builds the title screen and plays its opening. The panda, the buttons and the logo are placed
 * outside the design area, and timers bring them in during the first seconds before endless loops
 * take over. From then on the play button leads to the care room, the radio flips the sound and
 * the language button opens the popup of flags. The global popup flag ties the last part together:
 * while it is set, no second popup opens and the back key closes the one on show.
 */
#include "Classes/shell/StartupScreen.h"

#include "Classes/shell/HostBridge.h"
#include "Classes/shell/LanguageSelection.h"
#include "Classes/shell/Motions.h"
#include "Classes/shell/Sounds.h"

namespace pet {
namespace {

constexpr int particlesZ = 100;
constexpr int popupZ = 500;
constexpr int popupTag = 1020;

struct Logo {
    const char* file;
    float scale;
    Point home;
};

// Indexed by language id, so the order is fixed and English has to stay at index 10.
constexpr std::array<Logo, languageCount> logos{{
    {"Title_Chinese(Simplified).png", 0.8, {430, 356}},
    {"Title_French.png", 0.8, {500, 356}},
    {"Title_German.png", 0.8, {500, 356}},
    {"Title_Spanish.png", 0.8, {480, 356}},
    {"Title_Russian.png", 1, {500, 356}},
    {"Title_Korea.png", 0.8, {430, 356}},
    {"Title_Japanese.png", 0.8, {500, 356}},
    {"Title_Dutch.png", 0.8, {500, 356}},
    {"Title_Arabic.png", 0.8, {480, 366}},
    {"Title_Hindi.png", 0.8, {500, 356}},
    {"Title_English.png", 1, {500, 366}},
}};

const Logo& logoFor(int language) {
    // An id such as -1 or 11 gets the English logo instead of reading outside the array.
    return logos[language >= 0 && language < languageCount ? language : english];
}

} // namespace

void StartupScreen::init() {
    place("bgMain.png");
    buildRadio();
    place("phot-frame.png", {.at = {52, 725}, .anchor = hanging})->run(rocking(4));
    pandaSprite = place("panda.png", {.at = {1300, 583}});
    buildLogo();
    playSprite = place("play.png", {.at = {1641, 583}, .tag = 1});
    languageSprite = place("multilanguage.png", {.at = {-162, 172}, .scale = design.scale(0.75)});
    // The unseen hit area waits where the button will come to rest.
    placeButton("multilanguage.png", {.at = {153, 170}, .scale = design.scale(0.75), .opacity = 0},
                [this](MenuItem&) { MultiLanguagePopUp(); });
    // Comes after buildRadio, because it shows or hides the notes made there.
    showSoundSwitch(0.2);
    // The last title may have been left with its popup open.
    globals.isMultiLanguagePopupOpen = false;

    after(0.2, &StartupScreen::GameNameSound);
    after(1, &StartupScreen::displayShowMoreApp);
    after(2, &StartupScreen::animPandaEnter);
    after(2, &StartupScreen::animatePandaEyeMovement);
    after(3.2, &StartupScreen::animButtons);
    after(4, &StartupScreen::animPlayButton);
    // These loops move the logo and the panda, so they wait for the entrances to end: the logo is
    // done after 2.2 seconds, and the panda, which starts at 2, lands at 3.9.
    after(5, &StartupScreen::animLogo);
    listenForTouches();
    // Only the arming counts here: onBackKey is overridden below and does not go to the screen
    // named.
    armBackKey(Screen::Title);
}

void StartupScreen::buildRadio() {
    // One placement serves both the sprite that is seen and, at opacity 0, the button that takes
    // the tap. The wobble runs on the sprite alone, so the hit area keeps its size.
    Placement radio{.at = {923, 177}, .scale = design.scale(0.7)};
    radioSprite = place("radio.png", radio);
    radio.opacity = 0;
    placeButton("radio.png", radio, [this](MenuItem&) { SoundOnOff(); });
    // Unlike `place`, `emit` takes points of the layer, so the design points are converted here.
    notes = {emit("note_lightBlue.plist", design.at({936, 226}), particlesZ),
             emit("note_green.plist", design.at({925, 223}), particlesZ),
             emit("note_pink.plist", design.at({940, 220}), particlesZ)};
}

void StartupScreen::buildLogo() {
    const Logo& logo = logoFor(globals.LanguageID);
    logoScale = logo.scale;
    logoHome = logo.home;
    logoSprite = place(logo.file, {.at = {logoHome.x, 2000}, .scale = design.scale(logoScale)});

    const ActionPtr fall = backOut(moveTo(0.3, design.at(logoHome)));
    // After landing, the logo narrows to no width and opens again, like a sign turning about its
    // upright axis.
    logoSprite->run(sequence(delay(0.5), fall, fall, delay(0.1),
                             scaleTo(0.5, design.scale({0, logoScale})),
                             scaleTo(0.5, design.scale(logoScale))));
}

void StartupScreen::showSoundSwitch(float musicVolume) {
    for (const auto& stream : notes)
        stream->setVisible(globals.isSound);
    applySoundSwitch({.music = musicVolume});
}

void StartupScreen::GameNameSound() {
    play("game name.mp3");
}

void StartupScreen::displayShowMoreApp() {
    demoClass::KEPPromotion_ShowMoreButton();
}

void StartupScreen::hidemore() {
    demoClass::KEPPromotion_HideMoreButton();
}

void StartupScreen::animPandaEnter() {
    for (const Point star : {Point{390, 466}, {751, 327}, {261, 348}, {537, 311}})
        emit("startlight.plist", design.at(star), particlesZ);
    // The five jumps end at {448, 621}, the middle of the drift that animLogo later starts between
    // {438, 619} and {458, 623}. Change them together, or the panda will start its drift from
    // somewhere else.
    pandaSprite->run(sequence(
        backIn(jumpTo(0.4, design.at({927, 337}), 160)), jumpTo(0.6, design.at({620, 616}), 100),
        backIn(jumpTo(0.1, design.at({589, 498}), 40)), jumpTo(0.6, design.at({476, 634}), 50),
        backIn(jumpTo(0.2, design.at({448, 621}), 50))));
    schedule({.interval = 0.7, .repeats = 2}, &StartupScreen::PandaEnterSound);
}

void StartupScreen::PandaEnterSound() {
    play("View 8  emotion jump.mp3");
}

void StartupScreen::animatePandaEyeMovement() {
    pandaSprite->run(
        forever(sequence(delay(2), flipBook(0.2, {"PandaCloseEye.png", "panda.png"}))));
}

void StartupScreen::animButtons() {
    // Overshoots, then springs back: the play button comes from x 1641 to 601, 40 points past its
    // home at 641, and the language button goes from -162 to 192 before it returns to 152.
    const auto slideIn = [this](Point tooFar, Point home) {
        return sequence(moveTo(0.5, design.at(tooFar)), elasticOut(moveTo(0.8, design.at(home))));
    };
    playSprite->run(slideIn({601, 633}, {641, 633}));
    languageSprite->run(slideIn({192, 172}, {152, 172}));
}

void StartupScreen::animPlayButton() {
    playSprite->run(forever(sequence(bounceIn(scaleTo(1, design.uniform(0.85))),
                                     bounceIn(scaleTo(1, design.uniform())))));
}

void StartupScreen::animLogo() {
    const auto drifting = [this](Point there, Point back) {
        return forever(sequence(moveTo(2, design.at(there)), moveTo(2, design.at(back))));
    };
    // A logo of scale 0.8 breathes between 0.67 and 0.8.
    logoSprite->run(forever(sequence(bounceIn(scaleTo(2, design.uniform(logoScale - 0.13F))),
                                     bounceIn(scaleTo(2, design.uniform(logoScale))))));
    logoSprite->run(drifting(logoHome - Point{10, 0}, logoHome + Point{0, 3}));
    pandaSprite->run(drifting({438, 619}, {458, 623}));

    // Skew is a property that the scaling and drifting leave alone, so all these loops can run
    // side by side on one sprite.
    const ActionPtr swaying = forever(sequence(skewTo(2, {0, 2 * design.sy}), skewTo(2, {})));
    for (Sprite* sprite : {logoSprite, playSprite, pandaSprite, languageSprite})
        sprite->run(swaying);
}

bool StartupScreen::onTouchesBegan(const Touch& /*touch*/) {
    // The play button is asked first, so it wins where it overlaps the logo.
    if (isTouching(playSprite))
        pressPlay();
    else if (isTouching(logoSprite) && isLogoArmed)
        squashLogo();
    return true;
}

void StartupScreen::pressPlay() {
    const Point middle = design.at({495, 381});
    play("PLAY BUTTON.mp3");
    logoSprite->stopActions();
    // The endless pulse would otherwise go on setting the scale while the button shrinks to
    // nothing.
    playSprite->stopActions();
    playSprite->run(sequence(moveTo(0.2, middle), delay(0.2), spawn(scaleTo(2, 0), fadeOut(1))));
    emit("Play_btn_particale.plist", middle, particlesZ);
    // The button is gone from sight at 1.4 seconds, so the switch begins during the last of its
    // fade.
    after(1.2, &StartupScreen::GoToHomeScene);
}

void StartupScreen::squashLogo() {
    GameNameSound();
    logoSprite->run(
        repeat(sequence(bounceIn(scaleTo(0.2, design.scale({logoScale - 0.2F, logoScale}))),
                        bounceOut(scaleTo(0.2, design.scale(logoScale)))),
               2));
    // The two squashes take 0.8 seconds and the logo is armed again after 2, so taps cannot pile
    // up squashes.
    isLogoArmed = false;
    after(2, &StartupScreen::setTouchOn);
}

void StartupScreen::setTouchOn() {
    isLogoArmed = true;
}

void StartupScreen::SoundOnOff() {
    const ActionPtr wobble =
        sequence(scaleTo(0.1, design.scale({0.8, 0.7})), scaleTo(0.1, design.scale({0.7, 0.8})));
    // Two wobbles of 0.2 seconds and a last step of 0.1 bring the radio back to 0.7, the size it
    // was placed at.
    radioSprite->run(sequence(wobble, wobble, scaleTo(0.1, design.uniform(0.7))));
    globals.isSound = !globals.isSound;
    // Switching back on uses the default music volume of 0.3, not the quieter 0.2 of the opening.
    showSoundSwitch(Volumes{}.music);
}

void StartupScreen::MultiLanguagePopUp() {
    // One popup at a time, since the back key finds it by a single tag.
    if (globals.isMultiLanguagePopupOpen)
        return;
    hidemore();
    playClick();
    Node* popup = add(LanguageSelection::create(), popupZ);
    popup->setTag(popupTag);
    popup->setPosition(design.at({0, -10}));
    globals.isMultiLanguagePopupOpen = true;
}

void StartupScreen::onBackKey() {
    if (globals.isMultiLanguagePopupOpen) {
        logInfo("Multilanguage");
        // The lookup relies on the flag: it is set once the popup has been added and tagged, and
        // close clears it along with the removal.
        static_cast<LanguageSelection*>(childWithTag(popupTag))->close();
    } else {
        // With no popup open the key is handed to the host, not to another screen.
        demoClass::getInstance();
    }
}

void StartupScreen::GoToHomeScene() {
    goTo(Screen::CareRoom, 1.2);
}

} // namespace pet
