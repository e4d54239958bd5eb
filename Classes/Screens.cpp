#include "Classes/shell/Navigation.h"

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
        break;
    case Screen::FruitPuzzle:
        break;
    case Screen::Musical:
        break;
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
