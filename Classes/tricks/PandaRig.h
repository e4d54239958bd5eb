#pragma once

#include "Classes/shell/DesignLayer.h"

namespace pet {

/// The standing panda: its parts, and the small motions that its animations are made of.
class PandaRig {
public:
    /// Builds it into the layer, which owns the parts.
    explicit PandaRig(DesignLayer& area);

    void foldArmsToDance() const;
    void putHandsHome() const;
    void setSitting(bool isSitting) const;

    void showPupils(bool areShown) const;
    /// The eyes are open, or else shut in two arcs.
    void setEyesOpen(bool areOpen) const;
    void blink(float wait = 0, float fadeOutSeconds = 0.001) const;
    void swayHead(float degrees, unsigned times) const;
    /// From now on the head turns about its middle instead of its neck.
    void centreHeadPivot() const { rigHeadLayer->setAnchor({0.5, 0.5}); }
    void twitchEars() const;
    void breathe() const;

    /// Out by a design offset and back, each way in that time.
    ActionPtr outAndBack(float seconds, Point offset) const;

    Node* rigLayer = nullptr;
    Node* rigBodyLayer = nullptr;
    Node* rigHeadLayer = nullptr;
    Sprite* body = nullptr;
    Sprite* leftHand = nullptr;
    Sprite* rightHand = nullptr;
    Sprite* standingLeftLeg = nullptr;
    Sprite* standingRightLeg = nullptr;
    Sprite* sittingLeftLeg = nullptr;
    Sprite* sittingRightLeg = nullptr;
    Sprite* sittingLeftLegPart = nullptr;
    Sprite* sittingRightLegPart = nullptr;

    Sprite* face = nullptr;
    Sprite* lips = nullptr;
    Sprite* leftEar = nullptr;
    Sprite* rightEar = nullptr;
    Sprite* leftEyeball = nullptr;
    Sprite* rightEyeball = nullptr;
    Sprite* leftEyeBack = nullptr;
    Sprite* rightEyeBack = nullptr;
    Sprite* leftEye2 = nullptr;
    Sprite* rightEye2 = nullptr;
    /// Another pair of eyes, which no animation shows.
    Sprite* leftEye1 = nullptr;
    Sprite* rightEye1 = nullptr;
    Sprite* leftEyelid = nullptr;
    Sprite* rightEyelid = nullptr;

private:
    void buildLegs();
    void buildTrunk();
    void buildHead();
    void buildEyes();
    Node* addLayer(Node* parent, Size size, Point corner, int z = 0) const;
    Sprite* addPart(Node* parent, const char* picture, Point at, int z = 0,
                    Point anchor = {0.5, 0.5}) const;

    DesignSpace design;
};

/// Turns to each of the angles in order, each in that time.
ActionPtr turnThrough(float secondsEach, std::initializer_list<float> angles);

} // namespace pet
