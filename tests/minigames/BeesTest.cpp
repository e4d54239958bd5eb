/*
 * Plays whole rounds of the bee game with simulated time, touches and what is on the screen. The
 * fixture enters with 10 coins and then queues the dice that name the bees, so a test knows which
 * bee flies and when. From there the tests wait to a known moment, compare a position, or tap and
 * read the score, the sounds and the saved coins.
 */
#include "tests/minigames/BeePlay.h"

namespace pet {
namespace {

class Bees : public GameTest {
public:
    /// The dice name the bees that are launched: at 0.2 s, at 3 s and then every second.
    void start(const std::vector<std::uint32_t>& bees = {}) {
        enter(Screen::Bees, {{keys::coins, 10}});
        roll(bees);
    }
};

TEST_F(Bees, EveryBeeOfTheMinuteCanBeHitAndLeavingPaysForThem) {
    start();
    EXPECT_THAT(sounds(), ElementsAre("ant_tap.mp3"));
    playBees(*this);
    // The last of them may be launched too late to come into view.
    const int score = shownScore(*this);
    EXPECT_NEAR(score, 81, 1);
    EXPECT_EQ(timesPlayed("insect kill tap.mp3"), score);
    EXPECT_EQ(stored(keys::unlockLevel), 6);
    // The saved coins are still the 10 from the start while the result board is up. The score is
    // added once the replay leaves the screen.
    EXPECT_EQ(stored(keys::coins), 10);

    replay(*this);
    EXPECT_EQ(screenName(), "AntMinigame");
    EXPECT_EQ(stored(keys::coins), 10 + score);
}

TEST_F(Bees, TapsOnTheEmptySkyEarnNothingAndTheEndStopsTheSwarm) {
    start();
    playToTheEnd(*this, [this] { tap(Point{500, 600}); });
    EXPECT_EQ(timesPlayed("ant_fast.mp3"), 8);
    // Bees may still be in the air when the board opens. Ten seconds later they are gone, and the
    // unchanged sound count shows that none followed.
    EXPECT_TRUE(shows("bee.png"));
    wait(10);
    EXPECT_FALSE(shows("bee.png"));
    EXPECT_EQ(timesPlayed("ant_fast.mp3"), 8);
    EXPECT_EQ(shownScore(*this), 0);
    EXPECT_EQ(stored(keys::unlockLevel), 6);
    leaveToHub(*this);
    EXPECT_EQ(stored(keys::coins), 10);
}

TEST_F(Bees, EachBeeKeepsToItsPath) {
    struct Case {
        std::uint32_t bee;
        float secondsPerHop;
        Point topOfSecondHop;
    };
    for (const Case& one : {Case{30, 0.8, {242, 384}},
                            {15, 0.9, {437, 516}},
                            {35, 0.9, {323, 438}},
                            {49, 0.9, {254, 489}},
                            {1, 0.7, {295, 288}}}) {
        start({one.bee});
        // The launch comes at 0.2 s and the top of the second hop one and a half hops later, so a
        // hop of 0.8 s is checked at 1.4 s and one of 0.9 s at 1.55 s.
        wait(0.2F + 1.5F * one.secondsPerHop);
        EXPECT_THAT(centreOf(sprite("bee.png")), isNear(one.topOfSecondHop, 8)) << one.bee;
    }
}

TEST_F(Bees, AHitBurstsTheBeeAndScoresOnceEvenForTwoFingers) {
    start();
    wait(1.5);
    const Point bee = centreOf(sprite("bee.png"));
    // Both fingers land in a single touch event on the same bee, so the second finds it already
    // hit.
    touch(TouchPhase::Began, {{1, bee}, {2, bee}});
    EXPECT_EQ(shownScore(*this), 1);
    EXPECT_FALSE(shows("bee.png"));
    EXPECT_THAT(centreOf(sprite("bee-blast.png")), isNear(bee));
    wait(0.3);
    EXPECT_FALSE(shows("bee-blast.png"));

    for (const int hits : {2, 3}) {
        // The comma taps first and then reads the score, so the wait ends with the hit that
        // reaches the number. The sound belongs to the third hit: 2 / 3 is 0 and 3 / 3 is 1.
        waitUntil([&] { return tapABee(*this), shownScore(*this) == hits; });
        EXPECT_EQ(timesPlayed("correctSound"), hits / 3);
    }
}

TEST_F(Bees, ABeeThatWasHitFliesAgainFromTheLeftOnItsNewPathAlone) {
    // The second 0 names the same bee for the launch at 3 s, after the tap at 2 s has hit it.
    start({0, 0, 1});
    wait(2);
    tap("bee.png");
    waitUntil([this] { return shows("bee.png"); });
    const Sprite& bee = sprite("bee.png");
    EXPECT_LT(centreOf(bee).x, 0);
    wait(0.9);
    EXPECT_THAT(centreOf(bee), isNear({242, 384}, 20));
    EXPECT_EQ(bee.opacity(), opaque);
}

TEST_F(Bees, AParkedBeeCannotBeHitUntilItFliesAgain) {
    // Bee 3 leaves at 3.8 s, the launch at 4 s parks it, and its last jump ends in the window.
    start({3, 35, 55, 65, 3});
    wait(1.5);
    // Bee 3 is the one in the air at 1.5 s. The reference keeps following it when others are
    // launched at 3 s and 4 s.
    const Sprite& bee = sprite("bee.png");
    wait(3.05);
    ASSERT_FALSE(canBeSeen(bee));
    // The parked bee must still lie inside the screen, or the tap below would prove nothing.
    ASSERT_GT(centreOf(bee).x, 0);
    tap(centreOf(bee));
    EXPECT_EQ(shownScore(*this), 0);

    // This is 7.35 s into the round, 1.35 s after the last die launched bee 3 again at 6 s.
    wait(2.8);
    EXPECT_TRUE(canBeSeen(bee));
    EXPECT_THAT(centreOf(bee), isNear({437, 516}, 20));
}

} // namespace
} // namespace pet
