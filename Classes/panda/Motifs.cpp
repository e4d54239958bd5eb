/*
 * Supplies the building blocks of the panda's moods: functions that only make an action, and
 * `Panda` methods that run such actions on fixed parts. Steps written with `By` are paired with
 * their opposite so that a part returns to where it was, while those written with `To` aim at a
 * fixed angle or scale. The methods neither stop earlier actions nor schedule a rest; the mood
 * that combines them does that.
 */
#include "Classes/panda/Motifs.h"

#include "Classes/panda/Panda.h"

namespace pet {
namespace motif {

ActionPtr frames(float secondsPerFrame, const std::string& stem, const std::vector<int>& numbers,
                 const std::string& ending) {
    std::vector<std::string> files;
    files.reserve(numbers.size());
    for (const int number : numbers)
        files.push_back(format("%s%d%s", stem.c_str(), number, ending.c_str()));
    return flipBook(secondsPerFrame, files);
}

ActionPtr mouths(float secondsPerFrame, const std::vector<int>& shapes) {
    return frames(secondsPerFrame, "lips_", shapes);
}

// Closes on shape 1 whatever the count: 0.3 seconds, shape 6 and 3 times show 1, 6, 1, 6, 1, 6, 1
// in 2.1 seconds.
ActionPtr chatter(float secondsPerFrame, int shape, int times) {
    return sequence(repeat(mouths(secondsPerFrame, {1, shape}), times),
                    mouths(secondsPerFrame, {1}));
}

// Both eyelids use the "_L" pictures, since `runOnEyelids` gives them the same action.
ActionPtr lids(float secondsPerFrame, const std::vector<int>& steps) {
    return frames(secondsPerFrame, "eye_ani_", steps, "_L.png");
}

// Takes twice the time of `there`. The motifs and moods pass relative steps, which can be reversed
// without knowing where the part started.
ActionPtr thereAndBack(const ActionPtr& there) {
    return sequence(there, there->reversed());
}

ActionPtr pulse(Scale squeezed) {
    return repeat(sequence(scaleTo(0.5, squeezed), scaleTo(0.5, 1)), 10);
}

// The angle is absolute but the height is relative, so a lift that is cut short leaves the leg up
// to 3 too high until it is put back.
ActionPtr legLift(float seconds, float degrees) {
    return sequence(spawn(moveBy(seconds, {0, 3}), rotateTo(seconds, degrees)),
                    spawn(moveBy(seconds, {0, -3}), rotateTo(seconds, 0)));
}

} // namespace motif

using namespace motif;

void Panda::earFlick() {
    // `side` mirrors the turn and the sideways step, while both ears drop by 5. Two folds of 1.4
    // seconds take 2.8.
    const auto flick = [](float side) {
        const ActionPtr fold =
            spawn(backInOut(rotateBy(0.7, 5 * side)), moveBy(0.7, {-5 * side, -5}));
        return repeat(thereAndBack(fold), 2);
    };
    leftEar->run(flick(left));
    rightEar->run(flick(right));
}

void Panda::headTilt(float degrees) {
    headLayer->run(sequence(spawn(exponentialOut(rotateBy(1, degrees)), moveBy(0.5, {0, -15})),
                            delay(1.5),
                            spawn(exponentialOut(rotateBy(1, -degrees)), moveBy(1, {0, 15}))));
}

// Lasts 0.5 + 1.5 + 1 = 3 seconds, just what `blink` allows before its rest.
void Panda::headDrop() {
    headLayer->run(sequence(moveBy(0.5, {0, -15}), delay(1.5), moveBy(1, {0, 15})));
}

void Panda::nod(float degrees) {
    headLayer->run(repeat(thereAndBack(spawn(rotateBy(0.5, degrees), moveBy(0.5, {-5, -5}))), 10));
}

void Panda::rockHead(float secondsPerStep) {
    // Absolute angles keep the 20 steps from adding up, and the last one leaves the head straight.
    // At 0.35 seconds a step it rocks for 7 seconds.
    const auto to = [=](float degrees) { return rotateTo(secondsPerStep, degrees); };
    headLayer->run(repeat(sequence(to(2), to(0), to(-2), to(0)), 5));
}

void Panda::eyeShut(float wait, float seconds) {
    // Hides the parts by scale and not by visibility, so pupils that `Sliping_Expression` made
    // invisible do not reappear when the scale returns to 1.
    const ActionPtr vanish = sequence(delay(wait), scaleTo(0, 0), delay(seconds), scaleTo(0, 1));
    for (Sprite* part : {leftEyeBack, rightEyeBack, leftEyeball, rightEyeball})
        part->run(vanish);
}

void Panda::showEyelids(bool areShown) {
    leftEyelid->setVisible(areShown);
    rightEyelid->setVisible(areShown);
}

void Panda::runOnEyelids(const ActionPtr& action) {
    leftEyelid->run(action);
    rightEyelid->run(action);
}

// `first` shows at once and holds for 0.2 seconds before the action takes over. The parameter
// `mouths` hides the function of that name in here.
void Panda::moveLips(int first, const ActionPtr& mouths) {
    lips->setPicture(format("lips_%d.png", first));
    lips->run(sequence(delay(0.2), mouths));
}

void Panda::swingHands(float degrees, float out, float hold, float back) {
    const auto swing = [=](float angle) {
        return sequence(rotateBy(out, angle), delay(hold), rotateBy(back, -angle));
    };
    leftHand->run(swing(degrees));
    rightHand->run(swing(-degrees));
}

// One wag takes a second, so `times` is also the length in seconds. The hands turn in opposite
// directions.
void Panda::wagHands(float degrees, unsigned times) {
    leftHand->run(repeat(thereAndBack(rotateBy(0.5, degrees)), times));
    rightHand->run(repeat(thereAndBack(rotateBy(0.5, -degrees)), times));
}

void Panda::legSway() {
    // Both legs lean the same way, unlike in `legKick`. After 5 seconds the sway ends at -5
    // degrees, not upright.
    const ActionPtr sway = repeat(sequence(rotateTo(0.5, 5), rotateTo(0.5, -5)), 5);
    sittingLeftLeg->run(sway);
    sittingRightLeg->run(sway);
}

void Panda::liftLegs() {
    sittingLeftLeg->run(legLift(1, 7));
    sittingRightLeg->run(legLift(1, -7));
}

void Panda::legKick() {
    sittingLeftLeg->run(repeat(legLift(0.5, 7), 10));
    sittingRightLeg->run(repeat(legLift(0.5, -7), 10));
}

void Panda::pulseBody(Scale squeezed) {
    // Body and thighs share the rhythm of `pulse`, 10 rounds of a second each, so they squeeze
    // together; only the body's depth is the caller's choice.
    bodyLayer->run(pulse(squeezed));
    sittingLeftLegPart->run(pulse(0.98));
    sittingRightLegPart->run(pulse(0.98));
}

} // namespace pet
