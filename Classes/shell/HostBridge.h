#pragma once

#include <string>

namespace pet {

/// The screenshot's name in the writable path.
constexpr auto screenshotFile = "Image_Save.png";

/// What the game asks of the host. A method that the host lacks makes the call do nothing.
struct demoClass {
    static void KEPPromotion_ShowMoreButton();
    static void KEPPromotion_HideMoreButton();
    static void KEPPromotion_ShowHomeScreenPopup(bool isShown);
    static void getInstance();
    static void My_LanguageCodeIs(int language);
    static void setMultiTouchOn(bool isOn);
    static void Open_Share_Sheet();
    static void saveToGallry(const std::string& file);
    static void notifyResumed();

    static void ShowFullScreenAd();
    static void Show_Banner();
    static void Hide_Banner();
    static void Show_Small_Ad();
    static void Hide_Small_Ad();
    static bool Is_Small_Ad_Loaded();
    static void Small_Ad_Succesfully_Loaded(bool isLoaded);
    static bool isAdcolonyAdAvailable();
    static void ShowAdColonyAd();
    /// Shrinks the running scene's height to make room for the host's banner.
    static void ScaleMyView_Global();

    // Hooks for services that no host of this game provides
    static void Initialize_AdmobBanner() {}
    static void LoadKEPPromotion() {}
    static void StartAnimation() {}
    static void StopAnimation() {}
    static void ConfigureAdColony() {}
    static std::string addPath() { return {}; }
    static bool isAdVisible() { return false; }
    static bool isValidForAdColonyAd() { return false; }
    static bool CheckInternetConnection() { return false; }
    static bool isGameAvailable(const std::string& /*name*/) { return false; }
};

/// What the host may call, on the frame loop.
namespace native {

/// Takes the banner allowance as decimal text from 0 to 99; anything else is logged and ignored.
void ScaleMyView(const std::string& allowance);
void getMountFilePath(const std::string& mountPath);
/// The asset extractor's key, from the build setting PET_PANDA_EXTRACTOR_KEY.
std::string getKeyValue();
void isAdColonyAdAvailable();
void AdColonyVideoShown();
void saveShareCallback();

} // namespace native
} // namespace pet
