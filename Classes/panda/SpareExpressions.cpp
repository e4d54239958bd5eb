/*
 * Holds further expressions, two ways to pick one at random, and changes to the puppet's look such
 * as pupils that lean towards a touch. An expression starts actions on several parts at once and
 * relies on a later rest pose to undo them. `update` spends `isLiveReady`, which the ready tick
 * sets, so that one tick starts at most one random expression. `touchPoint` carries the last touch
 * from the touch handlers to `DoEyeRotation`.
 */
#include "Classes/panda/Motifs.h"
#include "Classes/panda/Panda.h"

#include <algorithm>

namespace pet {

using namespace motif;

namespace {

// Counts down from 17, the picture that the callers set first, so the flip-book starts without a
// jump. Four frames of 0.15 s make a gulp of 0.6 s.
ActionPtr gulp(float secondsPerFrame) {
    return frames(secondsPerFrame, "Lorvex_lips_", {17, 16, 15, 14});
}

ActionPtr droopingLid(const std::string& shutEye) {
    std::vector<std::string> files{"eye_ani_1_L.png", "eye_ani_2_L.png", "eye_ani_3_L.png", shutEye,
                                   "eye_2_L.png"};
    // This flip-book has to be built before the list is reversed in place for the opening one.
    // Five frames each way and the wait between come to 0.35 + 2 + 0.35 = 2.7 s.
    const ActionPtr closing = flipBook(0.07, files);
    std::ranges::reverse(files);
    return sequence(closing, delay(2), flipBook(0.07, files));
}

// Does nothing for a hand that no holder has supplied. The approach takes 0.3 s and the four beats
// 0.3 s each, 1.5 s in all; `side` makes the two hands beat in opposite directions.
void clap(Sprite* hand, float side, float degrees, Point meeting) {
    if (hand)
        hand->run(sequence(spawn(rotateBy(0.3, degrees), moveTo(0.3, meeting)),
                           repeat(thereAndBack(rotateBy(0.15, 10 * side)), 4)));
}

} // namespace

void Panda::update(float /*seconds*/) {
    if (isResetPending) {
        // Calls off the timers that could break the pose. The rest pose must come after this loop,
        // because it starts the ready tick that the loop has just stopped.
        for (const auto timer :
             {&Panda::EyeBlink, &Panda::EyeBlink_Custom, &Panda::Happy_Expression_Left,
              &Panda::Happy_Expression_Right, &Panda::Sad_Expression, &Panda::Normal_Expression,
              &Panda::Eating_Expression, &Panda::HurtExpression, &Panda::Drink_Expression,
              &Panda::NackExpression_L, &Panda::LiveExpression, &Panda::ResetToNormal})
            unschedule(timer);
        Normal_Expression();
    } else {
        LiveExpression();
        // Cleared here whatever was chosen, as not every expression clears it at once by itself.
        isLiveReady = false;
    }
}

void Panda::LiveExpression() {
    static constexpr std::array choices{
        &Panda::Happy_Expression_Left, &Panda::Happy_Expression_Right, &Panda::Sad_Expression,
        &Panda::NackExpression_L,      &Panda::NackExpression_R,       &Panda::EyeBlink,
        &Panda::EyeBlink_Custom,       &Panda::Clap_Expression,        &Panda::Ease_Happy,
        &Panda::HurtExpression};
    if (!isLiveReady)
        return;
    const int choice = randomBelow(choices.size());
    logInfo("LiveExpression%d", choice + 1);
    // The speed stays at 0.02 afterwards, so later direct calls of `EyeBlink_Custom` use it too
    // until `setEyeBlinkSpeed` changes it.
    if (choices[choice] == &Panda::EyeBlink_Custom)
        eyeBlinkSpeed = 0.02;
    std::invoke(choices[choice], this);
}

// Unlike `LiveExpression`, this plays at once without asking whether the panda is ready.
void Panda::Random_Expressions() {
    static constexpr std::array choices{&Panda::Happy_Expression_Left, &Panda::Ease_Happy,
                                        &Panda::Sad_Expression};
    std::invoke(choices[randomBelow(choices.size())], this);
}

void Panda::slowBlink(float secondsPerFrame, unsigned times) {
    const std::vector steps{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    leftEyelid->run(repeat(frames(secondsPerFrame, "Lorvex_eye_ani_L_", steps), times));
    rightEyelid->run(repeat(frames(secondsPerFrame, "Lorvex_eye_ani_R_", steps), times));
}

void Panda::EyeBlink_Custom() {
    isLiveReady = false;
    slowBlink(eyeBlinkSpeed, 1);
    // The blink has 19 frames, so twenty frame times leave one to spare: at 0.05 s a frame it ends
    // at 0.95 s and the rest pose is due at 1 s.
    restAfter(20 * eyeBlinkSpeed);
}

void Panda::Eating_Expression() {
    becomeBusy();
    slowBlink(0.02, 2);
    lips->setPicture("Lorvex_lips_17.png");
    lips->run(repeat(gulp(0.15), 3));
    restAfter(6);
}

void Panda::Drink_Expression() {
    isLiveReady = false;
    slowBlink(0.02, 1);
    lips->setPicture("Lorvex_lips_17.png");
    // A sip takes 0.5 + 4 × 0.3 = 1.7 s. A negative count is raised to 0, since as an unsigned
    // number of repeats it would become enormous.
    lips->run(repeat(sequence(delay(0.5), gulp(0.3)), std::max(drinkVal, 0)));
    restAfter(20 * static_cast<float>(drinkVal));
}

// The panda is marked busy only through `BreathExpression`. The drooping lids are the longest
// motion built here, at 2.7 s, and the rest pose follows at 3 s.
void Panda::Sad_Expression() {
    leftEar->run(thereAndBack(moveBy(0.7, {5, -5})));
    rightEar->run(thereAndBack(moveBy(0.7, {-5, -5})));
    headLayer->run(sequence(moveBy(0.5, {0, -10}), delay(1), moveBy(1, {0, 10})));
    lips->setPicture("lips_3.png");
    lips->run(sequence(mouths(0.05, {3, 1, 2}), delay(1), mouths(0.1, {2, 1, 3})));
    showEyelids();
    leftEyelid->run(droopingLid("eye1_L.png"));
    rightEyelid->run(droopingLid("eye1_R.png"));
    eyeShut(0.3, 2.2);
    rootLayer->run(sequence(scaleTo(0.4, design.scale({0.99, 0.98})), scaleTo(2, design.scale())));
    swingHands(-5, 0.5, 1, 1);
    liftLegs();
    BreathExpression();
    restAfter(3);
}

void Panda::NackExpression_L() {
    nodAlong(-5, {0.55, 0}, {1, 0}, {0.99, 0.98});
}

void Panda::Clap_Expression() {
    becomeBusy();
    slowBlink(0.04, 3);
    const ActionPtr hop = moveBy(0.3, design.at({0, 3}));
    // Each half is eased by itself, so the way down gets the same back-out curve as the way up and
    // not its mirror image.
    rootLayer->run(repeat(sequence(backOut(hop), backOut(hop->reversed())), 2));
    headLayer->setAnchor({0.55, 0});
    headLayer->run(repeat(thereAndBack(rotateBy(0.3, -3)), 3));
    leftHand->run(rotateBy(0.3, -15));
    rightHand->run(rotateBy(0.3, 15));
    clap(clapLeftHand, left, -20, {13, 48});
    clap(clapRightHand, right, 15, {63, 40});
    lips->setPicture("Lorvex_lips_14.png");
    lips->run(sequence(delay(0.2), frames(0.1, "Lorvex_lips_", {14, 15, 16, 17})));
    // This is an action and not a timer, so `cancelPending` does not call it off and a rest pose
    // already booked does not hold it back. It falls due just as the clapping hands finish.
    run(sequence(delay(1.5), call(this, &Panda::Normal_Expression)));
}

void Panda::onTouchesMoved(const Touch& touch) {
    // If the touch cannot be converted to the head's space, the previous point is kept.
    touchPoint = headLayer->fromWindow(touch.at).value_or(touchPoint);
}

void Panda::DoEyeRotation() {
    for (Sprite* pupil : {leftEyeball, rightEyeball}) {
        const Point home = restPoints.at(pupil);
        // Measured from the rest point and not from where the pupil is now, so repeated calls do
        // not add up. A touch 200 to the right of the eye shifts its pupil by 4.
        pupil->setPosition(home + (touchPoint - home) * 0.02F);
    }
}

void Panda::StopEyeRotation() {
    // Makes the next `update` free to play without waiting for a tick; `isReady` is left as it
    // was.
    isLiveReady = true;
    putBack(leftEyeball);
    putBack(rightEyeball);
}

void Panda::SetCatBody2() {
    for (Sprite* part : {body, sittingLeftLeg, sittingRightLeg}) {
        // The entry goes first, because removal may free the sprite while the map holds only a raw
        // pointer. `addPart` then enters the replacement.
        restPoints.erase(part);
        part->removeFromParent();
    }
    body = addPart(bodyLayer, "Lorvex_pregnet-body.png", {186.408, 319.433});
    sittingLeftLeg = addPart(rootLayer, "Lorvex_leg_L_2.png", {115.519, 197.538}, 3, {0.63, 0.77});
    sittingRightLeg = addPart(rootLayer, "Lorvex_leg_R_2.png", {243.249, 191.487}, 3, {0.41, 0.74});
}

void Panda::showDust() {
    // The spots start hidden and share tag 1. Each call adds a whole new set.
    for (const Point spot : dirtSpots)
        place("DUST-BUBBLE (2).png",
              {.at = spot, .scale = design.uniform(0.2), .tag = 1, .visible = false});
}

} // namespace pet
