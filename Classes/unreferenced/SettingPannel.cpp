/*
 * Puts up a single SettingsWheel with its button places, volumes and leave action. Leaving waits a
 * second and then turns the page back to the hub.
 */
#include "Classes/unreferenced/SettingPannel.h"

#include "Classes/shell/SettingsWheel.h"
#include "engine/scene/PageTurnTransition.h"

namespace pet {
namespace {

/// In window points, whatever the window's size.
constexpr Point wheelShift{44, 0};

} // namespace

void SettingPannel::init() {
    Node* wheel = add(std::make_shared<SettingsWheel>(SettingsWheel::Settings{
        .design = design,
        .layout =
            {.gear = {948, 670}, .leave = {848, 670}, .sound = {948, 575}, .share = {948, 480}},
        .leave = [this] { after(1, &SettingPannel::GoToMiniGameScreen); },
        .foldedScale = 1.2,
        .interruptsFolds = true,
        .volumes = {.music = 1, .effects = 1},
        .pictureAlpha = PngAlpha::Drop,
        .pathLogLabel = "Path",
    }));
    // Shifts the wheel as a whole, on top of the button places given in its layout.
    wheel->setPosition(wheelShift);
}

void SettingPannel::GoToMiniGameScreen() {
    // Leaving can be asked for again before the page has turned, so a call that falls into a
    // running switch is dropped.
    if (!stage().isSwitching())
        stage().replaceScene(PageTurnTransition::create(1, sceneOf(Screen::Hub),
                                                        PageTurnTransition::Direction::Backwards));
}

} // namespace pet
