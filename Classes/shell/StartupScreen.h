/*
 * Declares a screen that is set up through init(), builds and animates its sprites in private
 * steps, and overrides the inherited touch and back-key handlers. Its sprite pointers start out
 * null, so a step that uses one must come after the step that sets it.
 */
#pragma once

#include "Classes/shell/ScreenLayer.h"

namespace pet {

/// The title: the logo falls in, the panda hops on top of it, and the buttons slide in.
class StartupScreen : public ScreenLayer, public Creatable<StartupScreen> {
public:
    void init();

private:
    void buildRadio();
    void buildLogo();
    void showSoundSwitch(float musicVolume);

    void GameNameSound();
    void displayShowMoreApp();
    void hidemore();
    void animPandaEnter();
    void PandaEnterSound();
    void animatePandaEyeMovement();
    void animButtons();
    void animPlayButton();
    void animLogo();

    bool onTouchesBegan(const Touch& touch) override;
    void onBackKey() override;
    void pressPlay();
    void squashLogo();
    void setTouchOn();
    void SoundOnOff();
    void MultiLanguagePopUp();
    void GoToHomeScene();

    Sprite* radioSprite = nullptr;
    Sprite* pandaSprite = nullptr;
    Sprite* playSprite = nullptr;
    Sprite* languageSprite = nullptr;
    Sprite* logoSprite = nullptr;
    // Shares ownership, so an entry here keeps its particles alive, which the raw sprite pointers
    // above don't do.
    std::vector<std::shared_ptr<Particles>> notes;

    float logoScale = 1;
    Point logoHome;
    bool isLogoArmed = true;
};

} // namespace pet
