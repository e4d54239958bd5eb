#pragma once

#include "Classes/shell/Globals.h"

namespace pet {

inline Font impact(float size) {
    return {"Impact", size};
}

/// Sets `LanguageID` to the player's stored choice, if there is one.
void adoptChosenLanguage();

/// The key's text in the current language; failing that in English; failing that the key itself.
std::string KepMultiLanguageString(const std::string& key);

} // namespace pet
