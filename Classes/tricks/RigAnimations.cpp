/*
 * Animates the standing panda's rig: an idle motion repeated by a timer, and single answers to
 * gestures laid over it. The answers for Sit Down, Jump and a refusal unschedule the idle, start
 * actions on separate parts of the rig, and have `playIdealTrick` schedule it again. Dance idles
 * on `idealAnimTrick8` alone and restarts that timer instead. The methods use `rig` unchecked, so
 * `prepareTrick` has to have filled it first.
 */
#include "Classes/panda/Motifs.h"
#include "Classes/shell/Sounds.h"
#include "Classes/tricks/TricksPlayarea.h"

// No animation stops another. Every move is undone in full, so overlapping ones leave no drift.
namespace pet {
namespace {

constexpr float idlePeriod = 2;

/// The left one of a pair makes the motion by that angle, the right one by its opposite.
template <class MotionBy>
void runMirrored(Node* left, Node* right, float degrees, MotionBy motionBy) {
    // The factory runs once per side because each needs its own angle: -30 gives the left node -30
    // and the right one 30.
    left->run(motionBy(degrees));
    right->run(motionBy(-degrees));
}

// Goes out to the angle and back to zero, so it lasts twice its first argument: `swing(1, -30)`
// fills the two seconds of `idlePeriod`.
ActionPtr swing(float secondsEachWay, float degrees) {
    return turnThrough(secondsEachWay, {degrees, 0});
}

} // namespace

void TricksPlayarea::playIdealTrick() {
    every(idlePeriod, &TricksPlayarea::IdealAnimation);
}

void TricksPlayarea::restartDancersIdle() {
    // Dropping the timer first makes the period count anew from the latest answer.
    unschedule(&TricksPlayarea::idealAnimTrick8);
    every(idlePeriod, &TricksPlayarea::idealAnimTrick8);
}

void TricksPlayarea::lookHappy() {
    rig->setEyesOpen(true);
    rig->blink();
    rig->lips->setPicture("lips_4.png");
}

void TricksPlayarea::idealAnimTrick8() {
    for (Sprite* eye : {rig->leftEye1, rig->rightEye1})
        eye->setVisible(false);
    lookHappy();
    rig->swayHead(2, 1);
    rig->twitchEars();
    rig->breathe();
}

// Also ends what an answer left behind: this is where a seated panda gets its standing legs back.
// Dance doesn't schedule it, so arms folded in `prepareTrick` aren't sent home.
void TricksPlayarea::IdealAnimation() {
    idealAnimTrick8();
    rig->setSitting(false);
    rig->putHandsHome();
    runMirrored(rig->leftHand, rig->rightHand, -30, [](float out) { return swing(1, out); });
}

void TricksPlayarea::SitPandaAnimation() {
    unschedule(&TricksPlayarea::IdealAnimation);
    lookHappy();
    rig->rigLayer->run(rig->outAndBack(0.2, {0, 85}));
    rig->rigHeadLayer->run(repeat(sequence(delay(0.3), rig->outAndBack(0.3, {-10, 0})), 5));
    // Five swings of half a second each way take 5 s, as long as the table's rest after Sit Down.
    runMirrored(rig->leftHand, rig->rightHand, -40,
                [](float out) { return repeat(swing(0.5, out), 5); });
    after(0.001, &TricksPlayarea::displaySittingLegs);
    runMirrored(rig->sittingLeftLeg, rig->sittingRightLeg, 7,
                [](float out) { return repeat(motif::legLift(0.5, out), 5); });
    after(2, &TricksPlayarea::playIdealTrick);
}

void TricksPlayarea::displaySittingLegs() {
    rig->setSitting(true);
}

void TricksPlayarea::JumpPandaAnim() {
    unschedule(&TricksPlayarea::IdealAnimation);
    rig->setEyesOpen(false);
    rig->lips->setPicture("lips_3.png");
    play("View 7  emotion eye open.mp3");

    const ActionPtr duck = moveBy(0.3, {0, -5});
    rig->centreHeadPivot();
    // The head tilts both ways, straightens while it ducks, then rises by the reversed duck, so it
    // ends at its old height and angle.
    rig->rigHeadLayer->run(
        sequence(turnThrough(0.5, {-10, 10}), spawn(rotateTo(0.3, 0), duck), duck->reversed()));
    const Point height = design.at({0, 145});
    // The idle is scheduled as the leap starts, not on landing. The leap takes 0.8 s, and its two
    // moves cancel out.
    rig->rigLayer->run(sequence(call(this, &TricksPlayarea::playIdealTrick),
                                backOut(moveBy(0.5, height)), moveBy(0.3, -height)));
    for (Sprite* hand : {rig->leftHand, rig->rightHand})
        hand->run(rotateTo(0.1, 0));
    // Scales are absolute, so the second step must name the resting scale to end the squash.
    rig->body->run(sequence(scaleTo(0.5, design.scale({1, 0.8})), scaleTo(0.5, design.scale())));
    runMirrored(rig->standingLeftLeg, rig->standingRightLeg, -25,
                [](float out) { return swing(0.5, out); });
}

void TricksPlayarea::DancePanda() {
    lookHappy();
    rig->swayHead(4, 2);
    rig->lips->run(repeat(motif::mouths(0.2, {4, 1}), 4));
    runMirrored(rig->leftHand, rig->rightHand, -100, [](float up) {
        const float higher = 1.3F * up;
        return turnThrough(0.5, {up, higher, up, higher, up});
    });
    runMirrored(rig->standingLeftLeg, rig->standingRightLeg, -20, [](float out) {
        return turnThrough(0.5, {0, out, 0, out, 0});
    });
    // The table has no clip for Dance, so its sound is started here.
    after(0.8, &TricksPlayarea::Trick8Sound);
    restartDancersIdle();
}

void TricksPlayarea::Trick8Sound() {
    play("View 6  emotion.mp3");
}

// Both refusals share this. It leaves the eyes shut and the mouth changed until `lookHappy` resets
// them on the next idle tick.
void TricksPlayarea::shakeHead() {
    rig->centreHeadPivot();
    rig->rigHeadLayer->run(repeat(turnThrough(0.2, {-5, 5, 0}), 2));
    rig->rigLayer->run(rig->outAndBack(0.1, {0, 25}));
    rig->setEyesOpen(false);
    rig->lips->setPicture("lips_2.png");
    rig->breathe();
}

void TricksPlayarea::DenyPandaAnimation() {
    unschedule(&TricksPlayarea::IdealAnimation);
    shakeHead();
    rig->putHandsHome();
    runMirrored(rig->leftHand, rig->rightHand, -5,
                [](float out) { return repeat(sequence(delay(0.3), swing(0.4, out)), 4); });
    after(3, &TricksPlayarea::playIdealTrick);
}

void TricksPlayarea::DenyPandaAnimTrick8() {
    shakeHead();
    restartDancersIdle();
}

void TricksPlayarea::EyeBlink() {
    rig->showPupils(true);
    rig->blink(0.3, 0.01);
}

// Lasts 2.1 s beyond `wait`, and takes back both the shift and the enlargement, so glances can be
// chained.
ActionPtr TricksPlayarea::glance(float wait, Point offset) const {
    const ActionPtr aside = moveBy(0.2, design.at(offset));
    return sequence(delay(wait), scaleTo(0.1, design.uniform(1.1)), aside, delay(1.5),
                    aside->reversed(), scaleTo(0.1, design.uniform()));
}

void TricksPlayarea::EyeToLeft() {
    // The second wait counts from the end of the first glance: that one runs from 4 to 6.1 s, the
    // next from 19.1 to 21.2 s.
    rig->leftEyeball->run(sequence(glance(4, {-7, -5}), glance(13, {5, -5})));
    rig->rightEyeball->run(sequence(glance(4, {-3, -5}), glance(13, {9, -5})));
}

void TricksPlayarea::EyeToRight() {
    rig->leftEyeball->run(glance(4, {5, -5}));
    rig->rightEyeball->run(glance(4, {9, -5}));
}

void TricksPlayarea::PlayDeadAnim() {
    unschedule(&TricksPlayarea::IdealAnimation);
    stopActions();
    play("View 7  emotion.mp3");

    const ActionPtr slump = moveBy(0.3, design.at({-15, -5}));
    rig->rigHeadLayer->run(sequence(rotateTo(0.2, -15), slump, delay(3), slump->reversed()));
    runMirrored(rig->leftHand, rig->rightHand, -30, [](float out) { return rotateTo(1, out); });
    rig->lips->setPicture("lips_5.png");
    rig->setEyesOpen(true);
    const ActionPtr shut = motif::lids(0.07, {1, 2, 3});
    rig->leftEyelid->run(sequence(fadeIn(0.01), shut));
    // The right lid closes with the left, fades out two seconds later for a peek, then runs its
    // closing pictures again. The opening `fadeIn` is needed because an earlier run leaves this
    // lid transparent.
    rig->rightEyelid->run(sequence(fadeIn(0.01), shut, delay(2), fadeOut(0.2), delay(1), shut));
    rig->breathe();

    rest(2);
    after(3, &TricksPlayarea::playIdealTrick);
}

} // namespace pet
