/*
 * Shows the splash picture and polls a stored flag until the archive is reported as loaded. Half a
 * second after that it starts the banner and the promotion.
 */
#include "Classes/unreferenced/SplashScreen.h"

#include "Classes/shell/HostBridge.h"
#include "Classes/shell/StoredKeys.h"

namespace pet {

void SplashScreen::init() {
    demoClass::KEPPromotion_HideMoreButton();
    const Point middle = globals.My_ScreenSize.centre();
    Sprite* splashSprite = place("Splash.png");
    splashSprite->setPosition(middle);

    Label* loading = add(Label::create("Loading...", {"Arial Rounded MT Bold", 50}, {0, 0, 0}));
    loading->setPosition({middle.x, 150});
    loading->setOpacity(0);

    every(0, &SplashScreen::CheckOBB);
}

void SplashScreen::CheckOBB() {
    if (!store().boolean(keys::isArchiveLoaded))
        return;
    // So that a later splash screen waits for a new report.
    saveBoolean(keys::isArchiveLoaded, false);
    // Ends the polling, since a further report would otherwise schedule RunMyScene again.
    unschedule(&SplashScreen::CheckOBB);
    after(0.5, &SplashScreen::RunMyScene);
}

void SplashScreen::RunMyScene() {
    demoClass::Initialize_AdmobBanner();
    demoClass::LoadKEPPromotion();
}

} // namespace pet
