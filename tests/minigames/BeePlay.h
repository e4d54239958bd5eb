#pragma once

#include "tests/minigames/FramePlay.h"

// Plays the bees by touches and by what is on the screen.
namespace pet {

/// Taps a bee that has come well into view, if there is one.
inline void tapABee(GameTest& game) {
    for (const Sprite* bee : game.sprites("bee.png")) {
        if (const Point at = GameTest::centreOf(*bee); at.x > 50 && at.x < 1000) {
            game.tap(at);
            return;
        }
    }
}

/// Up to the result board.
inline void playBees(GameTest& game) {
    playToTheEnd(game, [&] { tapABee(game); });
}

} // namespace pet
