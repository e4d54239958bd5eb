/*
 * Runs a gear button that folds three others in and out. The three start at scale 0 with their
 * menus closed to touch; Setting flips the state, animates every button through fold and times
 * when the menus open or close to touch. The sound button flips `isSound`, which its picture and
 * the volumes then follow. The share button takes a picture of the scene without the wheel and,
 * after a short wait, opens the host's share sheet.
 */
#include "Classes/shell/SettingsWheel.h"

#include "Classes/shell/ActionWrappers.h"
#include "Classes/shell/HostBridge.h"

namespace pet {

// The base class is initialised first, so it reads the design before the rest is moved into
// `settings`.
SettingsWheel::SettingsWheel(Settings given)
    : DesignLayer(given.design), settings(std::move(given)) {
    const Layout& layout = settings.layout;
    gear = placeButton("setting.png", {.at = layout.gear, .scale = design.uniform()},
                       [this](MenuItem&) { Setting(); });
    leave = placeButton(settings.leavePicture, {.at = layout.leave, .scale = 0},
                        [this](MenuItem&) { Leave(); });
    sound = placeButton(
        MenuItem::create("sound_on.png", "sound_off.png", [this](MenuItem&) { Sound(); }),
        {.at = layout.sound, .scale = 0});
    share =
        placeButton("share.png", {.at = layout.share, .scale = 0}, [this](MenuItem&) { Share(); });
    setButtonsEnabled(false);
    showSoundSwitch();
    setUpdating(true);
}

void SettingsWheel::showSoundSwitch() {
    // The selected state shows sound_off.png, so a muted game selects the item.
    sound.item->setSelected(!globals.isSound);
    applySoundSwitch(settings.volumes);
}

void SettingsWheel::update(float /*seconds*/) {
    // A finger that slides off the switch unselects it, which would show a muted game as loud.
    if (!globals.isSound)
        sound.item->setSelected(true);
}

void SettingsWheel::Setting() {
    playClick();
    // A quick second tap must cancel the pending switch-on, or it would come after the wheel had
    // closed and make the shrunken buttons live.
    unschedule(&SettingsWheel::fun_settingTouchOn);
    if (settingsState == State::Closed) {
        settingsState = State::Open;
        fold(gear, 0, 180, settings.foldedScale);
        fold(leave, 0.1, 180, settings.foldedScale);
        fold(sound, 0.2, 180, settings.foldedScale);
        fold(share, 0.3, 180, settings.foldedScale);
        // The last fold starts at 0.3 seconds and takes 0.5, so the buttons have come to rest
        // before they take touches.
        after(1, &SettingsWheel::fun_settingTouchOn);
    } else {
        settingsState = State::Closed;
        fold(gear, 0, -180, settings.foldedScale);
        fold(leave, 0.3, -180, 0);
        fold(sound, 0.2, -180, 0);
        fold(share, 0.3, -180, 0);
        after(0, &SettingsWheel::fun_settingTouchOff);
    }
}

// Flattens the button to a twentieth of its height in one half turn, then springs it to the end
// scale with three small hops in another. An end scale of 0 makes it vanish.
void SettingsWheel::fold(const Button& button, float wait, float halfTurn, float endScale) const {
    if (settings.interruptsFolds) {
        button.item->stopActions();
        button.item->setPosition({}); // It may have been stopped in mid-hop.
    }
    const ActionPtr flatten = KEPSpawn::applySpawn(
        rotateBy(0.3, halfTurn), KEPScaleTo::applyScale(0.3, design.sx, 0.05F * design.sy));
    const ActionPtr pop = KEPSpawn::applySpawn(
        KEPEaseBackOut::applyAction(KEPScaleTo::applyScale(0.2, design.uniform(endScale))),
        KEPJumpBy::applyJump(0.2, 0, 0, 10, 3), rotateBy(0.2, halfTurn));
    // Ends at angle 0, so that a turn cut short does not carry over into the folds that follow.
    button.item->run(KEPSequence::applySequence(KEPDelayTime::applyDelayTime(wait), flatten, pop,
                                                rotateTo(0, 0)));
}

void SettingsWheel::setButtonsEnabled(bool isOn) const {
    // The gear is left out, since it has to stay live to open the wheel again.
    for (const Button& button : {sound, share, leave})
        button.menu->setTouchEnabled(isOn);
}

void SettingsWheel::Leave() {
    settingsState = State::Closed;
    playClick();
    settings.leave();
}

void SettingsWheel::Sound() {
    if (!globals.isSound && settings.clicksWhenUnmuted)
        playClick();
    globals.isSound = !globals.isSound;
    showSoundSwitch();
}

void SettingsWheel::Share() {
    playClick();
    assets().dropAllPictures();
    const std::filesystem::path file = writablePath() / screenshotFile;
    if (!takePicture(file)) {
        logProblem("Image capture failed: %s", file.c_str());
        return;
    }
    logInfo("Image Captured Successfully");
    logInfo("%s: %s", settings.pathLogLabel.c_str(), file.c_str());
    // On the wheel, where nothing that the screen stops can cancel it.
    run(sequence(delay(0.5), call(this, &SettingsWheel::shareAfterCapture)));
}

bool SettingsWheel::takePicture(const std::filesystem::path& file) {
    Scene& scene = *stage().runningScene();
    // The scene may be squeezed to make room for the banner. The picture is taken at full height,
    // and this scale is put back afterwards.
    const Scale besideBanner = scene.scale();
    const auto pose = [&](bool isPosing) {
        scene.setScale(isPosing ? Scale(besideBanner.x, 1) : besideBanner);
        setVisible(!isPosing);
        if (settings.pose)
            settings.pose(isPosing);
    };
    pose(true);
    const bool isSaved = scene.savePicture(file, settings.pictureSize, settings.pictureAlpha);
    // Runs whether or not the save worked, so a failed picture does not leave the wheel hidden.
    pose(false);
    return isSaved;
}

void SettingsWheel::shareAfterCapture() {
    // A change of screen may have begun during the half second of waiting.
    if (!stage().isSwitching())
        demoClass::Open_Share_Sheet();
}

} // namespace pet
