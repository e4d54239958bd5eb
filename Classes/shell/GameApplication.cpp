/*
 * Carries the game through its life in the engine. The host's hook installs the application,
 * launch fills the shared globals and the store and then builds the title, and the two background
 * calls silence and restore the sound. The order inside launch matters, because the title reads
 * the language while it is being built.
 */
#include "Classes/shell/GameApplication.h"

#include "Classes/shell/DesignSpace.h"
#include "Classes/shell/HostBridge.h"
#include "Classes/shell/Language.h"
#include "Classes/shell/Navigation.h"
#include "Classes/shell/StoredKeys.h"

#include <algorithm>

namespace pet {
namespace {

Size turned(Size size) {
    return {size.height, size.width};
}

// An upright window is turned, looked up and turned back: 320 by 568 becomes 568 by 320, is found
// in the list, and comes out as 320 by 480. A window that is not listed, such as 800 by 600, gets
// the design size.
Size screenSizeFor(Size window) {
    if (window.width < window.height)
        return turned(screenSizeFor(turned(window)));
    constexpr std::array<Size, 4> phones{{{568, 320}, {1136, 640}, {2208, 1242}, {1334, 750}}};
    return std::ranges::count(phones, window) > 0 ? Size{480, 320} : designSize;
}

} // namespace

ContextAttributes GameApplication::contextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApplication::launch() {
    if (!stage().view)
        stage().view = View{"AndroidSampleProject", designSize};

    globals.LanguageID = english;
    // A stored choice replaces the English default, and must do so before the host is told.
    adoptChosenLanguage();
    demoClass::My_LanguageCodeIs(globals.LanguageID);

    globals.My_ScreenSize = screenSizeFor(windowSize());
    saveReal(keys::adScaleRatio, 1);
    saveReal(keys::scaleRatio, 1);
    saveBoolean(keys::isBannerAtBottom, true);
    globals.isIphone5 = true;
    globals.BtnScaleY = 0.8;
    globals.I5_Height = 44;
    demoClass::Small_Ad_Succesfully_Loaded(false);

    stage().frameInterval = 1.0F / 60;
    stage().setDesignSize(designSize);
    stage().replaceScene(sceneOf(Screen::Title));

    demoClass::Initialize_AdmobBanner();
    demoClass::Small_Ad_Succesfully_Loaded(false);
    return true;
}

void GameApplication::enterBackground() {
    stage().pause();
    audio().pauseAllEffects();
    audio().setEffectsVolume(0);
    audio().setMusicVolume(0);
}

void GameApplication::enterForeground() {
    stage().resume();
    audio().resumeAllEffects();
    // A game that was muted before the background stays muted after it.
    if (globals.isSound && globals.music == 1)
        audio().setMusicVolume(1);
    if (globals.isSound && globals.effects == 1)
        audio().setEffectsVolume(1);
}

} // namespace pet

void initPetPanda(void* /*hostEnvironment*/) {
    engine::logInfo("main: %s", __func__);
    engine::installApplication(std::make_unique<pet::GameApplication>());
}
