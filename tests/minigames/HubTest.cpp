/*
 * Taps through the hub to check which cards are open, what a choice costs and what a finished
 * round brings. Most tests seed the store through enterHub and then read the outcome back from the
 * screen and the store. The last two play whole rounds: the coins and the unlock level that one
 * game saves decide what the next hub visit shows, so the games have to come in unlock order.
 */
#include "Classes/minigames/MiniGames.h"
#include "tests/minigames/BasketsPlay.h"
#include "tests/minigames/BeePlay.h"
#include "tests/minigames/CardPairsPlay.h"
#include "tests/minigames/CountingPlay.h"
#include "tests/minigames/DustBinPlay.h"
#include "tests/minigames/FruitPuzzlePlay.h"
#include "tests/minigames/HubPlay.h"
#include "tests/minigames/MusicalPlay.h"
#include "tests/minigames/OddCardPlay.h"

#include <climits>

namespace pet {
namespace {

class Hub : public GameTest {
public:
    /// With the cards at rest.
    void enterHub(int level, int smile = 50, int energy = 50) {
        enter(Screen::Hub, {{keys::unlockLevel, level},
                            {keys::firstRunDone, 1},
                            {keys::hourLastPlayed, 10},
                            {keys::currentPanda, 1},
                            {keys::smile(1), smile},
                            {keys::energy(1), energy}});
        wait(3.2);
    }
    // A locked card stays on the screen without being fully opaque, so the opaque ones are the
    // open ones.
    std::ptrdiff_t openCards() const {
        return std::ranges::count(sprites("minigames_"), opaque, &Node::opacity);
    }
    std::pair<int, int> meters() const { return {stored(keys::smile(1)), stored(keys::energy(1))}; }
};

TEST_F(Hub, TheCardsSnakeInAndTheFarthestLandsFirst) {
    enter(Screen::Hub);
    wait(2.45);
    EXPECT_THAT(centreOf(sprite(gameCard(5))), isNear({148, 309}));
    EXPECT_FALSE(shows(gameCard(1)));
    wait(0.7);
    EXPECT_THAT(centreOf(sprite(gameCard(1))), isNear({148, 509}));
    EXPECT_THAT(centreOf(sprite(gameCard(8))), isNear({870, 309}));
}

TEST_F(Hub, TheLevelOpensTheCardsAndALockedOneIsDeaf) {
    // A level opens one card more than its number, up to 8: level 6 gives 7. Both -1 and INT_MAX
    // open them all. Level 0 comes last because the tap below needs card 2 locked.
    for (const auto& [level, open] : {std::pair{-1, 8}, {INT_MAX, 8}, {7, 8}, {6, 7}, {0, 1}}) {
        enterHub(level);
        EXPECT_EQ(openCards(), open) << "at level " << level;
    }
    tap(gameCard(2));
    wait(3);
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_EQ(screenName(), "MiniGames");
}

TEST_F(Hub, EachCardOpensItsGame) {
    int number = 0;
    for (const char* game : {"FruitPuzzleMinigame", "MusicalMinigame", "DustRemoveMinigame",
                             "FlipCardMinigame", "FindCorrectNoMinigame", "AntMinigame",
                             "FindTheDifferenceMinigame", "BasketFruitMinigame"}) {
        // The level is one below the card's number, so each card is tapped while it is the last
        // one open.
        enter(Screen::Hub, {{keys::unlockLevel, number}});
        openMiniGame(*this, ++number);
        EXPECT_EQ(screenName(), game);
    }
}

TEST_F(Hub, AGameCostsEachMeterThatIsAboveZero) {
    enterHub(0, 1, 0);
    openMiniGame(*this, 1);
    // A meter above zero loses two points with no stop at 0, so 1 becomes -1, while a meter at 0
    // is left alone.
    EXPECT_EQ(meters(), std::pair(-1, 0));
}

TEST_F(Hub, TheFirstChoiceStandsAndIsChargedOnce) {
    enterHub(7);
    // Four taps in 0.8 s, while the hub is still leaving: neither the repeat, the other card nor
    // the close button may replace the first choice or charge for it again.
    for (const std::string& next : {gameCard(2), gameCard(2), gameCard(1), {"Minigame_Close"}}) {
        tap(next);
        wait(0.2);
    }
    waitForScreen("MusicalMinigame", 1.3);
    wait(2);
    EXPECT_EQ(screenName(), "MusicalMinigame");
    EXPECT_EQ(meters(), std::pair(48, 48));
}

TEST_F(Hub, LeavingCostsNothingEvenWithACardTapped) {
    for (const bool closesFirst : {true, false}) {
        enterHub(0);
        if (closesFirst)
            tap("Minigame_Close.png");
        tap(gameCard(1));
        if (!closesFirst)
            pressBack();
        wait(3);
        EXPECT_EQ(screenName(), sceneOf(Screen::CareRoom)->name());
        EXPECT_EQ(meters(), std::pair(50, 50));
    }
}

TEST_F(Hub, TheWordAndTheBalanceStayApartOnTheSign) {
    enter(Screen::Hub, {{keys::coins, INT_MAX}, {keys::isLanguageChosen, 1}, {keys::language, 4}});
    ASSERT_THAT(texts(), ElementsAre("Очки", "2147483647"));
    const Rect word = all<Label>()[0]->box();
    const Rect balance = all<Label>()[1]->box();
    EXPECT_GT(word.left(), 0);
    EXPECT_LT(word.right(), balance.left());
    EXPECT_LT(balance.right(), sprite("tricks-letter.png").size().width);
}

TEST_F(Hub, ACardsOwnCallbackGoesByTheLayoutOfTen) {
    enterHub(7);
    // Card 3 in this numbering leads to the game behind picture 2, so the two numbers must not be
    // mixed.
    the<MiniGames>().card(3)->activate();
    EXPECT_EQ(logLines.back(), "Oh 3 item is selected");
    waitForScreen("MusicalMinigame", 1.9);
}

TEST_F(Hub, ANewPlayerEarnsCoinsAndUnlocksTheThirdGame) {
    enter(Screen::Hub, {{keys::coins, 20}});
    openMiniGame(*this, 1);
    playFruitPuzzle(*this);
    const int fitted = scoreOnBoard(*this);
    EXPECT_GT(fitted, 35);
    leaveToHub(*this);
    EXPECT_THAT(texts(), ElementsAre("Score", std::to_string(20 + fitted)));

    openMiniGame(*this, 2);
    playMusicalGame(*this);
    leaveToHub(*this);
    wait(3);
    EXPECT_EQ(openCards(), 3);
    EXPECT_EQ(stored(keys::coins), 20 + fitted + 8);
}

TEST_F(Hub, TheUnlockChainRunsOnToTheEighthGame) {
    enterHub(2);
    int number = 3;
    int earned = 0;
    // Level 2 opens three cards, so game 3 is the newest, and each finished round must open one
    // more before the next card is tapped.
    for (const auto playWell :
         {playDustBin, playCardPairs, playCounting, playBees, playOddCard, playBaskets}) {
        ASSERT_EQ(openCards(), number);
        openMiniGame(*this, number++);
        playWell(*this);
        EXPECT_GT(scoreOnBoard(*this), 5);
        // The score has to be read before the board is left. No coins are seeded, so the stored
        // balance must equal this running sum.
        earned += scoreOnBoard(*this);
        leaveToHub(*this);
        wait(3.2);
        EXPECT_EQ(stored(keys::coins), earned);
    }
}

} // namespace
} // namespace pet
