/*
 * Gathers the names under which values are stored, and declares the functions that save them.
 * Fixed names are constants, while names that depend on a fruit or a panda are put together from
 * its number.
 */
#pragma once

#include "Classes/shell/Globals.h"

namespace pet {

namespace keys {

// These strings are the link to data already saved: if one changes, the value stored under the old
// string is no longer found.
constexpr auto firstRunDone = "Is_First_Run_Done";
constexpr auto coins = "Coins";
constexpr auto unlockLevel = "Minigame_LevelNo";
constexpr auto currentPanda = "CURRENT_PANDA_NO";

constexpr auto dayLastPlayed = "DAY_LAST_PLAYED";
constexpr auto monthLastPlayed = "MONTH_LAST_PLAYED";
constexpr auto yearLastPlayed = "YEAR_LAST_PLAYED";
constexpr auto hourLastPlayed = "HOUR_LAST_PLAYED";
constexpr auto minuteLastPlayed = "MIN_LAST_PLAYED";

constexpr auto isLanguageChosen = "IsLocalAppLanguage";
constexpr auto language = "MyLanguageCode";

// Kept for and by the host
constexpr auto adScaleRatio = "AdScaleRatio";
constexpr auto scaleRatio = "Scale_Ratio";
constexpr auto isBannerAtBottom = "Ad_Gravity_Bottom";
constexpr auto isSmallAdLoaded = "isSmallAdLoaded";
constexpr auto isArchiveLoaded = "isObbLoaded";
constexpr auto isVideoAdAvailable = "isAdColonyAdAvailable";

constexpr auto Food_Item = "Foor_Item";

// The number follows the prefix directly, so fruit 3 is stored under "Foor_Item3".
inline std::string fruitStock(int fruit) {
    return format("%s%d", Food_Item, fruit);
}
// Each panda has its own entry: panda 2 gives "PANDA_2_SMILE_PROGRESS".
inline std::string smile(int panda) {
    return format("PANDA_%d_SMILE_PROGRESS", panda);
}
inline std::string energy(int panda) {
    return format("PANDA_%d_ENERGY_PROGRESS", panda);
}

} // namespace keys

// Each writes and flushes.
void saveInteger(const std::string& key, int value);
void saveBoolean(const std::string& key, bool value);
void saveReal(const std::string& key, float value);
/// Stops at the limits of an int instead of overflowing.
void addToSaved(const std::string& key, int amount);

} // namespace pet
