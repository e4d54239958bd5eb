#pragma once

#include "tests/minigames/FramePlay.h"

#include <algorithm>

// Plays the odd-card game by touches and by what is on the screen.
namespace pet {

/// Taps the card whose picture no other shows or, for a mistake, one of the others.
inline void pickCard(GameTest& game, bool isRight = true) {
    for (const Sprite* accessory : game.sprites("acessorie")) {
        if ((game.sprites(accessory->picture().file).size() == 1) == isRight) {
            game.tap(GameTest::centreOf(*accessory));
            return;
        }
    }
}

/// Whether the cards have come down and lie still.
inline bool areCardsLaid(const GameTest& game) {
    const std::vector<Sprite*> cards = game.sprites("Minigame9CARD.png");
    return !cards.empty() && std::ranges::none_of(cards, &Node::hasActions);
}

inline void playOddCard(GameTest& game) {
    playToTheEnd(game, [&] {
        if (areCardsLaid(game))
            pickCard(game);
    });
}

} // namespace pet
