/*
 * Plays the game in one sitting from an empty store, then restarts it and checks that what was
 * reached is still there. Once the title is left, each stage starts and ends on the home screen,
 * so one can follow another. The stages share the stored coins, unlock level and fruit stock, and
 * later expectations build on what earlier stages left, so their order matters.
 */
#include "tests/care_room/CareRoomPlay.h"
#include "tests/minigames/BasketsPlay.h"
#include "tests/minigames/BeePlay.h"
#include "tests/minigames/CardPairsPlay.h"
#include "tests/minigames/CountingPlay.h"
#include "tests/minigames/DustBinPlay.h"
#include "tests/minigames/FruitPuzzlePlay.h"
#include "tests/minigames/HubPlay.h"
#include "tests/minigames/MusicalPlay.h"
#include "tests/minigames/OddCardPlay.h"
#include "tests/tricks/TrickSchool.h"

namespace pet {
namespace {

constexpr int banana = 3;
constexpr int bananaPrice = 120;

class Journey : public GameTest {
public:
    void follow(const std::string& picture, const std::string& toScreen) {
        tap(picture);
        waitForScreen(toScreen);
        wait(0.5);
    }

    void pressPlay() {
        wait(5);
        // Checked again after the restart, where a German title shows that the chosen language was
        // kept.
        EXPECT_TRUE(shows("Title_German.png"));
        follow("play.png", "HomeScreen");
    }

    /// Smile, then energy, as the bars show them.
    std::pair<float, float> meters() const {
        return {all<ProgressBar>().at(0)->percentage(), all<ProgressBar>().at(1)->percentage()};
    }

    void careForThePanda() {
        EXPECT_EQ(meters(), std::pair(55.0F, 55.0F));
        strokePanda(*this);
        strokePanda(*this);
        // Two strokes together move each bar by one: smile from 55 to 56, energy from 55 to 54.
        EXPECT_EQ(meters(), std::pair(56.0F, 54.0F));

        toggleShelf(*this);
        feed(*this, banana);
        EXPECT_EQ(stored(keys::fruitStock(banana)), 0);
        toggleShelf(*this);

        washPanda(*this);
        EXPECT_FALSE(shows("dust.png"));
        wait(3);

        // Read after the wash, so that only the sleep lies between the two readings.
        const float tired = meters().second;
        tap("Lamp1.png");
        wait(12);
        EXPECT_GT(timesPlayed("snoring.mp3"), 0);
        tap("Lamp2.png");
        wait(3);
        EXPECT_GT(meters().second, tired);

        tap("radio.png");
        wait(8);
        EXPECT_GT(timesPlayed("music "), 0);
    }

    void winTheTricks() {
        follow("trick-button.png", "Tricks");
        for (int trick = 1; trick <= 8; ++trick)
            winTrick(*this, trick);
        follow("tricksCloseBtn.png", "HomeScreen");
    }

    void finishTheGames() {
        // Ordered by card number: players[0] plays card 1 and players[7] plays card 8.
        const std::array<std::function<void(GameTest&)>, 8> players{
            playFruitPuzzle, playMusicalGame, playDustBin, playCardPairs,
            playCounting,    playBees,        playOddCard, playBaskets};
        follow("mini-games-button.png", "MiniGames");
        for (int game = 1; game <= 8; ++game) {
            SCOPED_TRACE(gameCard(game));
            // Each finished game raises the level by one, so it is 0 before game 1 and 7 before
            // game 8.
            EXPECT_EQ(stored(keys::unlockLevel), game - 1);
            const int coins = stored(keys::coins);
            openMiniGame(*this, game);
            players[game - 1](*this);
            // Read while the board is still up, before the return to the hub.
            const int score = scoreOnBoard(*this);
            leaveToHub(*this);
            EXPECT_GT(score, 0);
            EXPECT_EQ(stored(keys::coins), coins + score);
        }
        follow("Minigame_Close.png", "HomeScreen");
    }
};

TEST_F(Journey, FromAnEmptyStoreThroughEverythingAndAllIsKept) {
    wait(5);
    tap("multilanguage.png");
    tap("Language_2.png");
    pressPlay();
    careForThePanda();
    winTheTricks();
    finishTheGames();

    // Noted before the purchase: had 500 been earned, the hub would have to show 380 after the
    // restart.
    const int earned = stored(keys::coins);
    toggleShelf(*this);
    buyFruit(*this, banana);
    wait(10);
    const auto metersBefore = meters();

    restart();
    pressPlay();
    EXPECT_EQ(meters(), metersBefore);
    EXPECT_EQ(stored(keys::fruitStock(banana)), 1);
    follow("mini-games-button.png", "MiniGames");
    wait(3);
    EXPECT_THAT(texts(), Contains(std::to_string(earned - bananaPrice)));
    EXPECT_EQ(sprite(gameCard(8)).opacity(), opaque);
}

} // namespace
} // namespace pet
