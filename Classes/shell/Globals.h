#pragma once

#include "engine/Everything.h"

namespace pet {

using namespace engine;

constexpr int languageCount = 11;
constexpr int english = 10;

/// What lasts from screen to screen for one run, and is not stored.
struct Globals {
    // Set at launch
    int LanguageID = english;
    Size My_ScreenSize{};
    bool isIphone5 = false;
    float BtnScaleY = 1;
    int I5_Height = 0;

    bool isSound = true;
    /// Whether each comes back on after the background.
    int music = 1;
    int effects = 1;
    /// The percentage of the window's height that the host's banner leaves free.
    float ScalePixels = 100;

    bool isMultiLanguagePopupOpen = false;
    bool isFoodPannelOpen = false;
    /// The care room's copy of the stored balance.
    int Coins = 0;
    /// Seconds east of UTC, once a date has needed them.
    std::optional<int> timezoneOffset;

    /// The trick or mini-game chosen last, 1 to 8.
    int levelNo = 0;
    /// A working copy of the stored unlock level.
    int miniLevelNo = 0;
    /// Whether the fruit puzzle is dragging a fruit.
    int isTouch = 0;
    /// Whether the dust-bin game holds a poo.
    int flag = 0;

    int Which_Page = 1;
    int isScrollLayerFirstTime = 0;
};

inline Globals globals;

} // namespace pet
