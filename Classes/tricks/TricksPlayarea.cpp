/*
 * Sets up the standing panda's area, hands each phase of a touch to `judge` with its finger count,
 * and picks the animation for a success or a refusal. The animations are started through short
 * timers and work on the rig that `prepareTrick` builds.
 */
#include "Classes/tricks/TricksPlayarea.h"

#include "Classes/tricks/GestureRecognizers.h"

namespace pet {

void TricksPlayarea::init() {
    buildRoom(/*clicksWhenUnmuted=*/false);
    buildProps(
        {.tapPulse = {517, 339}, .twoFingerTapPulse = {512, 348}, .trickBanner = {522, 762}});
    // Without a trick there is no rig and no idle timer. The hands are built afterwards to lie in
    // front of the panda.
    if (trick)
        prepareTrick();
    buildHands();
    listenForTouches();
}

void TricksPlayarea::prepareTrick() {
    rig.emplace(*this);
    if (trick->number == TrickNo::Dance) {
        restartDancersIdle();
        watchForSwipe(this, &TricksPlayarea::didSwipeUp, SwipeGestureRecognizer::up);
        rig->foldArmsToDance();
    } else {
        playIdealTrick();
    }
}

bool TricksPlayarea::onTouchesBegan(const Touch& touch) {
    judge(TouchPhase::Began, touch.fingersInEvent);
    return true;
}

void TricksPlayarea::onTouchesMoved(const Touch& touch) {
    judge(TouchPhase::Moved, touch.fingersInEvent);
}

void TricksPlayarea::onTouchesEnded(const Touch& touch) {
    judge(TouchPhase::Ended, touch.fingersInEvent);
}

// The last branch can only be Dance, the third trick of this area.
void TricksPlayarea::performTrick() {
    if (trick->number == TrickNo::SitDown)
        after(0.1, &TricksPlayarea::SitPandaAnimation);
    else if (trick->number == TrickNo::Jump)
        after(0.1, &TricksPlayarea::JumpPandaAnim);
    else
        after(0.001, &TricksPlayarea::DancePanda);
}

void TricksPlayarea::PandaNoSignAnim() {
    after(0.001, trick->number == TrickNo::Dance ? &TricksPlayarea::DenyPandaAnimTrick8
                                                 : &TricksPlayarea::DenyPandaAnimation);
    PlayArea::PandaNoSignAnim();
}

} // namespace pet
