/*
 * Looks up texts in the player's language. Each lookup adopts the stored choice again, so a caller
 * need not set the language first.
 */
#include "Classes/shell/Language.h"

#include "Classes/shell/StoredKeys.h"

namespace pet {

void adoptChosenLanguage() {
    if (store().boolean(keys::isLanguageChosen))
        globals.LanguageID = store().integer(keys::language);
}

std::string KepMultiLanguageString(const std::string& key) {
    adoptChosenLanguage();
    const Property table = assets().propertyList("MultiLanguage.plist");
    const auto textIn = [&texts = table[key].items](int language) {
        // An id below 0, above 10 or past the end of a shorter list reads as empty text, which
        // leads on to the fallback below.
        const bool isListed =
            language >= 0 && language < languageCount && language < std::ssize(texts);
        return isListed ? texts[language].text : std::string();
    };

    if (std::string text = textIn(globals.LanguageID); !text.empty())
        return text;
    logProblem("no text for \"%s\" in language %d", key.c_str(), globals.LanguageID);
    const std::string fallback = textIn(english);
    return fallback.empty() ? key : fallback;
}

} // namespace pet
