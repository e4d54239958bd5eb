#pragma once

#include "Classes/tricks/PandaRig.h"
#include "Classes/tricks/PlayArea.h"

namespace pet {

/// The play area of the standing panda: Sit Down, Jump and Dance.
class TricksPlayarea : public PlayArea, public Creatable<TricksPlayarea> {
public:
    TricksPlayarea() : PlayArea(Screen::RigTricks) {}
    void init();

    void didSwipeUp(Node* /*recognizer*/) {}

    // Animations that no trick of this area asks for
    void EyeBlink();
    void EyeToLeft();
    void EyeToRight();
    void PlayDeadAnim();

private:
    void prepareTrick();
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void performTrick() override;
    void PandaNoSignAnim() override;

    void IdealAnimation();
    void idealAnimTrick8();
    void playIdealTrick();
    void restartDancersIdle();
    void SitPandaAnimation();
    void displaySittingLegs();
    void JumpPandaAnim();
    void DancePanda();
    void Trick8Sound();
    void DenyPandaAnimation();
    void DenyPandaAnimTrick8();

    void lookHappy();
    void shakeHead();
    ActionPtr glance(float wait, Point offset) const;

    /// Built whenever there is a trick to teach.
    std::optional<PandaRig> rig;
};

} // namespace pet
