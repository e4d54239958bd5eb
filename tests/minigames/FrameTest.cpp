/*
 * Tests what the frame does around a game: the clock, the pause and result boards, the payout and
 * the unlocking. A tiny game stands inside the frame, scoring a point for each lifted finger and
 * noting the other calls it gets. Each test starts from 10 coins and 2 points, opens a board by
 * pausing or by running out the minute, and then compares the labels, the saved values or the
 * notes.
 */
#include "Classes/minigames/MiniGameFrame.h"
#include "tests/minigames/FramePlay.h"

namespace pet {
namespace {

using Payout = MiniGameFrame::Payout;

// Clear of the pause button and of the buttons on the boards, so a touch here is meant for the
// game.
constexpr Point field{500, 100};

/// Scores each finger that is lifted, and notes what else the frame tells it.
class TapGame : public MiniGameFrame {
public:
    explicit TapGame(Payout payout)
        : MiniGameFrame({.screen = Screen::Title,
                         .background = "bgMain.png",
                         .payout = payout,
                         .unlocks = 3}) {
        buildFrame();
    }

    std::vector<std::string> heard;
    std::vector<int> rungs;

private:
    void onTouchesMoved(const Touch& /*touch*/) override { heard.emplace_back("moved"); }
    void onTouchesEnded(const Touch& /*touch*/) override { addPoint(); }
    void onTouchesCancelled(const Touch& /*touch*/) override { heard.emplace_back("cancelled"); }
    void speedUp(int rung) override { rungs.push_back(rung); }
};

class Frame : public GameTest {
public:
    /// With 10 coins saved and 2 points scored.
    void start(Payout payout = Payout::AtTheEnd, int level = 0) {
        // Saved before the scene is entered, so the round starts from these values.
        put({{keys::coins, 10}, {keys::unlockLevel, level}});
        enter(Scene::holding(std::make_shared<TapGame>(payout)));
        tap(field);
        tap(field);
    }
};

TEST_F(Frame, TheMinuteRunsDownToTheResultBoard) {
    start();
    EXPECT_EQ(shownTime(*this), "01:00");
    wait(50);
    EXPECT_EQ(shownTime(*this), "00:10");
    wait(9);
    EXPECT_EQ(shownTime(*this), "00:01");
    EXPECT_FALSE(isBoardUp(*this));

    roll({2});
    wait(5);
    // The board is open, so this tap must not raise the 2 points.
    tap(field);
    EXPECT_THAT(texts(), ElementsAre("2", "00:00", "Score", "2"));
    EXPECT_THAT(sounds(), ElementsAre("ok you did a great job.mp3"));
    EXPECT_TRUE(shows("resume_pause.png"));
    EXPECT_FALSE(shows("play_pause.png"));
    // The minute is shared out evenly over the rungs: the first five get one call more than the
    // rest, and the order never steps back.
    for (int rung = 0; rung < MiniGameFrame::ladderRungs; ++rung)
        EXPECT_EQ(std::ranges::count(the<TapGame>().rungs, rung), rung < 5 ? 9 : 8);
    EXPECT_TRUE(std::ranges::is_sorted(the<TapGame>().rungs));
}

TEST_F(Frame, TheEndUnlocksButNeverLocks) {
    // The game unlocks level 3: a saved 2 rises to it, while a saved 7 stays.
    for (const auto& [before, after] : {std::pair{2, 3}, {7, 7}}) {
        start(Payout::AtTheEnd, before);
        runOutTheMinute(*this);
        EXPECT_EQ(stored(keys::unlockLevel), after);
    }
}

TEST_F(Frame, WhoPaysWhen) {
    const auto back = [](GameTest& game) { game.pressBack(); };
    // Presses and lifts both buttons of the board in the same events. The round must still be paid
    // once, so 12 coins and not 14.
    const auto bothButtons = [](GameTest& game) {
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
            game.touch(phase, {{0, {353, 329}}, {1, {695, 329}}});
    };
    struct Case {
        Payout payout;
        // Plain function pointers are enough, since the helpers and the two lambdas capture
        // nothing.
        void (*openBoard)(GameTest&);
        void (*leave)(GameTest&);
        int coins;
    };
    int row = 0;
    // AtTheEnd pays when the minute is up, whatever the way out, so leaving from a pause keeps 10.
    // OnLeaving pays at a board button, from a pause as well, so the back key after the end keeps
    // 10.
    for (const Case& one : std::initializer_list<Case>{
             {Payout::AtTheEnd, pauseGame, leaveToHub, 10},
             {Payout::AtTheEnd, runOutTheMinute, replay, 12},
             {Payout::AtTheEnd, runOutTheMinute, back, 12},
             {Payout::OnLeaving, pauseGame, leaveToHub, 12},
             {Payout::OnLeaving, runOutTheMinute, replay, 12},
             {Payout::OnLeaving, runOutTheMinute, back, 10},
             {Payout::OnLeaving, pauseGame, bothButtons, 12},
         }) {
        SCOPED_TRACE(row++);
        start(one.payout);
        one.openBoard(*this);
        one.leave(*this);
        wait(1.1);
        EXPECT_THAT(all<TapGame>(), IsEmpty());
        EXPECT_EQ(stored(keys::coins), one.coins);
    }
}

TEST_F(Frame, AfterALatePointTheResultBoardStillShowsWhatTheRoundPays) {
    for (const auto& [payout, paid] : {std::pair{Payout::AtTheEnd, 2}, {Payout::OnLeaving, 3}}) {
        start(payout);
        // The finger goes down in the round and up after it, which adds a third point. AtTheEnd
        // has paid 2 by then and its board stays at 2, while OnLeaving still has the payment ahead
        // and pays 3.
        press(field);
        runOutTheMinute(*this);
        lift(field);
        EXPECT_EQ(scoreOnBoard(*this), paid);
        leaveToHub(*this);
        EXPECT_EQ(stored(keys::coins), 10 + paid);
    }
}

TEST_F(Frame, ThePauseHoldsTheClockAndPlayGoesOnFromThere) {
    start();
    for (const char* time : {"00:59", "00:58"}) {
        wait(1);
        pauseGame(*this);
        tap(field);
        // Longer than the whole minute, so a clock that ran on would end the round here.
        wait(70);
        EXPECT_THAT(texts(), ElementsAre("2", time, "Score", "2"));
        playOn(*this);
        EXPECT_THAT(texts(), ElementsAre("2", time));
        EXPECT_FALSE(shows("PauseBord.png"));
    }
}

TEST_F(Frame, ThePauseCancelsAFingerThatIsDown) {
    start();
    press(field, 1);
    pauseGame(*this);
    // Once cancelled, the finger is dead to the game until it is pressed anew. Neither this slide
    // nor the later slide and lift may be heard.
    slide({400, 100}, 1);
    playOn(*this);
    slide(field, 1);
    lift(field, 1);
    EXPECT_THAT(the<TapGame>().heard, ElementsAre("cancelled"));
    EXPECT_EQ(shownScore(*this), 2);
}

TEST_F(Frame, AFingerRestingOnThePauseButtonCannotReopenAnEndedRound) {
    start();
    // The place of the pause button. Its lift comes under the result board and must not open the
    // pause board, which the button to play on would give away.
    press({941, 680});
    runOutTheMinute(*this);
    lift({941, 680});
    wait(2);
    EXPECT_FALSE(shows("play_pause.png"));
}

} // namespace
} // namespace pet
