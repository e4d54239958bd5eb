#pragma once

#include "tests/minigames/FramePlay.h"

// Plays the fruit puzzle by touches and by what is on the screen.
namespace pet {

/// The shadow in the bowl once it has grown; null between two puzzles.
inline Sprite* openShadow(const GameTest& game) {
    const std::vector<Sprite*> shadows = game.sprites("fruitShadow");
    const bool isOpen =
        shadows.size() == 1 && !shadows[0]->hasActions() && !game.shows("HiddenFruit");
    return isOpen ? shadows[0] : nullptr;
}

inline Sprite& fruitCasting(const GameTest& game, const Sprite& shadow) {
    return game.sprite("fruit" + shadow.picture().file.substr(std::string("fruitShadow").size()));
}

/// Drags the right fruit onto its shadow, if a puzzle is open.
inline void fitFruit(GameTest& game) {
    if (const Sprite* shadow = openShadow(game))
        game.drag(GameTest::centreOf(fruitCasting(game, *shadow)), GameTest::centreOf(*shadow));
}

/// Plays well until the result board shows its buttons.
inline void playFruitPuzzle(GameTest& game) {
    playToTheEnd(game, [&] { fitFruit(game); });
}

} // namespace pet
