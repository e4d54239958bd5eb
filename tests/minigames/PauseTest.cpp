/*
 * Runs one test over eight games to show that a pause stops everything and changes nothing
 * afterwards. The same seeded round is played twice, once straight through and once with a long
 * pause, and snapshots from view are compared at equal playing times. The comparison holds only if
 * both rounds get the same seed, the same waits and the same number of frames.
 */
#include "tests/minigames/FramePlay.h"

namespace pet {
namespace {

struct Game {
    const char* name;
    Screen screen;
    /// A swipe from here sets something going.
    Point target;
};

// GoogleTest finds this by its name and the argument's namespace. PrintToStringParamName turns the
// output into the test's name, so a game's name may hold only letters, digits and underscores.
void PrintTo(const Game& game, std::ostream* out) {
    *out << game.name;
}

class EveryGame : public GameTest, public testing::WithParamInterface<Game> {
public:
    /// The same round each time, up to a moment just after a move.
    void playIntoTheRound() {
        // Seeded before the screen opens, so that the round's first draws repeat too.
        dice.seed(1);
        enter(GetParam().screen);
        wait(12.3);
        drag(GetParam().target, GetParam().target + Point{20, 0}, 2);
    }

    /// Everything that can be seen, and how.
    std::vector<std::string> view() const {
        std::vector<std::string> lines = texts();
        for (const Sprite* one : sprites("")) {
            const Rect box = one->box();
            lines.push_back(format("%s at %.1f %.1f, %.1f wide, opacity %d",
                                   one->picture().file.c_str(), box.left(), box.bottom(),
                                   box.size.width, one->opacity()));
        }
        for (const Particles* burst : all<Particles>())
            lines.push_back(burst->file());
        return lines;
    }
};

TEST_P(EveryGame, StandsStillBehindThePauseBoardAndGoesOnAsIfNeverPaused) {
    playIntoTheRound();
    // The tap on the pause button and the one on the play button each let a frame pass.
    wait(2 * frame + 0.1F);
    const std::vector<std::string> soon = view();
    wait(5);
    const std::vector<std::string> later = view();
    // If nothing moved in these 5 s, the comparisons below would prove nothing.
    ASSERT_NE(soon, later);

    playIntoTheRound();
    pauseGame(*this);
    const std::vector<std::string> held = view();
    forgetSounds();
    tap(GetParam().target);
    // Longer than a one-minute round, so a clock that ran on behind the board would show.
    wait(62);
    EXPECT_EQ(view(), held);
    EXPECT_THAT(sounds(), IsEmpty());

    playOn(*this);
    // With one frame each for the pause and play taps, this is the same playing time as at the
    // first snapshot.
    wait(0.1);
    EXPECT_EQ(view(), soon);
    wait(5);
    EXPECT_EQ(view(), later);

    pauseGame(*this);
    pressBack();
    waitForScreen("MiniGames", 1.1);
}

INSTANTIATE_TEST_SUITE_P(MiniGames, EveryGame,
                         testing::Values(Game{"FruitPuzzle", Screen::FruitPuzzle, {800, 330}},
                                         Game{"Musical", Screen::Musical, {214, 490}},
                                         Game{"DustBin", Screen::DustBin, {100, 270}},
                                         Game{"CardPairs", Screen::CardPairs, {115, 448}},
                                         Game{"Counting", Screen::Counting, {155, 154}},
                                         Game{"Bees", Screen::Bees, {200, 200}},
                                         Game{"OddCard", Screen::OddCard, {356, 240}},
                                         Game{"FruitBaskets", Screen::FruitBaskets, {533, 140}}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace pet
