#pragma once

#include "tests/support/GameTest.h"

namespace pet {

inline std::string gameCard(int number) {
    return format("minigames_%d.png", number);
}

/// In the hub: waits until the cards have landed, taps one, and waits until its game runs.
inline void openMiniGame(GameTest& game, int number) {
    game.wait(3.2);
    game.tap(gameCard(number));
    game.waitUntil([&] { return !game.screenName().empty() && game.screenName() != "MiniGames"; },
                   2.2);
}

} // namespace pet
