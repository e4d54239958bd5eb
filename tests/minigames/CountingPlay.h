#pragma once

#include "tests/minigames/FramePlay.h"

// Plays the counting game by touches and by what is on the screen.
namespace pet {

inline int fruitsToCount(const GameTest& game) {
    return static_cast<int>(game.sprites("minigame7Fruit_").size());
}

/// What the boards show, from the left.
inline std::vector<int> offeredNumbers(const GameTest& game) {
    std::vector<int> numbers;
    for (const Sprite* board : game.sprites("number.png")) {
        for (const Label* label : game.all<Label>()) {
            if (GameTest::canBeSeen(*label) && board->box().contains(GameTest::centreOf(*label)))
                numbers.push_back(std::stoi(label->text()));
        }
    }
    return numbers;
}

/// Taps the first board whose number is the count or, for a mistake, is not.
inline void answerCount(GameTest& game, bool isRight = true) {
    const std::vector<int> numbers = offeredNumbers(game);
    for (std::size_t board = 0; board < numbers.size(); ++board) {
        if ((numbers[board] == fruitsToCount(game)) == isRight) {
            game.tap(GameTest::centreOf(*game.sprites("number.png")[board]));
            return;
        }
    }
}

inline void playCounting(GameTest& game) {
    playToTheEnd(game, [&] { answerCount(game); });
}

} // namespace pet
