/*
 * Covers the title screen with its language popup, and the lookup of translated texts. The chosen
 * language lives in the store, so it outlasts a restart, while the mark for an open popup is a
 * global that has to be cleared whenever the popup goes, even together with its screen. The
 * lookups report each fallback as a problem, which lets the tests count them.
 */
#include "Classes/shell/Language.h"
#include "Classes/shell/LanguageSelection.h"
#include "tests/support/GameTest.h"

namespace pet {
namespace {

constexpr Point globe{153, 170};

using Title = GameTest;

TEST_F(Title, EverythingArrivesAndPlayLeadsToTheCareRoom) {
    wait(4.9);
    EXPECT_THAT(centreOf(sprite("Title_English.png")), isNear({500, 366}));
    EXPECT_THAT(centreOf(sprite("panda.png")), isNear({448, 621}));
    EXPECT_THAT(centreOf(sprite("play.png")), isNear({641, 633}));
    EXPECT_EQ(timesPlayed("View 8  emotion jump.mp3"), 3);
    EXPECT_EQ(timesCalled("showMore"), 1);

    tap("play.png");
    EXPECT_EQ(sounds().back(), "PLAY BUTTON.mp3");
    waitForScreen("HomeScreen", 2.5);
}

TEST_F(Title, TheLogoAnswersOneTapInTwoSeconds) {
    // The logo's sound also plays by itself at the start, so that one is let pass and forgotten
    // first.
    wait(3);
    forgetSounds();
    // The counts add up over taps about one second apart: the second falls within the two seconds
    // and is ignored, the third is answered.
    for (const int answers : {1, 1, 2}) {
        tap("Title_English.png");
        EXPECT_EQ(timesPlayed("game name.mp3"), answers);
        wait(1);
    }
}

TEST_F(Title, TheRadioSwitchesTheSoundAndItsNotes) {
    for (const bool isOn : {false, true}) {
        tap("radio.png");
        EXPECT_EQ(speaker.effectsVolume(), isOn ? 0.5 : 0);
        EXPECT_EQ(the<Particles>().isVisible(), isOn);
    }
}

TEST_F(Title, AChosenLanguageShowsAtOnceAndAtTheNextStart) {
    tap(globe);
    tap("Language_8.png");
    EXPECT_EQ(phone.calls.back(), (HostCall{"HostActivity", "call_multilang", {"8"}}));
    // The first pass checks the running title and the second the restarted one, which has to read
    // the choice from the store.
    for (int run = 0; run < 2; ++run) {
        wait(3);
        EXPECT_THAT(centreOf(sprite("Title_Arabic.png")), isNear({480, 366}));
        EXPECT_FALSE(shows("PopUp_Box.png"));
        restart();
    }
}

TEST_F(Title, ThereIsOnePopupAtMostAndTheBackKeyClosesIt) {
    wait(4.9);
    tap(globe);
    tap("PopUp_Close.png");
    EXPECT_FALSE(globals.isMultiLanguagePopupOpen);
    tap(globe);
    // With the popup open, a second tap on the globe must not put another on top.
    tap(globe);
    // The radio, and the play button between two flags, lie under the popup's background.
    tap("radio.png");
    tap(Point{610, 600});
    EXPECT_TRUE(globals.isSound);
    EXPECT_EQ(timesPlayed("PLAY BUTTON"), 0);
    EXPECT_EQ(all<LanguageSelection>().size(), 1U);

    pressBack();
    EXPECT_THAT(all<LanguageSelection>(), IsEmpty());
    // The first press is used up by the popup, and the second reaches the host.
    EXPECT_EQ(timesCalled("getInstance"), 0);
    pressBack();
    EXPECT_EQ(timesCalled("getInstance"), 1);
    EXPECT_EQ(stored(keys::isLanguageChosen), 0);
}

TEST_F(Title, APopupLeftOpenOnTheWayToTheCareRoomIsForgotten) {
    wait(4.9);
    tap("play.png");
    // The popup opens while the change of screen is already under way, so it goes with the title
    // and not through its close button.
    tap(globe);
    EXPECT_TRUE(shows("PopUp_Box.png"));
    waitForScreen("HomeScreen");
    pressBack();
    waitForScreen("StartupScreen");
    // If the popup still counted as open, this tap would do nothing.
    tap(globe);
    EXPECT_TRUE(shows("PopUp_Box.png"));
}

using Languages = GameTest;

TEST_F(Languages, EachHasItsLogoAndAllItsTexts) {
    std::set<std::string> logos;
    std::set<std::string> dances;
    for (int language = 0; language < languageCount; ++language) {
        put({{keys::isLanguageChosen, 1}, {keys::language, language}});
        restart();
        wait(1);
        logos.insert(sprite("Title_").picture().file);
        dances.insert(KepMultiLanguageString("Dance"));
        // The results are dropped on purpose: a text that is missing reports a problem, and the
        // check after the loop finds it.
        for (const char* key : {"Score", "Close Eyes", "Affection", "Tongue", "Rotate", "Sit Down",
                                "Play Dead", "Jump"})
            KepMultiLanguageString(key);
    }
    EXPECT_THAT(takeProblems(), IsEmpty());
    EXPECT_EQ(logos.size(), 11U);
    // Some languages may share a word for this, so fewer than eleven different ones are accepted.
    EXPECT_GE(dances.size(), 9U);
}

TEST_F(Languages, ALookupFallsBackOnEnglishThenOnTheKeyAndSaysSo) {
    const std::string inEnglish = KepMultiLanguageString("Play Dead");
    // One below the first language, one past the last of the eleven, and one far outside.
    for (const int unknown : {-1, 11, 500}) {
        put({{keys::isLanguageChosen, 1}, {keys::language, unknown}});
        EXPECT_EQ(KepMultiLanguageString("Play Dead"), inEnglish);
    }
    EXPECT_EQ(KepMultiLanguageString("Juggle"), "Juggle");
    // Three unknown languages and one unknown key make four reports.
    EXPECT_EQ(takeProblems().size(), 4U);

    // Without search paths the table of texts cannot be found, so even a known key comes back as
    // itself.
    assets().setSearchPaths({});
    EXPECT_EQ(KepMultiLanguageString("Play Dead"), "Play Dead");
    EXPECT_THAT(takeProblems(), Contains(HasSubstr("MultiLanguage.plist")));
}

} // namespace
} // namespace pet
