#pragma once

#include "tests/minigames/FramePlay.h"

#include <cstring>

// Plays the fruit baskets by touches and by what is on the screen.
namespace pet {

/// The fruit that lies in the ring, if any.
inline const Sprite* fruitInRing(const GameTest& game) {
    const Point ring = GameTest::centreOf(game.sprite("fruitStand.png"));
    for (const Sprite* fruit : game.sprites("BasketFruit")) {
        if ((GameTest::centreOf(*fruit) - ring).length() < 12)
            return fruit;
    }
    return nullptr;
}

inline const Sprite& basketFor(const GameTest& game, const Sprite& fruit) {
    return game.sprite("fruitBasket" + fruit.picture().file.substr(std::strlen("BasketFruit")));
}

/// Swipes the fruit in the ring towards its basket or, for a mistake, away from it.
inline void swipeFruit(GameTest& game, bool isRight = true) {
    const Sprite* fruit = fruitInRing(game);
    if (!fruit || !game.shows("fruitBasket"))
        return;
    const Point from = GameTest::centreOf(*fruit);
    const bool isToTheLeft = GameTest::centreOf(basketFor(game, *fruit)).x < from.x;
    game.drag(from, from + Point{isToTheLeft == isRight ? -30.0F : 30.0F, 0}, 1);
}

/// The score is paid only when the result board is left.
inline void playBaskets(GameTest& game) {
    playToTheEnd(game, [&] { swipeFruit(game); });
}

} // namespace pet
