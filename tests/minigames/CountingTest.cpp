/*
 * Plays the counting game, in which the number of fruits on the screen has to be picked from four
 * boards. The fixture fixes the first deal with two dice, one for the kind of fruit and one for
 * the count, and the tests answer it rightly or wrongly. The kind also decides which board is
 * right, so a test can choose a board by its index.
 */
#include "Classes/minigames/FindCorrectNoMinigame.h"
#include "tests/minigames/CountingPlay.h"

namespace pet {
namespace {

class Counting : public GameTest {
public:
    // The second die counts up from the smallest deal, so a count of 2 needs a 0 and a count of 9
    // a 7. A count below 2 would wrap round, as the type is unsigned.
    void dealFirst(unsigned kind, unsigned count) {
        enter(Screen::Counting);
        roll({kind, count - 2});
        wait(1);
    }
    Point board(int index) const { return centreOf(*sprites("number.png").at(index)); }
};

TEST_F(Counting, AMinuteOfRightAnswersPaysAndUnlocksTheBees) {
    enter(Screen::Counting, {{keys::coins, 20}, {keys::unlockLevel, 4}});
    EXPECT_EQ(sounds().back(), "Number_first.mp3");
    playCounting(*this);
    const int score = shownScore(*this);
    EXPECT_NEAR(score, 49, 1) << "one answer in 1.2 s";
    EXPECT_EQ(timesPlayed("Number_Right_"), score);
    // The coins are already paid when the result board is up, and the replay below must not add
    // them again.
    EXPECT_EQ(stored(keys::coins), 20 + score);
    EXPECT_EQ(stored(keys::unlockLevel), 5);

    replay(*this);
    EXPECT_EQ(screenName(), "FindCorrectNoMinigame");
    EXPECT_EQ(stored(keys::coins), 20 + score);
}

TEST_F(Counting, EveryDealOffersItsCountAmongFourDifferentNumbers) {
    // Kind and count, with the numbers that the boards then show from the left.
    const std::map<std::pair<int, int>, std::vector<int>> samples{
        {{0, 2}, {2, 4, 3, 5}}, {{3, 9}, {8, 6, 7, 9}}, {{9, 5}, {7, 5, 3, 6}},
        {{5, 5}, {7, 5, 4, 6}}, {{6, 3}, {5, 6, 3, 2}}, {{8, 8}, {8, 6, 5, 9}}};
    for (int kind = 0; kind < 10; ++kind) {
        for (int count = 2; count <= 9; ++count) {
            SCOPED_TRACE(format("%d of kind %d", count, kind));
            dealFirst(kind, count);
            // The pictures are numbered from 1, so kind 0 is shown by minigame7Fruit_1.png.
            EXPECT_EQ(std::ssize(sprites(format("minigame7Fruit_%d.png", kind + 1))), count);
            const std::vector<int> numbers = offeredNumbers(*this);
            // The right board moves with the kind: for kind 6 it is 6 % 4 = 2, the third from the
            // left.
            EXPECT_EQ(numbers.at(kind % 4), count);
            EXPECT_EQ(std::set(numbers.begin(), numbers.end()).size(), 4U);
            EXPECT_THAT(numbers, testing::Each(testing::AllOf(testing::Ge(2), testing::Le(9))));
            if (samples.contains({kind, count})) {
                EXPECT_EQ(numbers, samples.at({kind, count}));
            }
        }
    }
}

TEST_F(Counting, AMistakeIsShownScoresNothingAndLeadsToANewDeal) {
    dealFirst(2, 9);
    // With kind 2 the right board is number 2, so board 0 is a mistake. The cross goes there and
    // the tick to the board that was right.
    tap(board(0));
    EXPECT_THAT(centreOf(sprite("cancel.png")), isNear({206, 212}));
    EXPECT_THAT(centreOf(sprite("right.png")), isNear({686, 212}));
    // The deal is used up by the mistake, so even the right board earns nothing now. The score of
    // 0 at the end covers this tap too.
    tap(board(2));

    // Kind 7 and the smallest count, so two fruits of picture 8 follow.
    roll({7, 0});
    wait(1);
    EXPECT_FALSE(shows("cancel.png") || shows("right.png"));
    EXPECT_EQ(fruitsToCount(*this), 2);
    EXPECT_THAT(centreOf(sprite("minigame7Fruit_8.png")), isNear({461, 476}));

    playToTheEnd(*this, [&] { answerCount(*this, false); });
    EXPECT_GT(timesPlayed("Number_Wrong_"), 40);
    EXPECT_EQ(shownScore(*this), 0);
    EXPECT_EQ(stored(keys::coins), 0);
    EXPECT_EQ(stored(keys::unlockLevel), 5);
}

TEST_F(Counting, TapsCountFromTheFirstDealOnAndThatDealScoresOnce) {
    enter(Screen::Counting);
    wait(0.5);
    // The boards are already there before the first fruits, but a tap on them must do nothing.
    tap(board(0));
    EXPECT_EQ(timesPlayed("button tap.mp3"), 0);

    waitUntil([&] { return fruitsToCount(*this) > 0; });
    for (int taps = 0; taps < 30; ++taps) {
        // The same right board is tapped again and again while its deal is still shown.
        answerCount(*this);
        ASSERT_EQ(shownScore(*this), 1);
    }
}

TEST_F(Counting, ThePauseHoldsTheNextDeal) {
    dealFirst(0, 9);
    answerCount(*this);
    // Queued after the answer and before the pause, for the deal that is now due. Nine fruits must
    // stay through the pause, and two replace them soon after play goes on.
    roll({1, 0});
    pauseGame(*this);
    EXPECT_EQ(fruitsToCount(*this), 9);
    playOn(*this);
    wait(0.7);
    EXPECT_EQ(fruitsToCount(*this), 2);
}

TEST_F(Counting, TheFruitsCanFlyOutFromAnotherPlace) {
    enter(Screen::Counting);
    // The die is meant for the direct call below, so it is queued by hand and not through
    // dealFirst.
    roll({5});
    the<FindCorrectNoMinigame>().RandmFruitPos();
    // Stops at the first sight of the fruits, to catch the place they come from.
    waitUntil([&] { return fruitsToCount(*this) > 0; });
    EXPECT_THAT(centreOf(sprite("minigame7Fruit_")), isNear({874, 441}));
}

} // namespace
} // namespace pet
