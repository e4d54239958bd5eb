/*
 * Gives the engine's default answers for an application by asking the host for the device's
 * language and for a full-screen advertisement.
 */
#include "engine/platform/Application.h"

#include "engine/Engine.h"

#include <algorithm>
#include <array>

namespace engine {

int Application::getCurrentLanguageID() const {
    static constexpr std::array codes{
        "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en",
        "eo", "es", "et", "fa", "fi", "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka",
        "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl", "pt", "px", "ro", "ru",
        "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};
    // The place of "en" in the list above, counted from 0; it must move if codes are inserted
    // before it.
    constexpr int english = 13;
    const auto* found = std::find(codes.begin(), codes.end(), host().languageCode());
    return found == codes.end() ? english : static_cast<int>(found - codes.begin());
}

void Application::ShowFullScreenAd() {
    // The result is dropped, so a host without this method goes unnoticed.
    host().call({"HostEngineActivity", "showInterstitialAd"});
}

} // namespace engine
