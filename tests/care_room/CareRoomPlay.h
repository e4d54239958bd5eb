#pragma once

#include "tests/support/GameTest.h"

// Looking after the panda as a child does, by touching what is on the screen.
namespace pet {

constexpr Point pandasTummy{516, 220};

/// Waits until the room takes the next tap.
inline void strokePanda(GameTest& game) {
    game.tap(pandasTummy);
    game.wait(1.1);
}

/// Opens or closes it, and waits for the fruits to land.
inline void toggleShelf(GameTest& game) {
    game.tap("food-bowl.png");
    game.wait(1.6);
}

/// With the shelf open: carries fruit 2 to 5 to the mouth.
inline void feed(GameTest& game, int fruit) {
    const Point slot = GameTest::centreOf(game.sprite(format("pannelfruit%d", fruit)));
    game.drag(slot, GameTest::centreOf(game.sprite("lips_")) - Point{0, 60});
    game.wait(0.4);
}

/// With the shelf open.
inline void openShop(GameTest& game) {
    game.tap("pannelfruit1");
    game.wait(0.6);
}

/// With the shelf open: tries to buy fruit 2 to 5.
inline void buyFruit(GameTest& game, int fruit) {
    openShop(game);
    game.tap(format("buyFruits%d", fruit - 1));
    game.wait(1.6);
}

/// Scrubs to and fro down the mud, at 600 points a second, until it is gone or the time is up.
inline void washPanda(GameTest& game, float atMost = 10) {
    constexpr int movesPerStroke = 24;
    constexpr int strokesPerPass = 7;
    Point finger = GameTest::centreOf(game.sprite("soap.png"));
    game.press(finger);
    const Point mud = GameTest::centreOf(game.sprite("dust.png"));
    const int strokes = static_cast<int>(atMost / GameTest::frame) / movesPerStroke;
    for (int stroke = 0; stroke < strokes && game.shows("dust.png"); ++stroke) {
        const float down = 50 * static_cast<float>(stroke % strokesPerPass);
        const Point turn = mud + Point{stroke % 2 == 0 ? 120.0F : -120.0F, 130 - down};
        game.slide(std::exchange(finger, turn), turn, movesPerStroke);
    }
    game.lift(finger);
}

/// Opens or closes it, and waits until its buttons work.
inline void toggleWheel(GameTest& game) {
    game.tap("setting.png");
    game.wait(1.1);
}

} // namespace pet
