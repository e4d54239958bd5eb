#include "Classes/shell/Navigation.h"

#include "Classes/minigames/FruitPuzzleMinigame.h"
#include "Classes/minigames/MiniGames.h"
#include "Classes/minigames/MusicalMinigame.h"
#include "Classes/shell/StartupScreen.h"

namespace pet {

ScenePtr sceneOf(Screen screen) {
    switch (screen) {
    case Screen::Title:
        return StartupScreen::scene();
    case Screen::CareRoom:
        break;
    case Screen::TrickMenu:
        break;
    case Screen::PuppetTricks:
        break;
    case Screen::RigTricks:
        break;
    case Screen::Hub:
        return MiniGames::scene();
    case Screen::FruitPuzzle:
        return FruitPuzzleMinigame::scene();
    case Screen::Musical:
        return MusicalMinigame::scene();
    case Screen::DustBin:
        break;
    case Screen::CardPairs:
        break;
    case Screen::Counting:
        break;
    case Screen::Bees:
        break;
    case Screen::OddCard:
        break;
    case Screen::FruitBaskets:
        break;
    }
    return StartupScreen::scene();
}

} // namespace pet
