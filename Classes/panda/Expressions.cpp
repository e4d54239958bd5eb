/*
 * Builds the panda's moods by running short motifs on its parts side by side. Most of them clear
 * what was pending, start the motions, and end by passing `restAfter` or `restAndIdleAfter` the
 * seconds until the panda rests. Motions on one part add up or compete, so several moods stop a
 * part's actions or set its anchor before they start new ones.
 */
#include "Classes/panda/Motifs.h"
#include "Classes/panda/Panda.h"

namespace pet {

using namespace motif;

void Panda::EyeCloseOpen() {
    putBack(leftHand);
    putBack(rightHand);
    showEyelids();
    // The fades keep the lids unseen between blinks. A lid cycle takes about 2.4 seconds and a lip
    // cycle 3, so the two drift apart. Neither loop ends by itself.
    runOnEyelids(
        forever(sequence(delay(2), fadeIn(0.01), lids(0.07, {1, 2, 3, 2, 1}), fadeOut(0.001))));
    lips->run(forever(sequence(delay(2), mouths(0.5, {1, 6}))));
}

void Panda::blink(float wait, float seconds) {
    // Comes before `restAfter`, and the callers schedule `playExpression` only after `blink`
    // returns, so that neither is among what is cancelled here.
    cancelPending();
    eyeShut(wait, seconds);
    headDrop();
    legSway();
    BreathExpression();
    restAfter(3);
}

void Panda::EyeBlink() {
    // A glance from `happySway` scales the pupils too and would compete with the scaling in
    // `eyeShut`.
    for (Sprite* part : {leftEyeBack, rightEyeBack, leftEyeball, rightEyeball})
        part->stopActions();
    moveLips(6, chatter(0.3, 6, 3));
    blink(0.21, 2.21);
    after(3, &Panda::playExpression);
}

void Panda::EyeBlink1() {
    showEyelids(false);
    lips->stopActions();
    // A single picture at 10 seconds a frame simply holds mouth 5.
    lips->run(mouths(10, {5}));
    blink(0.3, 5);
    after(2, &Panda::playExpression);
}

// Leaves the rest to its callers, which must schedule it. The glance takes 2.1 seconds, the head
// 3.5 and the lips 3.7, all within the 4.5 and 5 that they allow.
void Panda::happySway(float tilt, int sixthMouth, Point leftGlance, Point rightGlance) {
    // The second move is the exact opposite of the first, so the pupil ends where it began. Each
    // eye has an offset of its own.
    const auto glance = [](Point offset) {
        return sequence(scaleTo(0.1, 1.1), moveBy(0.2, offset), delay(1.5), moveBy(0.2, -offset),
                        scaleTo(0.1, 1));
    };
    becomeBusy();
    cancelPending();
    earFlick();
    headTilt(tilt);
    moveLips(4, mouths(0.5, {1, 4, 1, 4, 1, sixthMouth, 1}));
    leftEyeball->run(glance(leftGlance));
    rightEyeball->run(glance(rightGlance));
    handFlap();
}

void Panda::Happy_Expression_Left() {
    happySway(-10, 5, {7, -5}, {8, -5});
    legSway();
    restAndIdleAfter(4.5);
}

void Panda::Happy_Expression_Right() {
    happySway(10, 4, {-7, -5}, {-6, -5});
    restAndIdleAfter(5);
}

void Panda::playDead() {
    becomeBusy();
    cancelPending();
    earFlick();
    headTilt(-10);
    legSway();
    handFlap();
    lips->setPicture("lips_5.png");

    // Stops at picture 3 without the way back, so the left lid stays shut. The right one starts to
    // fade after about 2.2 seconds.
    const ActionPtr shut = sequence(fadeIn(0.01), lids(0.07, {1, 2, 3}));
    showEyelids();
    leftEyelid->run(shut);
    rightEyelid->run(sequence(shut, delay(2), fadeOut(0.2))); // It cannot resist a peek.
    restAndIdleAfter(6);
}

void Panda::Sliping_Expression() {
    isReady = false;
    lips->setPicture("lips_1.png");
    putBack(sittingLeftLeg);
    putBack(sittingRightLeg);
    if (globals.isIphone5) {
        liftLegs();
    } else {
        const auto swing = [this](Sprite* leg, float degrees) {
            // The moves back to the rest point take no time; the turns before them are absolute,
            // so the leg ends at minus `degrees`.
            leg->run(sequence(rotateTo(1, degrees), rotateTo(1, -degrees),
                              moveTo(0, restPoints.at(leg))));
        };
        swing(sittingLeftLeg, 15);
        swing(sittingRightLeg, -15);
    }
    rockHead(0.35);
    leftEyeBack->setPicture("eye1_L.png");
    rightEyeBack->setPicture("eye1_R.png");
    // The pupils are hidden while the other eye pictures are in place. No rest is scheduled here;
    // `openEyes` undoes both changes.
    leftEyeball->setVisible(false);
    rightEyeball->setVisible(false);
}

void Panda::openEyes() {
    leftEyeBack->setPicture("eyeback_L.png");
    rightEyeBack->setPicture("eyeback_R.png");
    leftEyeball->setVisible(true);
    rightEyeball->setVisible(true);
}

void Panda::nodAlong(float degrees, Point neck, Point bodyPivot, Scale squeezed) {
    becomeBusy();
    // The anchors are set first because the nod turns the head and the pulse scales the body about
    // them.
    headLayer->setAnchor(neck);
    bodyLayer->setAnchor(bodyPivot);
    showEyelids();
    // Ten rounds of 0.75 seconds make 7.5. This and the motions below outlast the 4.5 seconds
    // given to `restAfter`, so none of them runs out early.
    runOnEyelids(repeat(lids(0.15, {1, 2, 3, 2, 1}), 10));
    nod(degrees);
    pulseBody(squeezed);
    wagHands(3, 10);
    legKick();
    moveLips(4, chatter(0.5, 4, 7));
    restAfter(4.5);
}

void Panda::NackExpression_R() {
    nodAlong(5, {0.45, 0}, {0, 0}, 0.98);
}

void Panda::Ease_Happy() {
    isReady = false;
    const Point headHome = restPoints.at(headLayer);
    // Both jumps aim at points taken from the rest point, so the head ends at home wherever it
    // started: 15 down in 0.3 seconds, a tilt and back in 0.4, then home in 0.9.
    headLayer->run(sequence(backInOut(jumpTo(0.3, headHome - Point{0, 15}, 3, 3)),
                            thereAndBack(rotateBy(0.2, -10)), backIn(jumpTo(0.9, headHome, 1))));
    // Anchored at the middle of its lower edge, the body squeezes downwards and its base stays
    // put.
    bodyLayer->setAnchor({0.5, 0});
    bodyLayer->run(
        sequence(backInOut(scaleTo(0.5, {1, 0.98})), delay(0.7), backInOut(scaleTo(0.5, 1))));
    for (Sprite* pupil : {leftEyeball, rightEyeball})
        pupil->run(sequence(delay(0.3), thereAndBack(exponentialInOut(moveBy(0.2, {5, 0})))));
    for (Sprite* hand : {leftHand, rightHand})
        hand->run(thereAndBack(moveBy(1, {0, -3})));
    for (Sprite* thigh : {sittingLeftLegPart, sittingRightLegPart})
        thigh->run(thereAndBack(moveBy(1, {0, 3})));
    runOnEyelids(sequence(delay(0.5), lids(0.01, {1, 2, 3}), delay(0.5), lids(0.01, {3, 2, 1})));
    lips->setPicture("lips_4.png");
    lips->run(sequence(delay(0.5), mouths(0.1, {1, 2, 3, 4}), delay(1), mouths(0.1, {4, 3, 2, 1})));
    restAfter(4);
}

void Panda::HurtExpression() {
    becomeBusy();
    cancelPending();
    wagHands(10, 2);
    rootLayer->stopActions();
    rootLayer->run(sequence(bounceOut(moveBy(1, {0, 3})), bounceOut(moveBy(1, {0, -3}))));
    // Must come before `nod` below, which runs on the same layer and would be stopped with the
    // rest.
    headLayer->stopActions();
    headLayer->run(scaleTo(0.1, {1, 0.995}));
    lips->run(mouths(0.1, {1, 2}));
    for (Sprite* ear : {leftEar, rightEar}) {
        ear->stopActions();
        // An absolute target, 7 below the rest point. The ears stay down there, as nothing in this
        // mood lifts them again.
        ear->run(backInOut(moveTo(0.2, restPoints.at(ear) - Point{0, 7})));
    }
    nod(-5);
    pulseBody({0.99, 0.98});
    eyeShut(0.3, 3);
    legKick();
    restAndIdleAfter(3);
}

void Panda::turnOver(float degrees) {
    const auto quiver = [](float swollen) {
        return repeat(sequence(scaleTo(0.1, swollen), scaleTo(0.1, 1)), 4);
    };
    cancelPending();
    // The whole panda turns about its middle, out in one second and back in another. The quiver
    // lasts 0.8 seconds, so both are over well before the rest at 4.5.
    rootLayer->setAnchor({0.5, 0.5});
    rootLayer->run(sequence(rotateTo(1, degrees), rotateTo(1, 0)));
    lips->setPicture("lips_4.png");
    headLayer->setAnchor({0.5, 0});
    headLayer->run(quiver(1.03));
    body->run(quiver(1.02));
    restAndIdleAfter(4.5);
}

} // namespace pet
