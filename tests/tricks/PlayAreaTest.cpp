/*
 * Plays all eight tricks through gestures and checks the answers, rests, hints, sharing, sound and
 * names. The `lessons` table holds each trick's right gesture and timing, and `TrickPlay` turns it
 * into a right or wrong answer for whichever trick is current. Results are read from the sounds
 * started, the sprites in sight and the calls to the host. Many checks compare counts before and
 * after a step, so the order of steps within a test matters.
 */
#include "tests/tricks/TrickSchool.h"

namespace pet {
namespace {

constexpr Point tummy{500, 300};
constexpr auto reminder = "let's play some tricks";

// `way` is the finger's path from start to end, and an empty one is a tap. The two rests are the
// seconds after an answer in which further gestures are ignored.
struct Lesson {
    int trick;
    int fingers;
    Point way;
    const char* clip;
    float restAfterSuccess;
    float restAfterRefusal;
};

// Rows must stay in the order of the tricks, because `doRight` looks them up by number minus 1.
constexpr std::array lessons{
    Lesson{1, 1, {-100, 0}, "View 1  emotion.mp3", 3, 4},
    Lesson{2, 1, {}, "View 2  emotion.mp3", 4, 2},
    Lesson{3, 1, {100, 0}, "View 3  emotion.mp3", 2.5, 2},
    Lesson{4, 2, {}, "View 5  emotion.mp3", 4.5, 3},
    Lesson{5, 1, {0, -100}, "View 8  emotion jump.mp3", 5, 2},
    Lesson{6, 2, {0, -100}, "View 7  emotion.mp3", 2, 2},
    Lesson{7, 1, {0, 100}, "View 7  emotion eye close.mp3", 2, 2},
    Lesson{8, 2, {0, 100}, "View 6  emotion.mp3", 2, 2},
};

class TrickPlay : public GameTest {
protected:
    void doRight() {
        // Follows the game's own current trick. `at` throws for a number outside 1 to 8.
        const Lesson& lesson = lessons.at(globals.levelNo - 1);
        gesture(*this, lesson.fingers, tummy, lesson.way);
    }
    // No lesson uses three fingers, so this is wrong in every trick.
    void doWrong() { gesture(*this, 3, tummy, {50, 50}); }

    int hintsWithin(float seconds) {
        int hints = 0;
        for (long frames = std::lround(seconds / frame); frames > 0; --frames) {
            // Only a hand that was absent before the step and present after it counts, so one
            // already in sight is not a new hint.
            const bool wasShown = hintHand(*this) != nullptr;
            step();
            hints += !wasShown && hintHand(*this) ? 1 : 0;
        }
        return hints;
    }
};

TEST_F(TrickPlay, GesturesAreJudgedByFingersDirectionAndDrift) {
    enum Answer { Praise, Correction, None };
    struct Case {
        int trick;
        int fingers;
        Point way;
        Answer answer;
    };
    // The pairs stand on either side of a limit. Tricks 1, 3 and 5 allow a drift of 19.9 but not
    // 20, and the tap of trick 2 may stray by 10 but not 10.1. Trick 6 is looser: with two
    // fingers, 1 point down is enough even at 99 sideways, no movement gets no answer, and a level
    // move is corrected. Trick 8 takes a drift of 30 and refuses 40.
    const std::vector<Case> cases{
        {1, 1, {-1, 19.9}, Praise},    {1, 1, {-99, -20}, Correction},
        {1, 1, {99, 0}, Correction},   {1, 1, {}, Correction},
        {1, 2, {-99, 0}, Correction},  {2, 1, {10, -10}, Praise},
        {2, 1, {10.1, 0}, Correction}, {2, 1, {0, -11}, Correction},
        {3, 1, {1, -19.9}, Praise},    {3, 1, {99, 20}, Correction},
        {3, 1, {-99, 0}, Correction},  {4, 2, {99, 99}, Praise},
        {4, 1, {}, Correction},        {5, 1, {19.9, -1}, Praise},
        {5, 1, {20, -99}, Correction}, {5, 2, {0, -99}, Correction},
        {6, 2, {99, -1}, Praise},      {6, 2, {99, 0}, Correction},
        {6, 1, {0, -99}, Correction},  {6, 2, {}, None},
        {7, 1, {-19.9, 1}, Praise},    {7, 1, {0, -99}, Correction},
        {8, 2, {30, 99}, Praise},      {8, 2, {-40, 99}, Correction},
        {8, 1, {0, 99}, Correction},   {8, 2, {0, -99}, Correction},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(format("trick %d, %d fingers by (%g, %g)", one.trick, one.fingers, one.way.x,
                            one.way.y));
        enterTrick(*this, one.trick);
        gesture(*this, one.fingers, tummy, one.way);
        wait(1.1);
        // Both counts are checked, so an answer of the wrong kind fails as surely as a missing
        // one.
        EXPECT_EQ(praisesHeard(*this), one.answer == Praise ? 1 : 0);
        EXPECT_EQ(correctionsHeard(*this), one.answer == Correction ? 1 : 0);
    }
}

TEST_F(TrickPlay, AfterEachAnswerThePandaRestsForTheTricksOwnTime) {
    for (const Lesson& lesson : lessons) {
        SCOPED_TRACE(lesson.trick);
        enterTrick(*this, lesson.trick);
        doWrong();
        // Trick 1 rests 4 s after a refusal: the right gesture 3.8 s in must be ignored, and the
        // same one 0.2 s later must be praised.
        wait(lesson.restAfterRefusal - 0.2F);
        doRight();
        wait(0.2);
        doRight();
        wait(lesson.restAfterSuccess - 0.2F);
        // Comes while the panda still rests after the praise, so it must not add a correction. The
        // next right gesture is the second and last praise.
        doWrong();
        wait(0.2);
        doRight();
        wait(1.1);
        EXPECT_EQ(timesPlayed(lesson.clip), 2);
        EXPECT_EQ(praisesHeard(*this), 2);
        EXPECT_EQ(correctionsHeard(*this), 1);
    }
}

TEST_F(TrickPlay, ThePuppetActsOutItsTricks) {
    // One visible sign for each trick, as a function because it is evaluated both before and after
    // the gesture.
    const std::map<int, std::function<bool()>> signs{
        {1, [&] { return !shows("eyeball_L"); }},
        {2, [&] { return emitters("MagicHearts.plist") == 1; }},
        {3, [&] { return shows("lips_5") && !shows("eyeball_L"); }},
        {4, [&] { return centreOf(sprite("face")).y < centreOf(sprite("sitting_body")).y; }},
    };
    for (const auto& [trick, isActedOut] : signs) {
        SCOPED_TRACE(trick);
        enterTrick(*this, trick);
        wait(3.5);
        // The sign must be missing beforehand, or seeing it after the gesture would prove nothing.
        EXPECT_FALSE(isActedOut() || shows("Panda"));
        doRight();
        wait(0.9);
        EXPECT_TRUE(isActedOut());
    }
}

TEST_F(TrickPlay, IdlingNeverSpoilsADeadFaceOrAPout) {
    enterTrick(*this, 6);
    wait(3);
    for (int round = 0; round < 40; ++round) {
        // A wait of up to 3.99 s shifts each answer against the idle movements, so they meet at
        // many different moments.
        wait(static_cast<float>(dice() % 400) / 100);
        const bool isRight = dice() % 2 == 0;
        isRight ? doRight() : doWrong();
        // Six looks at 0.3 s cover 1.8 s of the 2 s rest in trick 6. The extra 0.3 s after them
        // passes its end, so the next gesture is judged.
        for (int glance = 0; glance < 6; ++glance) {
            wait(0.3);
            ASSERT_TRUE(shows(isRight ? "lips_5" : "lips_2")) << "in round " << round;
            // The dead face has one such picture for each eye, the pout none.
            ASSERT_EQ(sprites("eye_ani_3").size(), isRight ? 2 : 0) << "in round " << round;
        }
        wait(0.3);
    }
}

TEST_F(TrickPlay, HintsAndRemindersRepeatUntilTheChildHasLearnt) {
    enterTrick(*this, 7);
    EXPECT_EQ(hintsWithin(20.9), 6);
    EXPECT_EQ(timesPlayed(reminder), 2);
    wait(2);
    doRight();
    // After a success the hints and the spoken reminders both stop, so the count stays at 2.
    EXPECT_EQ(hintsWithin(20), 0);
    EXPECT_EQ(timesPlayed(reminder), 2);
    doWrong();
    // A mistake after a success brings back a single hint, and not within the first 0.9 s.
    EXPECT_EQ(hintsWithin(0.9), 0);
    EXPECT_EQ(hintsWithin(20), 1);

    enterTrick(*this, 4);
    doWrong();
    EXPECT_TRUE(shows("touch _2.png"));
    // Here no success came before, so hints keep repeating after the mistake.
    EXPECT_EQ(hintsWithin(20), 6);
    EXPECT_EQ(timesPlayed(reminder), 0);
}

TEST_F(TrickPlay, OverlappingHintsKeepTheHandOnItsPath) {
    enterTrick(*this, 5);
    wait(2.2);
    // Asks for another hint 2.2 s in. The hand must still be on its path afterwards, not pushed
    // aside by two movements at once.
    doWrong();
    wait(2.2);
    EXPECT_THAT(sprite("Hand1finger.png").position(), isNear({539, 205}));
}

TEST_F(TrickPlay, OnlyLeavingCancelsAShare) {
    for (const int trick : {2, 7}) {
        for (const bool leaves : {false, true}) {
            enterTrick(*this, trick);
            tap("setting.png");
            wait(2.7);
            tap("share.png");
            // Counted after the tap on share, so the difference below holds only what the delayed
            // share itself calls.
            const std::size_t hostCalls = phone.calls.size();
            // A wrong gesture in the meantime must not stop the share; only going back does.
            doWrong();
            if (leaves)
                pressBack();
            wait(0.6);
            EXPECT_EQ(phone.calls.size() - hostCalls, leaves ? 0 : 1) << "in trick " << trick;
        }
        // The last round left the trick, so this lets the switch end before the next trick begins.
        waitForScreen("Tricks");
    }
}

TEST_F(TrickPlay, ThePictureHoldsTheWholeAreaAndOnlyASavedOneIsShared) {
    // A view wider than 4:3, to show that the picture's size of 1024 by 768 does not follow the
    // view.
    restart({1136, 640});
    for (const int trick : {1, 8}) {
        for (const bool isSaved : {true, false}) {
            SCOPED_TRACE(format("trick %d, saved %d", trick, isSaved));
            enterTrick(*this, trick);
            tap("setting.png");
            wait(1.1);
            // Forgets earlier pictures, so that exactly one is expected below.
            display.saved.clear();
            display.canSave = isSaved;
            const int shares = timesCalled("SaveImageAndroidJNI");
            tap("share.png");
            wait(0.6);
            EXPECT_EQ(timesCalled("SaveImageAndroidJNI") - shares, isSaved ? 1 : 0);
            // `Times` gets 0 or 1 from the flag: one logged failure when saving fails, none
            // otherwise. Taking the problems also keeps the destructor from failing the test.
            EXPECT_THAT(takeProblems(), Contains(HasSubstr("capture failed")).Times(!isSaved));
            if (!isSaved)
                continue;
            ASSERT_EQ(display.saved.size(), 1U);
            const FakeGraphics::Saved& picture = display.saved.front();
            EXPECT_EQ(picture.covered, (Size{1024, 768}));
            EXPECT_EQ(picture.pixels, (Size{1024, 768}));
            std::vector<std::string> inSight;
            // Names what the capture painted, where the scene must appear without its buttons.
            for (const auto& drawn : picture.content)
                inSight.push_back(drawn.name);
            for (const char* seen : {"bgMain.png", "face.png", "tricks-letter.png"})
                EXPECT_THAT(inSight, Contains(seen));
            for (const char* control : {"setting.png", "share.png", "menu.png"})
                EXPECT_THAT(inSight, Not(Contains(control)));
            // The button is hidden for the picture only and must be back afterwards.
            EXPECT_TRUE(shows("setting.png"));
        }
    }
}

TEST_F(TrickPlay, TheWheelsButtonsAreNoGesturesAndMutingLasts) {
    for (const int trick : {4, 5}) {
        // The round before ended muted, so sound is switched on again first.
        globals.isSound = true;
        enterTrick(*this, trick);
        tap("setting.png");
        wait(1.1);
        tap("sound_on.png");
        wait(1.1);
        // In trick 4 a tap with one finger earns a correction, so a button's tap that was also
        // judged as a gesture would show up here.
        EXPECT_EQ(praisesHeard(*this) + correctionsHeard(*this), 0);
        enterTrick(*this, trick);
        EXPECT_EQ(speaker.effectsVolume(), 0);
    }
}

TEST_F(TrickPlay, EveryNameFitsItsSign) {
    for (int language = 0; language < languageCount; ++language) {
        // Stored before each trick is entered, so that its sign is built in this language.
        put({{keys::isLanguageChosen, 1}, {keys::language, language}});
        for (const Lesson& lesson : lessons) {
            enterTrick(*this, lesson.trick);
            const Sprite& sign = sprite("tricks-letter.png");
            // The name is the sign's first child. Its width comes from the fake's count of bytes,
            // not from a real font.
            const Rect name = sign.children().at(0)->box();
            EXPECT_GT(name.size.width, 0);
            EXPECT_LE(name.size.width, sign.size().width - 50) << texts().at(0);
        }
    }
    put({{keys::language, 2}});
    enterTrick(*this, 5);
    // Language 2 is German, and the sign's name is the only text in sight.
    EXPECT_THAT(texts(), ElementsAre("Setz dich"));
}

TEST_F(TrickPlay, ANumberThatIsNoTrickJudgesNothing) {
    for (const Screen area : {Screen::PuppetTricks, Screen::RigTricks}) {
        // One past the last lesson. The screen is entered directly, and the test taps by itself
        // because `doRight` would throw for this number.
        globals.levelNo = 9;
        enter(area);
        tap(tummy);
        EXPECT_EQ(hintsWithin(4), 0);
        EXPECT_EQ(correctionsHeard(*this), 0);
        EXPECT_FALSE(shows("face.png"));
    }
}

} // namespace
} // namespace pet
