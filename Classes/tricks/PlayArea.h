#pragma once

#include "Classes/shell/ScreenLayer.h"
#include "Classes/tricks/TrickTable.h"

namespace pet {

/// What the two play areas share: the room, the sign, the hint hand, the voices and the judge.
class PlayArea : public ScreenLayer {
public:
    void fun_PandaTouchOn() { setTouchEnabled(true); }
    void fun_PandaTouchOff() { setTouchEnabled(false); }
    void GoToTricksView();
    void animPandaStandingHandsDown();
    void animPandaStandingHandsUp();

protected:
    /// Design points.
    struct Layout {
        Point tapPulse;
        Point twoFingerTapPulse;
        Point trickBanner;
    };

    /// Teaches the trick in `levelNo`, if that is one of this area's.
    explicit PlayArea(Screen area);

    // The build, from the back to the front. Each area puts its panda in between.
    void buildRoom(bool clicksWhenUnmuted);
    void buildProps(const Layout& layout);
    void buildHands();
    /// The way in from above the window, where the panda waits at `aloft`.
    ActionPtr droppingIn(Point landing) const;
    static constexpr Point aloft{498, 1200};

    /// Answers the event whose touch is in `touchPoint`.
    void judge(TouchPhase phase, int fingers);
    virtual void performTrick() = 0;
    virtual void PandaNoSignAnim();
    /// Leaves gestures unanswered for a while, until `touchPanda`.
    void rest(float seconds);
    virtual void touchPanda() { isArmed = true; }

    const Trick* const trick;
    Sprite* pandaPicture = nullptr;
    bool isArmed = true;

private:
    void buildSettingsWheel(bool clicksWhenUnmuted);
    void buildBanner(Point at);
    void animatePandaBody();
    void Menu();

    void succeed();
    void refuse();
    void DisplayHandNotation();
    Sprite* hintHand() const;

    void IdealTrickSound();
    void AppreciationSound();
    void WrongIndicationSound();

    Sprite* oneFingerHand = nullptr;
    Sprite* twoFingerHand = nullptr;
    Sprite* leftHandHint = nullptr;
    Sprite* tapPulse = nullptr;
    Sprite* twoFingerTapPulse = nullptr;
    Sprite* trick6FirstPicture = nullptr;
    Sprite* trick6LastPicture = nullptr;
    Point beginPoint;
};

} // namespace pet
