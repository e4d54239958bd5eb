/*
 * Carries messages between the game and its host. Outgoing calls name a host class and a method;
 * incoming ones, in `native`, keep what the host reports in the globals or the store, where later
 * queries find it. The banner allowance takes both steps: ScaleMyView keeps it as a percentage,
 * and ScaleMyView_Global turns that into the height of the running scene.
 */
#include "Classes/shell/HostBridge.h"

#include "BuildSettings.h"
#include "Classes/shell/StoredKeys.h"

#include <sstream>

namespace pet {
namespace {

constexpr auto activity = "HostActivity";
constexpr auto bridge = "HostBridge";

/// Calls a method of the object that the activity shows its advertisements with.
std::optional<HostValue> callAdView(const char* method) {
    // The method is called only once getAd has given an answer; otherwise the caller gets an empty
    // result.
    if (!host().call({activity, "getAd"}))
        return std::nullopt;
    return host().call({activity, method});
}

// The stored flag is what isAdcolonyAdAvailable reads: raised when a video is reported ready,
// lowered when one has been shown.
void noteVideoAd(const char* news, bool isAvailable) {
    host().showMessageBox(news, news);
    saveBoolean(keys::isVideoAdAvailable, isAvailable);
}

} // namespace

void demoClass::KEPPromotion_ShowMoreButton() {
    host().call({activity, "showMore"});
}

void demoClass::KEPPromotion_HideMoreButton() {
    host().call({activity, "hideMore"});
}

void demoClass::KEPPromotion_ShowHomeScreenPopup(bool isShown) {
    host().call({activity, isShown ? "mainScreenTrue" : "mainScreenFalse"});
}

void demoClass::getInstance() {
    host().call({activity, "getInstance"});
}

void demoClass::My_LanguageCodeIs(int language) {
    host().call({activity, "call_multilang", {std::to_string(language)}});
}

void demoClass::setMultiTouchOn(bool isOn) {
    host().call({"HostGLView", isOn ? "multitouchon" : "multitouchoff"});
}

void demoClass::Open_Share_Sheet() {
    host().call({bridge, "SaveImageAndroidJNI", {std::string(screenshotFile)}});
}

void demoClass::saveToGallry(const std::string& file) {
    host().call({bridge, "SaveImageToGallery", {file}});
}

void demoClass::notifyResumed() {
    host().call({bridge, "engineResumed"});
}

void demoClass::ShowFullScreenAd() {
    application().ShowFullScreenAd();
}

void demoClass::Show_Banner() {
    callAdView("adshow");
}

void demoClass::Hide_Banner() {
    callAdView("adhide");
}

void demoClass::Show_Small_Ad() {
    callAdView("showRectAd");
}

void demoClass::Hide_Small_Ad() {
    callAdView("hideRectAd");
}

bool demoClass::Is_Small_Ad_Loaded() {
    // No answer counts as 0, and an answer that holds no int gives a null pointer below; both read
    // as not loaded.
    const HostValue answer = callAdView("isBoxLoaded").value_or(0);
    const int* count = std::get_if<int>(&answer);
    return count && *count > 0;
}

void demoClass::Small_Ad_Succesfully_Loaded(bool isLoaded) {
    saveBoolean(keys::isSmallAdLoaded, isLoaded);
}

bool demoClass::isAdcolonyAdAvailable() {
    return store().boolean(keys::isVideoAdAvailable);
}

void demoClass::ShowAdColonyAd() {
    host().call({"HostVideoActivity", "showAdColonyVideoAd"});
}

void demoClass::ScaleMyView_Global() {
    Scene* scene = stage().runningScene();
    if (!scene)
        return;
    const bool isBannerAtBottom = store().boolean(keys::isBannerAtBottom);
    const float scale = isBannerAtBottom ? globals.ScalePixels / 100 : 1;
    // The scene shrinks towards its anchor, so anchoring it at the top edge frees the strip at the
    // bottom.
    scene->setAnchor({0.5, isBannerAtBottom ? 1.0F : 0.0F});
    logInfo("Scale : %f", scale);
    if (scene->scale().y == scale)
        return;
    // The height goes back to full first, so the animation runs from 1 down to the new scale
    // whatever the old one was.
    scene->setScale({scene->scale().x, 1});
    scene->run(scaleTo(0.5, {1, scale}));
    saveReal(keys::scaleRatio, scale);
}

void native::ScaleMyView(const std::string& allowance) {
    std::istringstream text(allowance);
    int percent = 0;
    char rest = 0;
    // The second read succeeds only if something other than white space follows the number, so "50
    // " passes and "50x" does not. A number too large for an int fails the first read.
    if (!(text >> percent) || text >> rest || percent < 0 || percent > 99) {
        logProblem("view scale \"%s\" is not a number from 0 to 99", allowance.c_str());
        return;
    }
    // Adding one keeps the scene from vanishing at 0: text "0" leaves 1 percent, "89" gives 90
    // percent and a scale of 0.9, and "99" gives the full height.
    globals.ScalePixels = static_cast<float>(percent + 1);
    // With no scene to scale, the percentage stays in the globals for a later ScaleMyView_Global.
    if (stage().runningScene())
        demoClass::ScaleMyView_Global();
    else
        host().call({bridge, "taskbarRemoveCallback"});
    logInfo("%d View Scale", percent);
}

void native::getMountFilePath(const std::string& mountPath) {
    const std::string folder = mountPath + "/KEP";
    assets().setSearchPaths({folder});
    logInfo("getMountFilePath  1: %s", folder.c_str());
    saveBoolean(keys::isArchiveLoaded, true);
    logInfo("getMountFilePath : %s", folder.c_str());
}

std::string native::getKeyValue() {
    return extractorKey;
}

void native::isAdColonyAdAvailable() {
    noteVideoAd("AdColony ad Available", true);
}

void native::AdColonyVideoShown() {
    noteVideoAd("AdColony Video Compelte", false);
}

void native::saveShareCallback() {
    logInfo("Sharing Done");
}

} // namespace pet
