/*
 * Builds a puppet from picture parts in nested layers and moves it between an idle loop, a rest
 * pose and a ready state. Parts and layers enter their places in `restPoints` as they are built,
 * and the rest pose reads that map to put them back. `init` must make the layers before the parts
 * they hold, and it starts the idle loop last. A motion marks the panda busy and books a rest
 * pose, which in turn starts the repeating tick that makes it ready again.
 */
#include "Classes/panda/Panda.h"

#include "Classes/panda/Motifs.h"

namespace pet {
namespace {

// Anchors are fractions of a node's size, so the head turns about the middle of its lower edge.
constexpr Point neck{0.5, 0};
constexpr float leftHandAtRest = -20;
constexpr float settlingTime = 0.2;
/// How long after a ready tick the idle loop, once an expression has restarted it, runs again.
constexpr float readyWindow = 0.9;

Layer* addLayer(Node* holder, Size size, Point at, int z) {
    Layer* layer = holder->add(std::make_shared<Layer>(size), z);
    layer->setPosition(at);
    return layer;
}

// Only the parts still in motion: one that has come to a halt keeps its pose.
void straightenParts(const Node* holder) {
    // Direct children only. For the root layer these include the head and body layers, but not the
    // parts inside them.
    for (const NodePtr& part : holder->children()) {
        if (!part->hasActions())
            continue;
        part->stopActions();
        part->setScale(1);
        part->run(rotateTo(settlingTime, 0));
    }
}

void settle(Node* layer, Scale scale) {
    layer->stopActions();
    layer->run(spawn(scaleTo(settlingTime, scale), rotateTo(settlingTime, 0)));
}

} // namespace

using namespace motif;

void Panda::init() {
    isReady = true;
    rootLayer = addLayer(this, {255, 400}, {0, 0}, 10);
    // The root alone carries the design scale, so everything inside it is laid out in unscaled
    // picture points.
    rootLayer->setScale(design.scale());
    bodyLayer = addLayer(rootLayer, {253, 306}, {2.685, 4.529}, 0);
    headLayer = addLayer(rootLayer, {253, 200}, {2.685, 195}, 5);
    headLayer->setAnchor(neck);
    // The layers need rest points as well, because motions such as `BreathExpression` move a whole
    // layer.
    for (Layer* layer : {rootLayer, bodyLayer, headLayer})
        restPoints[layer] = layer->position();

    body = addPart(bodyLayer, "sitting_body.png", {131.504, 149.951});
    buildHead();
    buildLimbs();
    buildDebugLabels();
    playExpression();
}

// The place is in the holder's own space. The map is keyed by raw pointer, so whoever removes a
// part must erase its entry too, or the next rest pose would write to a node that may be gone.
Sprite* Panda::addPart(Node* holder, const std::string& picture, Point at, int z, Point anchor) {
    Sprite* part = holder->add(Sprite::create(picture), z);
    part->setPosition(at);
    part->setAnchor(anchor);
    restPoints[part] = at;
    return part;
}

// The pictures of one eye share one point, and z stacks them: whites and shut eye at 0, pupils at
// 2, lids at 3. The ears, at -1, lie behind the face.
void Panda::buildHead() {
    constexpr Point leftEye{85, 68};
    constexpr Point rightEye{175, 68};
    addPart(headLayer, "face.png", {131.504, 68.636});
    lips = addPart(headLayer, "lips_5.png", {131.504, 30});
    leftEar = addPart(headLayer, "ear_L.png", {60.843, 113.527}, -1);
    rightEar = addPart(headLayer, "ear_R.png", {198.431, 113.527}, -1);
    leftEyeball = addPart(headLayer, "eyeball_L.png", leftEye, 2);
    rightEyeball = addPart(headLayer, "eyeball_R.png", rightEye, 2);
    leftEye2 = addPart(headLayer, "eye_2_L.png", leftEye);
    rightEye2 = addPart(headLayer, "eye_2_R.png", rightEye);
    leftEyeBack = addPart(headLayer, "eyeback_L.png", leftEye);
    rightEyeBack = addPart(headLayer, "eyeback_R.png", rightEye);
    // Both lids use the left-hand picture and the right one is mirrored. The rest pose sets that
    // same picture again and relies on the flip still being there.
    leftEyelid = addPart(headLayer, "eye_ani_1_L.png", leftEye, 3);
    rightEyelid = addPart(headLayer, "eye_ani_1_L.png", rightEye, 3);
    rightEyelid->setFlippedX(true);
    showEyelids(false);
}

// Each anchor is the joint about which the limb turns; {1, 1}, for example, hangs the left hand
// from its upper right corner. Hands and legs at z 3 cover the leg parts at 2 and stay under the
// head layer at 5.
void Panda::buildLimbs() {
    leftHand = addPart(rootLayer, "sitting_left_hand.png", {95.545, 229.342}, 3, {1, 1});
    leftHand->setRotation(leftHandAtRest);
    rightHand = addPart(rootLayer, "sitting_right_hand.png", {204, 224.342}, 3, {0.7, 1});
    sittingLeftLeg = addPart(rootLayer, "sitting_left_leg.png", {65.553, 70.536}, 3, {0.7, 0.2});
    sittingRightLeg = addPart(rootLayer, "sitting_right_leg.png", {210.334, 70.711}, 3, {0.3, 0.2});
    sittingLeftLegPart =
        addPart(rootLayer, "sitting_left_leg_part_2.png", {90.546, 111.804}, 2, {0.65, 0.9});
    sittingRightLegPart =
        addPart(rootLayer, "sitting_right_leg_part_2.png", {185.36, 111.804}, 2, {0.4, 0.9});
}

void Panda::buildDebugLabels() {
    constexpr Colour blue{0, 0, 255};
    Point at{500, 1000};
    for (const char* name : {"happy left ", "happy right", "sad 1", "Face movement 1",
                             "Face movement 2", "eyeblink 1", "eyeblink 2", "clap", "okkk", "hurt",
                             "drink", "eat", "normal ", "face movement ", "breath "}) {
        // The labels are hidden. Their places are plain layer coordinates, not design points, and
        // run from y 1000 down to 300 in steps of 50.
        place(Label::create(name, {"arial", 35}, blue),
              {.scale = design.uniform(), .visible = false})
            ->setPosition(at);
        at.y -= 50;
    }
}

// Scale and rotation ease back over `settlingTime`, while positions and pictures jump at once.
// `isReady` stays false until the next ready tick.
void Panda::Normal_Expression() {
    isReady = false;
    headLayer->setAnchor(neck);
    showEyelids(false);
    straightenParts(headLayer);
    straightenParts(rootLayer);
    // The body sits in the body layer, which neither call of `straightenParts` goes through.
    body->setScale(1);
    settle(rootLayer, design.scale());
    settle(headLayer, 1);
    // This must follow `straightenParts`, which turns a moving hand towards 0 and not to its
    // slanted rest angle.
    leftHand->stopActions();
    leftHand->setRotation(leftHandAtRest);
    // The running moves have to be stopped by now, or they would carry the parts off again.
    for (const auto& [part, restPoint] : restPoints)
        part->setPosition(restPoint);

    lips->setPicture("lips_4.png");
    leftEyelid->setPicture("eye_ani_1_L.png");
    rightEyelid->setPicture("eye_ani_1_L.png");
    every(2, &Panda::ResetToNormal);
}

// The ready tick is left running, so that `playExpression` can still bring a new idle loop into
// step with it.
void Panda::cancelPending() {
    unschedule(&Panda::Normal_Expression);
    unschedule(&Panda::Idel_Expression);
}

void Panda::restAndIdleAfter(float seconds) {
    restAfter(seconds);
    after(seconds, &Panda::playExpression);
}

void Panda::playExpression() {
    const std::optional<float> tick = dueIn(&Panda::ResetToNormal);
    if (!tick) {
        every(1, &Panda::Idel_Expression);
        return;
    }
    // Each idle run closes the window that a ready tick opens. A loop restarted at the end of an
    // expression that a tap started late in a window would leave every later window shorter, until
    // the panda hardly answered a tap; restarted in step with the tick, each window stays whole.
    const float due = *tick + readyWindow;
    // Runs come a second apart, so only the fraction of `due` matters. With a tick due in 1.3 s,
    // `due` is 2.2 and the phase 0.2, which becomes a delay of 1.2; the run after that falls at
    // 2.2, just as the window ends. The added second keeps the delay at 0.5 or more.
    const float phase = due - std::floor(due);
    schedule({.interval = 1, .delay = phase < 0.5F ? phase + 1 : phase}, &Panda::Idel_Expression);
}

// Runs overlap, since a breath alone lasts two seconds and the loop repeats each second. The rest
// pose booked by the first run is not put off by later ones, so it still comes and clears whatever
// the overlaps leave behind.
void Panda::Idel_Expression() {
    earFlick();
    moveLips(4, chatter(0.5, 4, 3));
    handFlap();
    liftLegs();
    sittingLeftLegPart->run(legLift(1, 7));
    sittingRightLegPart->run(legLift(1, -7));
    SkewExpression();
    BreathExpression();
}

void Panda::SkewExpression() {
    becomeBusy();
    headLayer->setAnchor({0.5, 0.2});
    rockHead(0.2);
    // Six lid steps of 0.07 s, three times over, take about 1.26 s and so end before the rest
    // pose.
    runOnEyelids(repeat(lids(0.07, {1, 2, 3, 3, 2, 1}), 3));
    restAfter(2);
}

void Panda::BreathExpression() {
    becomeBusy();
    rootLayer->setAnchor({0.5, 0.4});
    // The two moves cancel out and the scale ends at the one the rest pose uses, so a full breath
    // leaves nothing to correct.
    rootLayer->run(sequence(spawn(moveBy(1, {0, 5}), scaleTo(1, design.scale({1, 1.01}))),
                            spawn(moveBy(1, {0, -5}), scaleTo(1, design.scale()))));
}

} // namespace pet
