/*
 * Whole rounds of the fruit basket game are played through swipes, and the tests check the score,
 * the sounds, the baskets and the saved values. `start` fixes the layout, so the first fruits go
 * to known sides. `throwAndWait` swipes the fruit in the ring and waits for the next one to
 * arrive. Coins are saved only when the player leaves, so the tests look at them before and after
 * leaving.
 */
#include "tests/minigames/BasketsPlay.h"

namespace pet {
namespace {

constexpr Point ring{533, 140};

class Baskets : public GameTest {
public:
    /// In the first layout the first fruit goes to the left, and the second to the right.
    void start(unsigned layout = 0) {
        enter(Screen::FruitBaskets, {{keys::coins, 20}, {keys::unlockLevel, 7}});
        roll({layout});
        wait(0.4);
    }
    void throwAndWait() {
        swipeFruit(*this);
        wait(0.65);
    }
};

TEST_F(Baskets, AMinuteOfRightSwipesPaysOnLeaving) {
    start();
    playBaskets(*this);
    const int score = shownScore(*this);
    EXPECT_NEAR(score, 95, 5) << "one fruit in 0.6 s";
    EXPECT_EQ(timesPlayed("Apple put in bag part.mp3"), score);
    // The result board is up, but the score has not been paid yet; `replay` leaves the board and
    // pays it.
    EXPECT_EQ(stored(keys::coins), 20);

    replay(*this);
    EXPECT_EQ(screenName(), "BasketFruitMinigame");
    EXPECT_EQ(stored(keys::coins), 20 + score);
    EXPECT_EQ(stored(keys::unlockLevel), 7);
}

TEST_F(Baskets, InEveryLayoutTheBasketsComeOneByOneAndEveryFruitHasOne) {
    for (unsigned layout = 0; layout < 6; ++layout) {
        SCOPED_TRACE(layout);
        start(layout);
        std::set<std::string> kinds;
        // After 14 throws about 0.4 + 9.8 = 10.2 s have passed, just short of the third basket.
        // After 21 it is about 15.1 s, just short of the fourth.
        for (int thrown = 0; thrown < 70; ++thrown) {
            // A throw takes 0.7 s, and the baskets come at 10.3 and 15.3 s.
            ASSERT_EQ(std::ssize(sprites("fruitBasket")), 2 + (thrown > 14) + (thrown > 21));
            for (const Sprite* fruit : sprites("BasketFruit"))
                kinds.insert(basketFor(*this, *fruit).picture().file);
            throwAndWait();
        }
        EXPECT_EQ(shownScore(*this), 70);
        EXPECT_EQ(kinds.size(), 4U);
    }
}

TEST_F(Baskets, AWrongSwipeIsCrossedOutAndScoldedOnceInTwoSeconds) {
    start();
    const Sprite* fruit = fruitInRing(*this);
    // The first fruit belongs to the left, so right, up and slantwise are all wrong. The swipes
    // come about a second apart: the second is crossed out without a scolding, and the third is
    // scolded again.
    for (const auto& [towards, scoldings] :
         {std::pair{Point{40, 0}, 1}, {{0, 40}, 1}, {{40, 40}, 2}}) {
        drag(ring, ring + towards, 2);
        EXPECT_THAT(centreOf(sprite("cancel.png")), isNear(ring));
        wait(1);
        EXPECT_EQ(timesPlayed("wrong_basket.mp3"), scoldings);
        EXPECT_FALSE(shows("cancel.png"));
    }
    playToTheEnd(*this, [&] { swipeFruit(*this, false); });
    // A wrong swipe does not use up the fruit, so the same one still lies in the ring after a
    // whole minute.
    EXPECT_EQ(fruitInRing(*this), fruit);
    leaveToHub(*this);
    EXPECT_EQ(stored(keys::coins), 20);
}

TEST_F(Baskets, TheEndSavesTheLevelThatTheOtherGamesReachedButNeverLowersIt) {
    for (const auto& [reached, saved, after] : {std::tuple{7, 6, 7}, {5, 7, 7}}) {
        globals.miniLevelNo = reached;
        start();
        // `start` itself stores a level of 7, so the case's own value must be put in after it.
        put({{keys::unlockLevel, saved}});
        runOutTheMinute(*this);
        EXPECT_EQ(stored(keys::unlockLevel), after);
        EXPECT_EQ(globals.miniLevelNo, reached);
    }
}

TEST_F(Baskets, ACrossShowsInFullWhileTheLastOneIsStillFading) {
    start();
    swipeFruit(*this, false);
    wait(0.3);
    ASSERT_LT(sprite("cancel.png").opacity(), opaque);
    swipeFruit(*this, false);
    wait(0.1);
    // The second cross must not take over the faded opacity of the first.
    EXPECT_EQ(sprite("cancel.png").opacity(), opaque);
}

TEST_F(Baskets, OnlyAMoveWithinTheFruitAfterTouchingItIsJudged) {
    start();
    // This drag crosses the fruit but starts beside it, so it makes no sound and is not judged.
    drag(ring + Point{150, 0}, ring - Point{150, 0});
    press(ring);
    // Pressing the fruit sounds, but this move ends outside it and is not judged. The finger stays
    // down, so coming back to the left of the middle then counts as a right swipe.
    slide(ring + Point{200, 0});
    EXPECT_THAT(sounds(), ElementsAre("button tapBasket.mp3"));
    slide(ring - Point{10, 0});
    EXPECT_EQ(sounds().back(), "Apple put in bag part.mp3");
}

TEST_F(Baskets, AThrowIsPraisedOnEveryThirdMove) {
    start();
    // The third and the sixth throw are praised.
    for (const int praises : {0, 0, 1, 1, 1, 2}) {
        throwAndWait();
        EXPECT_EQ(timesPlayed("correctSound"), praises);
    }
}

TEST_F(Baskets, AFlyingFruitTakesNoSwipeAndComesRoundAgain) {
    start();
    const Sprite* fruit = fruitInRing(*this);
    swipeFruit(*this);
    wait(0.25);
    // The fruit has left the ring and is still in the air, so a second swipe on it must not count
    // as another throw.
    drag(centreOf(*fruit), centreOf(*fruit) - Point{10, 0}, 1);
    EXPECT_EQ(timesPlayed("Apple put in bag part.mp3"), 1);
    wait(0.4);

    // Five more throws make six, after which the first sprite is back in the ring with the size
    // and opacity it lost on its flight.
    for (int thrown = 1; thrown < 6; ++thrown)
        throwAndWait();
    EXPECT_EQ(shownScore(*this), 6);
    EXPECT_EQ(fruitInRing(*this), fruit);
    EXPECT_EQ(fruit->scale(), Scale(0.6));
    EXPECT_EQ(fruit->opacity(), opaque);
}

TEST_F(Baskets, AFruitSwipedOnItsWayDownStillLandsInItsBasket) {
    start();
    swipeFruit(*this);
    waitUntil([&] { return shownScore(*this) == 1; });
    // The second fruit is still 120 above the ring and belongs to the right. It must go on to its
    // basket and not be pulled back by the rest of its fall.
    drag({533, 260}, {553, 260}, 1);
    wait(0.35);
    EXPECT_THAT(sprites("BasketFruit2.png"),
                Contains(testing::ResultOf([](const Sprite* fruit) { return centreOf(*fruit); },
                                           isNear({800, 205}))));
}

TEST_F(Baskets, ThePauseHoldsAFlightAndLeavingEarlyPaysTheScoreSoFar) {
    start();
    swipeFruit(*this);
    pauseGame(*this);
    // Running time would bring the flight to its end and two more baskets. The score of 0 here and
    // the two baskets after playing on show that both clocks stood still.
    wait(15);
    EXPECT_EQ(shownScore(*this), 0);
    playOn(*this);
    wait(0.6);
    EXPECT_EQ(sprites("fruitBasket").size(), 2U);

    pauseGame(*this);
    leaveToHub(*this);
    // One throw landed after the pause, so leaving pays 20 + 1.
    EXPECT_EQ(stored(keys::coins), 21);
}

} // namespace
} // namespace pet
