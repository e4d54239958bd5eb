/*
 * Plays the fruit puzzle, where one fruit fits the shadow in the bowl and the others are refused.
 * One die picks the puzzle and with it the shadow and the number of wrong fruits, so the tests
 * know where each fruit lies. They carry fruits with one or more fingers and check that a fit
 * scores once, a wrong fruit is crossed and a fruit that is let go returns home.
 */
#include "tests/minigames/FruitPuzzlePlay.h"

#include <cmath>

namespace pet {
namespace {

constexpr Point bowl{517, 333};
constexpr Point sky{700, 600};
// Of puzzle 10
constexpr Point rightFruit{161, 331};
constexpr Point wrongFruit{819, 430};
constexpr Point otherWrongFruit{777, 231};

class FruitPuzzleGame : public GameTest {
public:
    // Puzzle 10 has shadow 1 and two wrong fruits, whose homes are the constants above.
    void deal(std::uint32_t puzzle = 10) {
        enter(Screen::FruitPuzzle);
        roll({puzzle});
        wait(1.4);
        forgetSounds();
    }
    /// Keeps the finger down.
    void carry(Point from, Point to, int finger = 0) {
        press(from, finger);
        slide(to, finger);
    }
};

TEST_F(FruitPuzzleGame, InEveryPuzzleTheWrongFruitsAreCrossedAndTheRightOneFitsNearItsShadow) {
    for (std::uint32_t puzzle = 0; puzzle < 30; ++puzzle) {
        SCOPED_TRACE(puzzle);
        deal(puzzle);
        // The last digit gives the shadow and the tens give the wrong fruits: puzzle 23 has shadow
        // 4 and 23 / 10 + 1 = 3 of them.
        const Sprite& shadow = sprite(format("fruitShadow%u.png", puzzle % 10 + 1));
        const Sprite& right = fruitCasting(*this, shadow);
        for (const Sprite* fruit : sprites("fruit")) {
            // The search for "fruit" finds the shadow too, as its file name starts the same way.
            if (fruit == &shadow || fruit == &right)
                continue;
            const Point home = centreOf(*fruit);
            // Even a drop right in the bowl must send a wrong fruit home, with a cross on its
            // place.
            drag(home, bowl, 2);
            wait(0.4);
            EXPECT_THAT(centreOf(*fruit), isNear(home));
            EXPECT_THAT(sprites("cancel.png"),
                        Contains(testing::Property(&Node::position, isNear(home))));
        }
        EXPECT_EQ(sprites("cancel.png").size(), puzzle / 10 + 1);
        EXPECT_EQ(shownScore(*this), 0);

        // What fits is a box, so all within these corners does. The wiggle only widens the
        // fruit's box, so it is tried upright.
        for (const Point offset : {Point{30, 30}, {-30, -30}}) {
            const int before = shownScore(*this);
            waitUntil([&] { return std::abs(right.rotation()) < 0.2F; }, 2);
            drag(centreOf(right), centreOf(shadow) + offset, 1);
            EXPECT_EQ(shownScore(*this), before + 1);
            // Deals the same puzzle again, so the second corner is tried with the same fruit and
            // shadow.
            roll({puzzle});
            wait(1.2);
            EXPECT_FALSE(shows("cancel.png"));
        }
    }
}

TEST_F(FruitPuzzleGame, AFittedFruitIsTickedAndNothingMovesUntilTheNextPuzzle) {
    deal();
    drag(rightFruit, bowl);
    // The puzzle is solved, so this fruit must not move. A refusal would add its sound to the two
    // expected below.
    drag(wrongFruit, sky);
    wait(0.4);
    EXPECT_THAT(sounds(), ElementsAre("fruit tap.mp3", HasSubstr("correctSound")));
    EXPECT_TRUE(shows("HiddenFruit1.png") && shows("right.png") && !shows("fruit1.png"));
    roll({1});
    wait(0.6);
    EXPECT_FALSE(shows("HiddenFruit") || shows("right.png"));
    // The shadow, its fruit and the single wrong fruit of puzzle 1.
    EXPECT_EQ(sprites("fruit").size(), 3U);
    EXPECT_TRUE(shows("fruitShadow2.png") && shows("fruit2.png") && shows("fruit5.png"));
    EXPECT_EQ(sprite("fruit2.png").tag(), 51);
    EXPECT_EQ(sprite("fruit5.png").tag(), 50);
}

TEST_F(FruitPuzzleGame, TheRightFruitLetGoElsewhereSpinsHomeAndStaysInPlay) {
    deal();
    drag(rightFruit, {161, 600});
    wait(0.4);
    // The right fruit is not refused when it misses: no sound is played, and it can be dragged
    // again.
    EXPECT_THAT(sounds(), IsEmpty());
    drag(rightFruit, bowl);
    EXPECT_EQ(shownScore(*this), 1);
}

TEST_F(FruitPuzzleGame, RefusedFruitsShareOneSoundAndStayPut) {
    deal();
    drag(wrongFruit, sky, 1);
    // Follows at once, while the sound of the first refusal still counts for both.
    drag(otherWrongFruit, sky, 1);
    wait(0.4);
    EXPECT_EQ(timesPlayed("fruits_wrong_"), 1);
    // The blockers are gone after a pause.
    pauseGame(*this);
    playOn(*this);
    carry(wrongFruit, sky);
    // A refused fruit stays out of play after the pause as well, so it does not follow the finger.
    EXPECT_THAT(centreOf(sprite("fruit7.png")), isNear(wrongFruit));
}

TEST_F(FruitPuzzleGame, AFittedFruitScoresOnceHoweverTheDragEnds) {
    // Each ending takes the fruit from finger 1 over the bowl before that finger is lifted, while
    // finger 0 rests on the sky. The lift that follows must not score a second time.
    const std::map<std::string, std::function<void()>> endings{
        {"cancelled", [&] { cancel(bowl, 1); }},
        {"a further finger", [&] { press(sky, 2); }},
        {"a resting finger lifts", [&] { lift(sky); }},
        {"paused", [&] { pauseGame(*this), playOn(*this); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        deal();
        press(sky);
        carry(rightFruit, bowl, 1);
        end();
        lift(bowl, 1);
        wait(1.2);
        EXPECT_EQ(shownScore(*this), 1);
        // The next puzzle has opened, so the odd ending has not blocked the round.
        EXPECT_NE(openShadow(*this), nullptr);
    }
}

TEST_F(FruitPuzzleGame, APauseSendsACarriedFruitHomeUnrefused) {
    deal();
    carry(wrongFruit, sky);
    pauseGame(*this);
    playOn(*this);
    wait(0.4);
    // The pause has already taken the fruit from this finger, so its lift is no drop. The fruit is
    // at home and keeps its full opacity, as it was not refused.
    lift(sky);
    EXPECT_THAT(centreOf(sprite("fruit7.png")), isNear(wrongFruit));
    EXPECT_EQ(sprite("fruit7.png").opacity(), opaque);
}

} // namespace
} // namespace pet
