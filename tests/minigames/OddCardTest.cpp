/*
 * Plays the odd-card game with right and wrong answers and checks the score, the size of the
 * table, the marks and the pay. SetUp waits until the first cards lie still, and
 * answerAndWaitForCards carries a test from one deal to the next. A deal takes one answer, so a
 * test that taps again before the new cards are down gets no second one.
 */
#include "tests/minigames/OddCardPlay.h"

namespace pet {
namespace {

class OddCard : public GameTest {
public:
    void SetUp() override {
        enter(Screen::OddCard, {{keys::coins, 20}, {keys::unlockLevel, 6}});
        wait(0.5);
    }
    void answerAndWaitForCards(bool isRight) {
        pickCard(*this, isRight);
        // An answer and the next deal take about 1.3 s, so the new cards lie still after this
        // wait.
        wait(1.4);
    }
    int cardCount() const { return static_cast<int>(sprites("Minigame9CARD.png").size()); }
};

TEST_F(OddCard, AMinuteOfRightAnswersPaysAndUnlocksTheBaskets) {
    EXPECT_EQ(sounds().back(), "oddin.mp3");
    playOddCard(*this);
    const int score = shownScore(*this);
    // 60 / 1.3 is about 46, so the tolerance of one accepts 44 to 46.
    EXPECT_NEAR(score, 45, 1) << "one answer in 1.3 s";
    EXPECT_EQ(timesPlayed("diffrent_right_"), score);
    EXPECT_EQ(stored(keys::coins), 20 + score);
    EXPECT_EQ(stored(keys::unlockLevel), 7);

    replay(*this);
    wait(0.1);
    EXPECT_EQ(cardCount(), 6);
}

TEST_F(OddCard, OnlyRightAnswersScoreAndGrowTheTable) {
    int score = 0;
    // Four right answers add two cards: scores 0 to 3 show 6, scores 4 to 7 show 8, and 8 shows
    // 10. The wrong answer comes first in each round and must leave the count as it is.
    for (const int cards : {6, 6, 6, 6, 8, 8, 8, 8, 10, 10}) {
        for (const bool isRight : {false, true}) {
            EXPECT_EQ(cardCount(), cards) << "at " << score;
            ASSERT_EQ(sprites("acessorieOdd").size(), 1U);
            std::string usual = sprite("acessorieOdd").picture().file;
            // The usual picture has the same name without "Odd": acessorieOdd7.png becomes
            // acessorie7.png.
            usual.erase(usual.find("Odd"), 3);
            EXPECT_EQ(std::ssize(sprites(usual)), cards - 1);
            answerAndWaitForCards(isRight);
        }
        EXPECT_EQ(shownScore(*this), ++score);
    }
}

TEST_F(OddCard, AMinuteOfWrongAnswersKeepsTheSmallTableAndStillUnlocks) {
    playToTheEnd(*this, [this] {
        if (areCardsLaid(*this))
            pickCard(*this, false);
    });
    EXPECT_GT(timesPlayed("diffrent_wrong_"), 40);
    EXPECT_EQ(cardCount(), 6);
    EXPECT_EQ(shownScore(*this), 0);
    EXPECT_EQ(stored(keys::coins), 20);
    EXPECT_EQ(stored(keys::unlockLevel), 7);
}

TEST_F(OddCard, ADealTakesOneAnswerAndMarksTheTappedCardForAMoment) {
    for (const auto& [isRight, mark] : {std::pair{false, "cancel.png"}, {true, "right.png"}}) {
        forgetSounds();
        tap(Point{440, 370});
        EXPECT_THAT(sounds(), IsEmpty()) << "between the cards";

        const Point odd = centreOf(sprite("acessorieOdd"));
        pickCard(*this, isRight);
        wait(0.3);
        // One comparison serves both cases: the mark lies on the odd card after a right answer and
        // elsewhere after a wrong one.
        EXPECT_EQ(testing::Value(centreOf(sprite(mark)), isNear(odd)), isRight);
        tap(odd);
        // The shared start of the two sound names counts right and wrong answers together, so the
        // second tap must add neither.
        EXPECT_EQ(timesPlayed("diffrent_"), 1);
        wait(1.1);
        EXPECT_FALSE(shows(mark));
    }
    EXPECT_EQ(shownScore(*this), 1);
}

TEST_F(OddCard, TheLastKindGrowsRarerAfterTheFifthStage) {
    for (int stage = 1; stage < 5; ++stage)
        answerAndWaitForCards(true);
    for (const auto& [chance, odd] :
         {std::pair{9U, "acessorieOdd7.png"}, {10U, "acessorieOdd1.png"}}) {
        pickCard(*this);
        // Queued after the tap and before the wait, in which the next deal draws. The other two
        // draws stay the same, so the first alone decides: 9 gives kind 7 and 10 gives kind 1.
        roll({chance, 7, 6});
        wait(1.4);
        EXPECT_THAT(centreOf(sprite(odd)), isNear({257, 280}));
    }
}

TEST_F(OddCard, ThePauseHoldsTheTickBehindItsBoardAndLeavingEarlyPaysNothing) {
    pickCard(*this);
    wait(0.2);
    pauseGame(*this);
    // The empty name matches every sprite, and a place further on in the list means drawn further
    // in front.
    const std::vector<Sprite*> backToFront = sprites("");
    const auto depthOf = [&](const char* picture) {
        return std::ranges::find(backToFront, &sprite(picture)) - backToFront.begin();
    };
    EXPECT_LT(depthOf("right.png"), depthOf("black.png"));
    EXPECT_LT(depthOf("black.png"), depthOf("PauseBord.png"));
    playOn(*this);
    wait(1.2);
    answerAndWaitForCards(true);
    EXPECT_EQ(shownScore(*this), 2);

    pauseGame(*this);
    leaveToHub(*this);
    EXPECT_EQ(stored(keys::coins), 20);
    EXPECT_EQ(stored(keys::unlockLevel), 6);
}

} // namespace
} // namespace pet
