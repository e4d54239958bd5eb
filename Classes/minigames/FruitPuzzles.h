#pragma once

#include "Classes/shell/Globals.h"

namespace pet {

/// The fruits that lie around the bowl. Kinds and marks are numbered from 1.
struct FruitPuzzle {
    struct Fruit {
        int kind;
        Point at;
    };
    struct WrongFruit {
        Fruit fruit;
        /// Which cross and blocker wait on it.
        int mark;
    };

    Fruit right;
    std::vector<WrongFruit> wrong;
};

constexpr int fruitPuzzleCount = 30;

/// Numbered from 0.
const FruitPuzzle& fruitPuzzle(int number);

} // namespace pet
