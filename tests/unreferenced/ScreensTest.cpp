/*
 * Tests the settings panel, which folds buttons out of a gear, and the splash screen. The panel
 * tests unfold it first and then tap a button, checking the effect on the fake speaker, display or
 * host, or on the running scene. The splash test feeds archive reports through the native entry
 * point and reads the stored flag.
 */
#include "Classes/shell/HostBridge.h"
#include "Classes/unreferenced/SettingPannel.h"
#include "Classes/unreferenced/SplashScreen.h"
#include "engine/scene/PageTurnTransition.h"
#include "tests/support/GameTest.h"

namespace pet {
namespace {

constexpr auto shareSheet = "SaveImageAndroidJNI";

class SettingsPanel : public GameTest {
public:
    SettingsPanel() { enter(SettingPannel::scene()); }

    void unfold() {
        tap("setting.png");
        // The buttons need this long to reach their places; taps aimed at them sooner could miss.
        wait(1.1);
    }
};

TEST_F(SettingsPanel, TheGearFoldsTheButtonsOutAndAQuickSecondTapBackIn) {
    unfold();
    // The menu button goes 100 to the left of the gear, the other two go down in steps of 95.
    for (const auto& [picture, at] : {std::pair{"setting.png", Point{992, 670}},
                                      {"menu.png", {892, 670}},
                                      {"sound_on.png", {992, 575}},
                                      {"share.png", {992, 480}}}) {
        EXPECT_THAT(centreOf(sprite(picture)), isNear(at));
        EXPECT_EQ(sprite(picture).scale(), Scale(1.2));
    }
    // At 0.1 s apart, the later taps land while the buttons are still folding in. The panel must
    // still end up closed.
    for (int taps = 0; taps < 3; ++taps) {
        tap(Point{992, 670});
        wait(0.1);
    }
    wait(2);
    EXPECT_FALSE(shows("menu.png") || shows("sound_") || shows("share.png"));
    EXPECT_EQ(sprite("setting.png").scale(), Scale(1.2));
}

TEST_F(SettingsPanel, TheSoundSwitchGoesBetweenFullVolumeAndSilence) {
    unfold();
    for (const bool isOn : {false, true}) {
        // The prefix finds the button whichever of its two pictures is showing. The first tap
        // silences, the second restores.
        tap("sound_");
        EXPECT_TRUE(shows(isOn ? "sound_on.png" : "sound_off.png"));
        EXPECT_EQ(speaker.musicVolume(), isOn ? 1 : 0);
        EXPECT_EQ(speaker.effectsVolume(), isOn ? 1 : 0);
    }
}

TEST_F(SettingsPanel, TheMenuButtonTurnsThePageToTheHub) {
    unfold();
    tap("menu.png");
    // Nothing changes for 0.9 s; by 1.1 s the running scene is the page turn itself, which then
    // gives way to the hub.
    wait(0.9);
    EXPECT_EQ(screenName(), "SettingPannel");
    wait(0.2);
    EXPECT_NE(dynamic_cast<PageTurnTransition*>(stage().runningScene()), nullptr);
    waitForScreen(sceneOf(Screen::Hub)->name(), 1);
}

TEST_F(SettingsPanel, SharingSavesTheScreenAroundItWithoutTheWheel) {
    // A background behind the panel gives the picture something to contain. Finding that alone in
    // the saved drawing proves that the panel was hidden for the shot, and it must be visible
    // again straight after.
    const auto screen = std::make_shared<DesignLayer>();
    screen->place("bgMain.png");
    screen->add(SettingPannel::create());
    enter(Scene::holding(screen));
    unfold();
    tap("share.png");
    ASSERT_EQ(display.saved.size(), 1U);
    EXPECT_EQ(display.saved[0].alpha, PngAlpha::Drop);
    EXPECT_THAT(display.saved[0].content,
                ElementsAre(testing::Field(&FakeGraphics::Drawn::name, "bgMain.png")));
    EXPECT_THAT(logLines, Contains("Path: /writable/Image_Save.png"));
    EXPECT_TRUE(shows("share.png"));
    // The host is given the picture within this time, not necessarily on the tap.
    wait(0.6);
    EXPECT_EQ(timesCalled(shareSheet), 1);
}

TEST_F(SettingsPanel, APictureThatCannotBeWrittenIsNotShared) {
    display.canSave = false;
    unfold();
    tap("share.png");
    // Longer than a successful share needs, so a late call to the host would be noticed.
    wait(1);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("failed")));
    EXPECT_THAT(logLines, Not(Contains("Image Captured Successfully")));
    EXPECT_EQ(timesCalled(shareSheet), 0);
}

using Splash = GameTest;

TEST_F(Splash, ItUsesUpOneReportOfTheArchiveAndStays) {
    enter(SplashScreen::createScene());
    wait(5);
    EXPECT_EQ(timesCalled("hideMore"), 1);
    EXPECT_EQ(sprite("Splash.png").box(), (Rect{{}, windowSize()}));
    EXPECT_THAT(texts(), IsEmpty());

    // The flag reads 0 after the first report because the splash has used it up. The second report
    // finds nobody waiting and stays stored as 1.
    for (const int left : {0, 1}) {
        native::getMountFilePath("/archive");
        step();
        EXPECT_EQ(stored(keys::isArchiveLoaded), left);
        wait(1);
    }
    EXPECT_EQ(screenName(), "SplashScreen");
}

} // namespace
} // namespace pet
