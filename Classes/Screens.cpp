/*
 * Turns a Screen value into the scene that shows it, by calling the static scene() of the matching
 * class. Nothing is kept between calls, and what comes back is whatever that class hands over.
 */
#include "Classes/shell/Navigation.h"

#include "Classes/care_room/HomeScreen.h"
#include "Classes/minigames/AntMinigame.h"
#include "Classes/minigames/BasketFruitMinigame.h"
#include "Classes/minigames/DustRemoveMinigame.h"
#include "Classes/minigames/FindCorrectNoMinigame.h"
#include "Classes/minigames/FindTheDifferenceMinigame.h"
#include "Classes/minigames/FlipCardMinigame.h"
#include "Classes/minigames/FruitPuzzleMinigame.h"
#include "Classes/minigames/MiniGames.h"
#include "Classes/minigames/MusicalMinigame.h"
#include "Classes/shell/StartupScreen.h"
#include "Classes/tricks/Tricks.h"
#include "Classes/tricks/TricksPlayarea.h"
#include "Classes/tricks/TricksPlayarea1.h"

namespace pet {

ScenePtr sceneOf(Screen screen) {
    switch (screen) {
    case Screen::Title:
        return StartupScreen::scene();
    case Screen::CareRoom:
        return HomeScreen::scene();
    case Screen::TrickMenu:
        return Tricks::scene();
    // The two trick screens lead to classes with nearly the same name: PuppetTricks goes to
    // TricksPlayarea1 and RigTricks to TricksPlayarea. Swapping them would still compile.
    case Screen::PuppetTricks:
        return TricksPlayarea1::scene();
    case Screen::RigTricks:
        return TricksPlayarea::scene();
    case Screen::Hub:
        return MiniGames::scene();
    case Screen::FruitPuzzle:
        return FruitPuzzleMinigame::scene();
    case Screen::Musical:
        return MusicalMinigame::scene();
    case Screen::DustBin:
        return DustRemoveMinigame::scene();
    case Screen::CardPairs:
        return FlipCardMinigame::scene();
    case Screen::Counting:
        return FindCorrectNoMinigame::scene();
    case Screen::Bees:
        return AntMinigame::scene();
    case Screen::OddCard:
        return FindTheDifferenceMinigame::scene();
    case Screen::FruitBaskets:
        return BasketFruitMinigame::scene();
    }
    // Reached only by a value that matches no case, such as one cast from a stray integer. The
    // switch has no default label, so compilers can warn when a new Screen lacks its case.
    return StartupScreen::scene();
}

} // namespace pet
