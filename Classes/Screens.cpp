#include "Classes/shell/Navigation.h"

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
    return StartupScreen::scene();
}

} // namespace pet
