/*
 * Assembles a panda from separate pictures and supplies the small motions that larger animations
 * combine. The parts hang in a tree: legs, hands, trunk layer and head layer sit on rigLayer,
 * while face, ears and eyes sit on the head layer and so follow its turns. Positions are given in
 * design coordinates and converted when a part is added or moved. Poses are switched by
 * visibility, since the parts for standing and sitting, and for open and shut eyes, all exist at
 * once.
 */
#include "Classes/tricks/PandaRig.h"

#include "Classes/panda/Motifs.h"

namespace pet {
namespace {

constexpr float rigScale = 1.3;
// Shared by buildTrunk() and putHandsHome(), so that the hands return exactly to where they were
// built.
constexpr Point leftHandHome{411, 305};
constexpr Point rightHandHome{490, 312};
constexpr Point leftEye{157, 153};
constexpr Point rightEye{237, 153};
// Parks the eyelids far outside the picture until blink() fetches them.
constexpr Point outOfView{10000, 10000};

void setVisible(std::initializer_list<Sprite*> parts, bool areVisible) {
    for (Sprite* part : parts)
        part->setVisible(areVisible);
}

} // namespace

// The order matters: rigLayer is the parent of all that follows, and buildEyes() needs the head
// layer made by buildHead(). The two setters come last because they touch parts from several
// steps; until then both sets of legs and both states of the eyes are visible.
PandaRig::PandaRig(DesignLayer& area) : design(area.design) {
    rigLayer = addLayer(&area, {405, 900}, {2, 47});
    rigLayer->setScale(rigScale);
    buildLegs();
    buildTrunk();
    buildHead();
    buildEyes();
    setSitting(false);
    setEyesOpen(true);
}

void PandaRig::buildLegs() {
    standingLeftLeg = addPart(rigLayer, "standing_left_leg_2.png", {505, 179});
    standingRightLeg = addPart(rigLayer, "standing_right_leg_2.png", {409, 182});
    // The sitting legs lie at depth 3, in front of their second parts at depth 2.
    sittingLeftLeg = addPart(rigLayer, "sitting_left_leg.png", {379, 172}, 3, {0.7, 0.2});
    sittingRightLeg = addPart(rigLayer, "sitting_right_leg.png", {535, 171}, 3, {0.3, 0.2});
    sittingRightLegPart =
        addPart(rigLayer, "sitting_right_leg_part_2.png", {509, 218}, 2, {0.4, 0.9});
    sittingLeftLegPart =
        addPart(rigLayer, "sitting_left_leg_part_2.png", {407, 219}, 2, {0.65, 0.9});
}

void PandaRig::buildTrunk() {
    rigBodyLayer = addLayer(rigLayer, {253, 306}, {42.684677, 154.529343});
    body = addPart(rigBodyLayer, "standing_body.png", {412, 97});
    // Replaces the uniform scale that addPart() has just set, so it has to come after it. The face
    // is treated likewise.
    body->setScale(design.scale());
    leftHand = addPart(rigLayer, "standing_left_hand.png", leftHandHome, 3, {0.9, 0.9});
    rightHand = addPart(rigLayer, "standing_right_hand.png", rightHandHome, 3, {0, 1});
}

void PandaRig::buildHead() {
    rigHeadLayer = addLayer(rigLayer, {385, 322}, {259, 193}, 5);
    // The middle of the lower edge is the neck, about which swayHead() turns the head.
    rigHeadLayer->setAnchor({0.5, 0});
    face = addPart(rigHeadLayer, "face.png", {194.728577, 158.635712});
    face->setScale(design.scale());
    lips = addPart(rigHeadLayer, "lips_1.png", {197, 119});
    // Depth -1 puts the ears behind the face.
    leftEar = addPart(rigHeadLayer, "ear_L.png", {125, 209}, -1);
    rightEar = addPart(rigHeadLayer, "ear_R.png", {269, 212}, -1);
}

void PandaRig::buildEyes() {
    leftEyeball = addPart(rigHeadLayer, "eyeball_L.png", leftEye, 2);
    rightEyeball = addPart(rigHeadLayer, "eyeball_R.png", {235, 153}, 2);
    leftEyeBack = addPart(rigHeadLayer, "eyeback_L.png", leftEye);
    rightEyeBack = addPart(rigHeadLayer, "eyeback_R.png", rightEye);
    rightEye2 = addPart(rigHeadLayer, "eye_2_R.png", rightEye);
    leftEye2 = addPart(rigHeadLayer, "eye_2_L.png", leftEye);
    rightEye1 = addPart(rigHeadLayer, "eye1_R.png", rightEye);
    leftEye1 = addPart(rigHeadLayer, "eye1_L.png", leftEye);
    setVisible({leftEye1, rightEye1}, false);
    // The lids go at depth 3, over the eyeballs at 2 and the eye backs at 0.
    leftEyelid = addPart(rigHeadLayer, "eye_ani_1_L.png", outOfView, 3);
    rightEyelid = addPart(rigHeadLayer, "eye_ani_1_L.png", outOfView, 3);
    // Both lids use the left picture, so the right one is mirrored.
    rightEyelid->setFlippedX(true);
}

// Width and height are scaled separately: with sx = 2 and sy = 1, a size of {405, 900} becomes
// {810, 900}.
Node* PandaRig::addLayer(Node* parent, Size size, Point corner, int z) const {
    Node* layer = parent->add(
        std::make_shared<Layer>(Size{size.width * design.sx, size.height * design.sy}), z);
    layer->setPosition(design.at(corner));
    return layer;
}

Sprite* PandaRig::addPart(Node* parent, const char* picture, Point at, int z, Point anchor) const {
    Sprite* part = parent->add(Sprite::create(picture), z);
    part->setPosition(design.at(at));
    part->setAnchor(anchor);
    part->setScale(design.uniform());
    return part;
}

void PandaRig::foldArmsToDance() const {
    const auto fold = [this](Sprite* hand, Point shoulder, float degrees) {
        // Brings the hand in front of the head layer, which is at depth 5.
        hand->setZ(50);
        hand->setRotation(degrees);
        hand->setPosition(design.at(shoulder));
    };
    fold(rightHand, {543, 289}, 100);
    fold(leftHand, {374, 286}, -100);
}

// Resets place and depth only; a rotation given by foldArmsToDance() is not touched here.
void PandaRig::putHandsHome() const {
    leftHand->setPosition(design.at(leftHandHome));
    rightHand->setPosition(design.at(rightHandHome));
    rightHand->setZ(1);
    leftHand->setZ(1);
}

// The two sets of legs are always switched in opposite ways, so that exactly one is seen.
void PandaRig::setSitting(bool isSitting) const {
    setVisible({sittingLeftLeg, sittingRightLeg, sittingLeftLegPart, sittingRightLegPart},
               isSitting);
    setVisible({standingLeftLeg, standingRightLeg}, !isSitting);
}

// Leaves the lids and the shut arcs alone; setEyesOpen() switches those along with the pupils.
void PandaRig::showPupils(bool areShown) const {
    setVisible({leftEyeball, rightEyeball, leftEyeBack, rightEyeBack}, areShown);
}

// The lids are hidden with the pupils, so a blink doesn't show over shut eyes.
void PandaRig::setEyesOpen(bool areOpen) const {
    showPupils(areOpen);
    setVisible({leftEyelid, rightEyelid}, areOpen);
    setVisible({leftEye2, rightEye2}, !areOpen);
}

// Moves the lids from their parking place onto the eyes, where they remain, faded out, after the
// blink. The frames run 1, 2, 3, 2, 1, so the lid closes and opens again by the same steps.
void PandaRig::blink(float wait, float fadeOutSeconds) const {
    const ActionPtr lid = motif::lids(0.07, {1, 2, 3, 2, 1});
    leftEyelid->setPosition(design.at(leftEye));
    rightEyelid->setPosition(design.at(rightEye));
    for (Sprite* eyelid : {leftEyelid, rightEyelid})
        eyelid->run(sequence(delay(wait), fadeIn(0.01), lid, fadeOut(fadeOutSeconds)));
}

// One pass takes 0.3 + 3 × 0.5 = 1.8 s, so two passes take 3.6 s. It ends at angle 0, which lets
// the next pass start from an upright head.
void PandaRig::swayHead(float degrees, unsigned times) const {
    rigHeadLayer->run(
        repeat(sequence(delay(0.3), turnThrough(0.5, {-degrees, degrees, 0})), times));
}

// Opposite signs in x draw the ears towards each other, while both dip by 5.
void PandaRig::twitchEars() const {
    leftEar->run(outAndBack(0.15, {5, -5}));
    rightEar->run(outAndBack(0.15, {-5, -5}));
}

// Rises by 5 and stretches from 1.3 to 1.31 in height during one second, then undoes both in the
// next. The width keeps rigScale, and ending on it lets breaths be repeated without the panda
// growing.
void PandaRig::breathe() const {
    rigLayer->run(
        spawn(outAndBack(1, {0, 5}), sequence(scaleTo(1, {rigScale, 1.31}), scaleTo(1, rigScale))));
}

ActionPtr PandaRig::outAndBack(float seconds, Point offset) const {
    return motif::thereAndBack(moveBy(seconds, design.at(offset)));
}

// The angles are absolute, not steps: from 0, {-10, 10, 0} turns by 10, 20 and 10 degrees. As each
// turn takes the same time, the middle one is twice as fast.
ActionPtr turnThrough(float secondsEach, std::initializer_list<float> angles) {
    std::vector<ActionPtr> turns;
    for (const float angle : angles)
        turns.push_back(rotateTo(secondsEach, angle));
    return sequence(std::move(turns));
}

} // namespace pet
