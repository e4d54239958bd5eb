#pragma once

#include "Classes/shell/ScreenLayer.h"

#include <map>

namespace pet {

/// What surrounds the play of every mini-game: the score, the one-minute countdown, the pause
/// button, the board that serves for the pause and the result, the payout and the unlock.
///
/// A game hands its settings to the constructor, calls `buildFrame` first thing in `init`, and
/// overrides the touch handlers that it needs.
///
/// The pause board holds every timer, action and particle of the game. A finger that is down as it
/// opens is cancelled: the game gets `onTouchesCancelled` and hears no more of that finger.
/// The result board holds nothing. It keeps new fingers away, but one that is down goes on.
class MiniGameFrame : public ScreenLayer {
public:
    /// When the score goes into the coins. The back key never pays, and no round pays twice.
    enum class Payout {
        AtTheEnd,
        /// By the board's menu or replay button, during a pause too.
        OnLeaving,
    };

    struct Settings {
        /// What the replay button opens.
        Screen screen;
        const char* background;
        DesignSpace design = DesignSpace::plain();
        Point scoreBoardAt{130, 730};
        /// A game without this board has no countdown.
        OptionalPair<Point> timerBoardAt{523, 730};
        /// Seconds before the countdown starts.
        float countdownDelay = 0;
        Payout payout = Payout::AtTheEnd;
        /// The level that the end of a round unlocks; `miniLevelNo` as it is when not given.
        std::optional<int> unlocks{};
        std::string introVoice{};
        bool emptiesPictureCache = false;
        int clicksPerBoardButton = 1;
    };

    /// How many rungs `speedUp` climbs.
    static constexpr int ladderRungs = 6;

    explicit MiniGameFrame(Settings chosen);

    static void levelCompleteSound();

protected:
    /// Also starts the countdown and the intro voice, and listens for touches and the back key.
    void buildFrame();

    void addPoint();
    int points() const { return score; }
    /// The burst that rewards a right answer.
    void sparkle(Point inLayer, int z = 10);
    /// So that the narrator does not talk all the time in a quick game.
    static void praiseEveryThird(int count);

    /// Ends the round, which the countdown does by itself: stops the clock, pays if it is due and
    /// unlocks. A game that ends early goes on to call `openBoard`.
    void endRound();
    bool hasEnded() const { return isRoundOver; }
    /// Without a sound. Once the round has ended the board has no play button.
    void openBoard();
    void hidePauseButton() const { pauseButton.menu->setVisible(false); }

    /// For what lies between the background and the hanging boards.
    virtual void buildScenery() {}
    /// Called each second, with rung 0 from 00:58 to 00:50, rung 1 from 00:48 to 00:40, and so on
    /// up to rung 5 from 00:08 to 00:01.
    virtual void speedUp(int /*rung*/) {}
    /// The countdown has reached 0. The game's own timers go on unless it ends them here.
    virtual void onTimeUp() {}
    virtual void onBoardOpened() {}

private:
    Label* hangBoard(const std::string& picture, Point at, const std::string& text);
    void buildBoard();
    void followFingers();
    void cancelFingers();

    void TimerMethod();
    void pay();
    void unlock() const;

    void callPause();
    void playBoardSound() const;
    void RevealBoardItems();
    void closeBoard();
    void Menu_Action(const MenuItem& item);
    void GoToMiniGames() { leaveFor(Screen::Hub, 0.8); }
    void leaveFor(Screen screen, float seconds);
    void onExit() override;

    const Settings settings;
    int score = 0;
    int secondsLeft = 60;
    bool isRoundOver = false;
    /// It was the countdown that ended the round, not an early win.
    bool isGameOver = false;
    bool isPaid = false;
    /// The latest touch of each finger that the game follows.
    std::map<int, Touch> fingers;

    Label* scoreLabel = nullptr;
    Label* timerLabel = nullptr;
    Button pauseButton;
    Button dimmer;
    Sprite* boardSprite = nullptr;
    Label* boardTitle = nullptr;
    Label* boardScore = nullptr;
    Button menuButton;
    Button replayButton;
    Button playButton;
};

} // namespace pet
