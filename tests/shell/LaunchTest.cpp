/*
 * Starts the game on a simulated phone and checks both directions of the link to the host: what
 * the game asks of it, and what the native functions do when the host calls them. The tests set
 * the phone's language and answers, restart where the start itself matters, and then read the
 * recorded calls, the globals, the store and the speaker.
 */
#include "Classes/shell/HostBridge.h"
#include "tests/support/GameTest.h"

namespace pet {

using Launch = GameTest;

TEST_F(Launch, OpensTheTitleInEnglishWhateverTheDeviceSpeaks) {
    phone.language = "hr";
    restart({1280, 720});
    EXPECT_EQ(screenName(), "StartupScreen");
    EXPECT_EQ(windowSize(), (Size{1024, 768}));
    EXPECT_THAT(phone.calls, ElementsAre(HostCall{"HostActivity", "call_multilang", {"10"}}));
    // Letter case matters in the device's code: "hr" gives 22 and "HR" gives 13. Neither changes
    // the language number sent to the host above.
    EXPECT_EQ(application().getCurrentLanguageID(), 22);
    phone.language = "HR";
    EXPECT_EQ(application().getCurrentLanguageID(), 13);
}

TEST_F(Launch, RecordsTheScreenSizeOfTheWindow) {
    // The recorded size is one of a few fixed ones, not the window's own, and it is turned upright
    // when the window is taller than wide.
    const std::vector<std::pair<Size, Size>> cases{{{1280, 720}, {1024, 768}},
                                                   {{720, 1280}, {768, 1024}},
                                                   {{1136, 640}, {480, 320}},
                                                   {{750, 1334}, {320, 480}}};
    for (const auto& [window, recorded] : cases) {
        restart(window);
        EXPECT_EQ(globals.My_ScreenSize, recorded);
    }
}

TEST_F(Launch, TheBackgroundIsStillAndSilentAndAMutedGameStaysMuted) {
    // The expected volume also picks the case: for 0 the sound is switched off before the game
    // goes to the background.
    for (const float volumeAfter : {1.0F, 0.0F}) {
        restart();
        if (volumeAfter == 0)
            tap("radio.png");
        wait(0.5);
        application().enterBackground();
        wait(10);
        EXPECT_THAT(sounds(), ElementsAre("game name.mp3"));
        EXPECT_TRUE(speaker.effects.at(0).isPaused);
        EXPECT_EQ(speaker.effectsVolume() + speaker.musicVolume(), 0);

        application().enterForeground();
        EXPECT_FALSE(speaker.effects.at(0).isPaused);
        EXPECT_EQ(speaker.effectsVolume(), volumeAfter);
        EXPECT_EQ(speaker.musicVolume(), volumeAfter);
    }
}

using HostBridge = GameTest;

TEST_F(HostBridge, TheSceneMakesRoomForABannerButNotForNonsense) {
    // Empty, not a number, below the range, above it, followed by a letter, and too large for an
    // int: each is refused and reported once.
    for (const char* nonsense : {"", "banner", "-1", "100", "8x", "99999999999999999999"})
        native::ScaleMyView(nonsense);
    wait(1);
    EXPECT_EQ(stage().runningScene()->scale(), Scale(1));
    EXPECT_EQ(takeProblems().size(), 6U);

    // A leading space is accepted. One is added to the number, so 89 scales the scene to 0.9 and
    // leaves a tenth of 768, or 76.8 points, free at the bottom.
    native::ScaleMyView(" 89");
    wait(1);
    EXPECT_THAT(stage().runningScene()->box().origin, isNear({0, 76.8}));
    EXPECT_FLOAT_EQ(store().real(keys::scaleRatio), 0.9);
    EXPECT_EQ(timesCalled("taskbarRemoveCallback"), 0);

    // Before the launch, the same call is answered with a callback to the host instead.
    restartWithoutLaunch();
    native::ScaleMyView("89");
    EXPECT_EQ(timesCalled("taskbarRemoveCallback"), 1);
    EXPECT_EQ(globals.ScalePixels, 90);
}

TEST_F(HostBridge, AMountedArchiveReplacesTheSearchPaths) {
    native::getMountFilePath("/mnt/archive");
    EXPECT_THAT(assets().searchPaths(), ElementsAre("/mnt/archive/KEP"));
    EXPECT_EQ(stored("isObbLoaded"), 1);
}

TEST_F(HostBridge, TheExtractorKeyIsThreeDigitsAndNeverLogged) {
    logLines.clear();
    EXPECT_THAT(native::getKeyValue(), testing::MatchesRegex("[0-9]{3}"));
    EXPECT_THAT(logLines, IsEmpty());
}

TEST_F(HostBridge, AdvertisementsFollowWhatTheHostSays) {
    native::isAdColonyAdAvailable();
    EXPECT_TRUE(demoClass::isAdcolonyAdAvailable());
    native::AdColonyVideoShown();
    EXPECT_FALSE(demoClass::isAdcolonyAdAvailable());
    EXPECT_THAT(phone.messageBoxes,
                ElementsAre("AdColony ad Available", "AdColony Video Compelte"));

    phone.answers["isBoxLoaded"] = 1;
    EXPECT_TRUE(demoClass::Is_Small_Ad_Loaded());
    // Without an answer to getAd the result is false, although isBoxLoaded still says 1.
    phone.answers["getAd"] = std::nullopt;
    EXPECT_FALSE(demoClass::Is_Small_Ad_Loaded());
}

} // namespace pet
