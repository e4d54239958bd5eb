/*
 * Plays the dust bin by dragging poos over a lawn to a bin that changes its place. The fixture
 * fixes where the first poo sits and which one of the pool it is, and the tests then press, slide,
 * lift or cancel at chosen moments. Most of the care goes into timing: what happens if the bin
 * moves, the poo is shown again or the minute ends while a finger is down.
 */
#include "tests/minigames/DustBinPlay.h"

namespace pet {
namespace {

constexpr Point bin{860, 158};
// A poo carried here is taken off the finger and goes into the bin by itself.
constexpr Point overTheBin{860, 287};
// Near enough to score when a poo is let go, yet it stays on the finger until then.
constexpr Point besideTheBin{760, 150};
constexpr Point lawn{300, 400};

class DustBin : public GameTest {
public:
    /// Waits for the first poo, which is number 7 of the pool and sits at `lawn`.
    Sprite& start() {
        enter(Screen::DustBin, {{keys::coins, 10}});
        roll({300, 400, 7});
        wait(1.3);
        return sprite("pooEyeOpen");
    }
};

TEST_F(DustBin, AQuickHandBinsNearlyEveryPoo) {
    enter(Screen::DustBin, {{keys::coins, 10}});
    EXPECT_THAT(sounds(), ElementsAre("jurms.mp3"));
    playDustBin(*this);
    // 95 pop up, and the bin may jump away from under one or two.
    const int score = shownScore(*this);
    EXPECT_THAT(score, testing::AllOf(testing::Ge(88), testing::Le(95)));
    EXPECT_GE(timesPlayed("correctSound"), score / 3);
    // Each third point has its sound, with room for one more: a score of 90 allows 30 or 31.
    EXPECT_LE(timesPlayed("correctSound"), score / 3 + 1);
    EXPECT_EQ(stored(keys::unlockLevel), 3);
    replay(*this);
    EXPECT_EQ(screenName(), "DustRemoveMinigame");
    EXPECT_EQ(stored(keys::coins), 10 + score);
}

TEST_F(DustBin, PoosDroppedElsewhereEarnNothingAndOnlyTheBinGoesOnAfterTheEnd) {
    start();
    playToTheEnd(*this, [this] {
        for (const Sprite* poo : waitingPoos(*this))
            drag(centreOf(*poo), {100, 500}, 1);
    });
    EXPECT_EQ(shownScore(*this), 0);
    EXPECT_EQ(stored(keys::coins), 10);
    EXPECT_EQ(stored(keys::unlockLevel), 3);

    const std::vector<Sprite*> left = sprites("poo");
    // The bin draws a die every 5 s. The 2 takes it to 626, the 0 leaves it there, the 3 takes it
    // to 380 and the 1 back to 860.
    roll({2, 0, 3, 1});
    for (const float x : {626, 626, 380, 860}) {
        wait(5);
        EXPECT_THAT(centreOf(sprite("dustbin.png")), isNear({x, 158}));
        EXPECT_EQ(sprites("poo"), left);
    }
}

TEST_F(DustBin, ThePooBeforeTheLatestIsBlasted) {
    const Sprite& first = start();
    // The next poo is number 8. A draw of 0, 0 puts it at {100, 270}, not in the corner of the
    // screen.
    roll({0, 0, 8});
    wait(2.15);
    EXPECT_EQ(first.picture().file, "Poo_blast.png");
    wait(0.2);
    EXPECT_FALSE(canBeSeen(first));
    EXPECT_THAT(centreOf(sprite("pooEyeOpen")), isNear({100, 270}));
}

TEST_F(DustBin, APooOverTheMouthLeavesTheFingerAndScoresHoweverSoonItLifts) {
    for (const int frames : {0, 4, 8, 28, 60}) {
        SCOPED_TRACE(frames);
        const Sprite& poo = start();
        press(lawn);
        slide(overTheBin);
        EXPECT_EQ(sounds().back(), "dust bin.mp3");
        // The finger goes back to the lawn without the poo, which must still score however long
        // the finger stays down.
        slide(lawn);
        wait(static_cast<float>(frames) * frame);
        lift(lawn);
        EXPECT_EQ(shownScore(*this), 1);
        wait(0.5);
        EXPECT_FALSE(canBeSeen(poo));
        EXPECT_THAT(centreOf(sprite("dustbin.png")), isNear(bin));
    }
}

TEST_F(DustBin, AThrowIsLostWhenTheBinJumpsAwayBeforeTheFingerLifts) {
    start();
    // With the 1.3 s of the start this is 4.7 s, shortly before the bin moves at 5 s.
    wait(3.4);
    press(centreOf(sprite("pooEyeOpen")));
    slide(overTheBin);
    EXPECT_EQ(sounds().back(), "dust bin.mp3");
    // All the dice are 3, so the bin goes to 380 even if another draw comes before its own.
    roll(std::vector<std::uint32_t>(4, 3));
    waitUntil([this] { return centreOf(sprite("dustbin.png")).x < 700; }, 1);
    lift(overTheBin);
    EXPECT_EQ(shownScore(*this), 0);
}

TEST_F(DustBin, APooScoresOnceEachTimeItIsShown) {
    const Sprite& poo = start();
    drag(lawn, besideTheBin);
    // The poo can still be picked up beside the bin, as the second touch sound shows, but it has
    // already scored.
    tap(besideTheBin);
    EXPECT_EQ(timesPlayed("touch tap.mp3"), 2);
    EXPECT_EQ(shownScore(*this), 1);

    roll({300, 400, 7});
    // It lay at a height of 150 beside the bin, so above 300 it has been shown again on the lawn.
    waitUntil([&] { return centreOf(poo).y > 300; });
    drag(lawn, besideTheBin);
    EXPECT_EQ(shownScore(*this), 2);
}

TEST_F(DustBin, APooShownAgainOnItsWayIntoTheBinStaysWhereItPopsUp) {
    const Sprite& poo = start();
    wait(1.4);
    roll({500, 300, 7});
    // Lets the poo start into the bin just before the dice show the same one at {500, 300}. Its
    // old flight must not carry it away from there.
    drag(lawn, overTheBin, 1);
    wait(0.6);
    EXPECT_THAT(waitingPoos(*this), ElementsAre(&poo));
    EXPECT_THAT(centreOf(poo), isNear({500, 300}));
}

TEST_F(DustBin, APooBlinksUntilItIsDragged) {
    const Sprite& poo = start();
    for (const char* glance : {"pooEyeOpen2.png", "pooEyeOpen3.png"}) {
        EXPECT_EQ(poo.picture().file, glance);
        wait(0.4);
    }
    drag(lawn, {200, 300});
    wait(0.5);
    EXPECT_EQ(poo.picture().file, "pooEye_close.png");
}

TEST_F(DustBin, OnlyTheReleaseOfAHeldPooWithinTheMinuteScores) {
    globals.flag = 1;
    const Sprite& poo = start();
    press(lawn);
    slide(besideTheBin);
    cancel(besideTheBin);
    // Starts on empty lawn, so no poo is held and reaching the bin means nothing.
    drag({100, 100}, bin);
    EXPECT_THAT(centreOf(poo), isNear(besideTheBin));
    EXPECT_EQ(shownScore(*this), 0);

    // About 59.3 s have passed, so the poo is picked up within the minute but let go after it.
    wait(58);
    press(centreOf(*waitingPoos(*this).at(0)));
    runOutTheMinute(*this);
    slide(centreOf(sprite("dustbin.png")));
    lift(bin);
    EXPECT_EQ(shownScore(*this), 0);
}

} // namespace
} // namespace pet
