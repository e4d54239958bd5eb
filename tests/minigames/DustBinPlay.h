#pragma once

#include "tests/minigames/FramePlay.h"

// Plays the dust bin by touches and by what is on the screen.
namespace pet {

/// Those that sit on the lawn at their full size, eyes open.
inline std::vector<Sprite*> waitingPoos(const GameTest& game) {
    std::vector<Sprite*> poos = game.sprites("pooEyeOpen");
    std::erase_if(
        poos, [](const Sprite* poo) { return poo->rotation() != 0 || poo->box().size.width < 90; });
    return poos;
}

/// Drags a poo into the bin, if there is one.
inline void binAPoo(GameTest& game) {
    if (const auto poos = waitingPoos(game); !poos.empty())
        game.drag(GameTest::centreOf(*poos[0]), GameTest::centreOf(game.sprite("dustbin.png")), 6);
}

/// Up to the result board.
inline void playDustBin(GameTest& game) {
    playToTheEnd(game, [&] { binAPoo(game); });
}

} // namespace pet
