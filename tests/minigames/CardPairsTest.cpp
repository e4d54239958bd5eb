/*
 * Plays the card pairs against a deal that is fixed by dice, so that each column holds a pair.
 * Tests tap upper and lower cards to match or miss at will, then check what lies face up, what was
 * heard and what was paid. Several of them leave the last card pressed, because a pair is judged
 * when the finger goes up and not when it goes down.
 */
#include "tests/minigames/CardPairsPlay.h"

namespace pet {
namespace {

class CardPairs : public GameTest {
public:
    /// The two cards of each pair lie one above the other.
    void dealInColumns() {
        // The dice are queued before the screen is entered, so that they are there for the deal.
        roll({0, 1, 2, 3, 4, 5, 0, 2, 4, 6, 8, 10, 1, 3, 5, 7, 9, 11});
        enter(Screen::CardPairs, {{keys::coins, 10}});
        wait(2);
        // The sound of the opening is dropped, so a test can list the sounds from the first flip
        // on.
        forgetSounds();
    }
    static Point upper(int column) { return {115 + 162.0F * static_cast<float>(column), 448}; }
    static Point lower(int column) { return {upper(column).x, 258}; }

    // Matches five of the six pairs and leaves the finger on the twelfth card, one release short
    // of winning.
    void holdTheLastCard() {
        for (int column = 0; column < 5; ++column) {
            tap(upper(column));
            tap(lower(column));
            waitForTheNextTry(*this);
        }
        tap(upper(5));
        press(lower(5));
    }
    std::size_t faceUp() const { return sprites("fruitcard").size(); }
};

TEST_F(CardPairs, AGoodMemoryWinsEarlyAndIsPaidOnce) {
    enter(Screen::CardPairs, {{keys::coins, 10}});
    EXPECT_THAT(sounds(), ElementsAre("diffrent_first.mp3"));
    playCardPairs(*this);
    EXPECT_EQ(faceUp(), 12U);
    EXPECT_EQ(sounds().back(), "OTHER  BUTTON.mp3");
    EXPECT_FALSE(shows("play_pause.png"));
    EXPECT_EQ(stored(keys::unlockLevel), 4);

    const std::string time = shownTime(*this);
    // A further minute must neither move the stopped clock nor pay again: 10 coins and 6 pairs
    // make 16.
    wait(60);
    EXPECT_THAT(texts(), ElementsAre("6", time, "Score", "6"));
    replay(*this);
    EXPECT_EQ(screenName(), "FlipCardMinigame");
    EXPECT_EQ(stored(keys::coins), 16);
}

TEST_F(CardPairs, AWrongPairIsShownForAMomentWhileNoOtherCardTurns) {
    dealInColumns();
    for (int tries = 1; tries <= 2; ++tries) {
        tap(upper(0));
        tap(upper(1));
        wait(1.1);
        EXPECT_EQ(faceUp(), 2U);
        wait(0.3);
        // At 1.4 s the wrong pair is on its way back, and this tap must be ignored. Two flip
        // sounds for each try show that the third card did not turn.
        tap(upper(2));
        wait(0.1);
        EXPECT_EQ(faceUp(), 0U);
        EXPECT_EQ(timesPlayed("flipCard.mp3"), 2 * tries);
        EXPECT_EQ(timesPlayed("incorrectSound"), tries);
    }
    runOutTheMinute(*this);
    EXPECT_EQ(sprites("MiniGame6card.png").size(), 12U);
    EXPECT_EQ(stored(keys::coins), 10);
    EXPECT_EQ(stored(keys::unlockLevel), 4);
}

TEST_F(CardPairs, OnlyAFaceDownCardCanBePicked) {
    dealInColumns();
    // The second tap hits a card that is already open, and x = 196 falls in the gap between the
    // columns at 115 and 277. Neither uses up the try, so the last tap completes the pair.
    for (const Point at : {upper(0), upper(0), Point{196, 448}, lower(0)})
        tap(at);
    EXPECT_EQ(emitters("MagicFruitParticles.plist"), 2);
    waitForTheNextTry(*this);
    // A matched card stays out of play, so this tap adds no flip to the list below.
    tap(upper(0));
    EXPECT_THAT(sounds(), ElementsAre("flipCard.mp3", "flipCard.mp3", "win sparitcle.mp3",
                                      HasSubstr("correctSound")));
    EXPECT_EQ(shownScore(*this), 1);
}

TEST_F(CardPairs, ACancelledTouchCountsAsARelease) {
    dealInColumns();
    tap(upper(0));
    press(lower(0));
    EXPECT_EQ(shownScore(*this), 0);
    cancel(lower(0));
    EXPECT_EQ(shownScore(*this), 1);
    waitForTheNextTry(*this);
    EXPECT_EQ(turnCard(*this, upper(3)), "fruitcard4.png");
}

TEST_F(CardPairs, NoTryIsJudgedAfterTheMinute) {
    dealInColumns();
    holdTheLastCard();
    runOutTheMinute(*this);
    // The sixth pair is complete under the finger, but the lift comes after the end, so the round
    // stays at 5 points and 15 coins.
    lift(lower(5));
    EXPECT_EQ(shownScore(*this), 5);
    EXPECT_EQ(stored(keys::coins), 15);
}

TEST_F(CardPairs, PausingWithTheLastCardHeldWinsTheRound) {
    dealInColumns();
    holdTheLastCard();
    // The pause cancels the held touch, which counts as its release. The sixth pair is judged and
    // the round is won, so the board offers no button to play on.
    pauseGame(*this);
    EXPECT_EQ(faceUp(), 12U);
    EXPECT_FALSE(shows("play_pause.png"));
    EXPECT_EQ(stored(keys::coins), 16);
}

} // namespace
} // namespace pet
