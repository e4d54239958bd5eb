/*
 * Runs the puppet's area: the panda drops in, shows an idle expression on a timer, and answers
 * gestures that `judge` decides. An answer first stills the face, then starts its own expression.
 * While the area rests, `isArmed` holds the idle back, and `touchPanda` restores the normal face
 * before arming it again.
 */
#include "Classes/tricks/TricksPlayarea1.h"

#include "Classes/panda/Panda.h"
#include "Classes/shell/HostBridge.h"
#include "Classes/tricks/GestureRecognizers.h"

namespace pet {
namespace {

bool choosesRight() {
    return randomBelow(2) == 0;
}

} // namespace

void TricksPlayarea1::init() {
    buildRoom(/*clicksWhenUnmuted=*/true);
    // The puppet is made even without a trick, only hidden, so the timer below always has one to
    // work on.
    panda = place(Panda::create(), {.at = aloft, .scale = 1.35, .visible = trick != nullptr});
    panda->run(droppingIn({536, 150}));
    every(3, &TricksPlayarea1::playExpretion);
    buildProps(
        {.tapPulse = {530, 390}, .twoFingerTapPulse = {530, 390}, .trickBanner = {502, 762}});
    if (trick)
        prepareTrick();
    buildHands();
    listenForAllTouches();
    demoClass::setMultiTouchOn(true);
}

void TricksPlayarea1::prepareTrick() {
    if (trick->number == TrickNo::Affection) {
        panda->lips->setPicture("lips_1.png");
    } else if (trick->number == TrickNo::Tongue) {
        panda->lips->setPicture("lips_6.png");
    } else if (trick->number == TrickNo::Rotate) {
        // The recognizer's callback only logs. Rotate is won through `judge`, when two fingers
        // come down.
        tapRecognizer = add(TapGestureRecognizer::create());
        tapRecognizer->setTarget(this, &TricksPlayarea1::didTap);
        tapRecognizer->setNumberOfTapsRequired(2);
        tapRecognizer->setCancelsTouchesInView(true);
    } else if (trick->number == TrickNo::PlayDead) {
        watchForSwipe(this, &TricksPlayarea1::didSwipeDown, SwipeGestureRecognizer::down);
    }
}

void TricksPlayarea1::listenForAllTouches() {
    // Makes one handler per phase. `phase` is captured by value because the handlers outlive this
    // call. The touch point is set before `judge`, which reads it, and two touches in the event
    // count as two fingers.
    const auto judging = [this](TouchPhase phase) {
        return [this, phase](std::span<const Touch> touches) {
            setTouchPoint(touches.front());
            judge(phase, static_cast<int>(touches.size()));
        };
    };
    listen(AllTouchesListener{.began = judging(TouchPhase::Began),
                              .moved = judging(TouchPhase::Moved),
                              .ended = judging(TouchPhase::Ended)});
}

void TricksPlayarea1::playExpretion() {
    if (panda->isReady && isArmed)
        panda->Idel_Expression();
}

void TricksPlayarea1::stillFace() {
    panda->unschedule(&Panda::playExpression); // Every answer asks for it anew.
    for (Sprite* part : {panda->lips, panda->leftEyelid, panda->rightEyelid})
        part->stopActions();
}

void TricksPlayarea1::performTrick() {
    // Must come before the answer, or it would stop the actions the answer has just started.
    stillFace();
    switch (trick->number) {
    case TrickNo::CloseEyes:
        return closeEyes();
    case TrickNo::Affection:
        return showAffection();
    case TrickNo::Tongue:
        return stickTongueOut();
    case TrickNo::Rotate:
        return choosesRight() ? panda->RotateRight() : panda->RotateLeft();
    // Play Dead, the one trick of this area not named above.
    default:
        return panda->playDead();
    }
}

void TricksPlayarea1::closeEyes() {
    for (Sprite* eyelid : {panda->leftEyelid, panda->rightEyelid})
        eyelid->setVisible(false);
    // Only `init` schedules this timer, so the idle expression stays off after this trick until
    // the area is built again.
    unschedule(&TricksPlayarea1::playExpretion);
    panda->EyeBlink();
}

void TricksPlayarea1::showAffection() {
    emit("MagicHearts.plist", pandaPicture->position() + Point{20, 200 * design.sy}, 1);
    if (choosesRight())
        panda->Happy_Expression_Right();
    else
        panda->Happy_Expression_Left();
}

void TricksPlayarea1::stickTongueOut() {
    unschedule(&TricksPlayarea1::playExpretion);
    panda->EyeBlink1();
}

void TricksPlayarea1::PandaNoSignAnim() {
    PlayArea::PandaNoSignAnim();
    // Stilled before the hurt face is started, for the same reason as in `performTrick`.
    stillFace();
    panda->HurtExpression();
}

void TricksPlayarea1::touchPanda() {
    panda->Normal_Expression();
    PlayArea::touchPanda();
}

} // namespace pet
