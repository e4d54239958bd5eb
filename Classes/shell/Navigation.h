#pragma once

#include "Classes/shell/Globals.h"

namespace pet {

/// Screens know one another only by these names.
enum class Screen {
    Title,
    CareRoom,
    TrickMenu,
    PuppetTricks,
    RigTricks,
    Hub,
    FruitPuzzle,
    Musical,
    DustBin,
    CardPairs,
    Counting,
    Bees,
    OddCard,
    FruitBaskets,
};

/// Builds the screen at once.
ScenePtr sceneOf(Screen screen);

/// Switches through the round fade. While a switch is under way, builds and changes nothing.
void goTo(Screen screen, float seconds);

} // namespace pet
