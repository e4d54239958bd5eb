#pragma once

#include "tests/support/GameTest.h"

// Works the frame around any mini-game, by touches and by what is on the screen.
namespace pet {

/// The text on a hanging board.
inline std::string textOn(const GameTest& game, const std::string& board) {
    return dynamic_cast<const Label&>(*game.sprite(board).children().at(0)).text();
}

inline int shownScore(const GameTest& game) {
    return std::stoi(textOn(game, "score-bord.png"));
}

/// What the open board says, which is what the round pays: a drag that is let go after the end
/// still raises the hanging board's number.
inline int scoreOnBoard(const GameTest& game) {
    return std::stoi(game.texts().back());
}

/// From "01:00" to "00:00".
inline std::string shownTime(const GameTest& game) {
    return textOn(game, "timer.png");
}

/// From the moment that the pause or result board starts to open.
inline bool isBoardUp(const GameTest& game) {
    return game.shows("black.png");
}

inline void waitForBoardButtons(GameTest& game, float atMost = 1.2) {
    game.waitUntil([&] { return game.shows("menu_pause.png"); }, atMost);
}

/// With a finger of its own, so that others may stay down.
inline void pressButton(GameTest& game, const std::string& picture) {
    constexpr int spareFinger = 9;
    const Point button = GameTest::centreOf(game.sprite(picture));
    game.press(button, spareFinger);
    game.lift(button, spareFinger);
}

/// Waits for the board's buttons.
inline void pauseGame(GameTest& game) {
    pressButton(game, "pause.png");
    waitForBoardButtons(game);
}

inline void playOn(GameTest& game) {
    pressButton(game, "play_pause.png");
}

/// Touches nothing until the result board shows its buttons.
inline void runOutTheMinute(GameTest& game) {
    waitForBoardButtons(game, 62);
}

/// Makes a move on every frame that is free for one, until the result board shows its buttons.
inline void playToTheEnd(GameTest& game, const std::function<void()>& move) {
    game.waitUntil(
        [&] {
            if (!isBoardUp(game))
                move();
            return isBoardUp(game);
        },
        120);
    waitForBoardButtons(game);
}

/// Presses a button of the open board, and waits until the next screen runs.
inline void leaveBy(GameTest& game, const std::string& button) {
    pressButton(game, button);
    game.waitUntil([&] { return !game.screenName().empty(); }, 1);
}

inline void leaveToHub(GameTest& game) {
    leaveBy(game, "menu_pause.png");
}

inline void replay(GameTest& game) {
    leaveBy(game, "resume_pause.png");
}

} // namespace pet
