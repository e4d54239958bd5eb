#pragma once

#include "tests/minigames/FramePlay.h"

// Plays the card pairs by touches and by what is on the screen.
namespace pet {

/// Taps a card, and tells what it shows once it has turned.
inline std::string turnCard(GameTest& game, Point at) {
    game.tap(at);
    game.wait(0.45);
    for (const Sprite* front : game.sprites("fruitcard")) {
        if (front->box().contains(at))
            return front->picture().file;
    }
    ADD_FAILURE() << "the card did not turn";
    return {};
}

inline void waitForTheNextTry(GameTest& game) {
    game.wait(1.6);
}

/// Plays with a perfect memory, up to the result board.
inline void playCardPairs(GameTest& game) {
    game.wait(2);
    std::vector<Point> places;
    for (const Sprite* back : game.sprites("MiniGame6card.png"))
        places.push_back(GameTest::centreOf(*back));

    std::map<std::string, std::vector<Point>> unmatched;
    for (std::size_t card = 0; card + 1 < places.size(); card += 2) {
        const std::string first = turnCard(game, places[card]);
        const std::string second = turnCard(game, places[card + 1]);
        waitForTheNextTry(game);
        if (first != second) {
            unmatched[first].push_back(places[card]);
            unmatched[second].push_back(places[card + 1]);
        }
    }
    for (const auto& [fruit, pair] : unmatched) {
        for (const Point card : pair)
            game.tap(card);
        waitForTheNextTry(game);
    }
    waitForBoardButtons(game);
}

} // namespace pet
