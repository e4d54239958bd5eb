#pragma once

#include "Classes/shell/ScreenLayer.h"

#include <map>

namespace pet {

/// The sitting panda, a puppet of body parts. It idles by itself. An expression adds its motion to
/// whatever is under way, and the rest pose later puts everything back.
class Panda : public DesignLayer, public Creatable<Panda> {
public:
    void init();

    /// The rest pose.
    void Normal_Expression();
    /// One run of the idle motion.
    void Idel_Expression();
    /// Starts the idle loop.
    void playExpression();
    void SkewExpression();
    void BreathExpression();

    // What the care room and the trick school play

    /// Blinks until the next rest pose.
    void EyeCloseOpen();
    void EyeBlink();
    /// Shuts the eyes and sticks the tongue out.
    void EyeBlink1();
    void Happy_Expression_Left();
    void Happy_Expression_Right();
    void playDead();
    /// The eyes stay shut, through rest poses too, until `openEyes`.
    void Sliping_Expression();
    void openEyes();
    void NackExpression_R();
    void Ease_Happy();
    void HurtExpression();
    void RotateLeft() { turnOver(-150); }
    void RotateRight() { turnOver(150); }

    // What no screen asks for at present

    /// Once switched on, plays a random expression at every ready tick.
    void update(float seconds) override;
    void LiveExpression();
    void Random_Expressions();
    void EyeBlink_Custom();
    void Eating_Expression();
    void Drink_Expression();
    void Sad_Expression();
    void NackExpression_L();
    void Clap_Expression();
    void DoEyeRotation();
    void StopEyeRotation();
    void setDrinkVal(int sips) { drinkVal = sips; }
    void setEyeBlinkSpeed(float secondsPerFrame) { eyeBlinkSpeed = secondsPerFrame; }
    void SetCatBody2();
    void showDust();
    void onTouchesBegan(const Touch& /*touch*/) {}
    void onTouchesMoved(const Touch& touch);
    void onTouchesEnded(const Touch& touch) { onTouchesMoved(touch); }

    /// A ready tick has come since the last motion began, which may well be running still.
    bool isReady = false;
    /// Makes `update` hold the rest pose.
    bool isResetPending = false;

    // The parts that a holder may reach

    Layer* headLayer = nullptr;
    Sprite* lips = nullptr;
    Sprite* leftEyelid = nullptr;
    Sprite* rightEyelid = nullptr;
    /// The shut, happy eyes, which show while the whites and pupils are gone.
    Sprite* leftEye2 = nullptr;
    Sprite* rightEye2 = nullptr;
    /// Extra hands for clapping, if a holder supplies them.
    Sprite* clapLeftHand = nullptr;
    Sprite* clapRightHand = nullptr;

private:
    Sprite* addPart(Node* holder, const std::string& picture, Point at, int z = 0,
                    Point anchor = {0.5, 0.5});
    void buildHead();
    void buildLimbs();
    void buildDebugLabels();

    /// The ready tick.
    void ResetToNormal() { isReady = isLiveReady = true; }
    void becomeBusy() { isReady = isLiveReady = false; }
    /// Calls off the idle loop and the rest pose that is due.
    void cancelPending();
    /// Changes nothing while an earlier request is pending.
    void restAfter(float seconds) { after(seconds, &Panda::Normal_Expression); }
    void restAndIdleAfter(float seconds);
    void putBack(Node* part) const { part->setPosition(restPoints.at(part)); }

    // Motifs

    void earFlick();
    void headTilt(float degrees);
    void headDrop();
    void nod(float degrees);
    void rockHead(float secondsPerStep);
    void eyeShut(float wait, float seconds);
    void showEyelids(bool areShown = true);
    void runOnEyelids(const ActionPtr& action);
    /// Shows one mouth, and a moment later starts the flip-book.
    void moveLips(int first, const ActionPtr& mouths);
    /// The left hand turns as told, and the right one the other way.
    void swingHands(float degrees, float out, float hold, float back);
    void handFlap() { swingHands(-15, 0.2, 0.5, 1); }
    void wagHands(float degrees, unsigned times);
    void legSway();
    void liftLegs();
    void legKick();
    void pulseBody(Scale squeezed);

    // What several expressions have in common

    void blink(float wait, float seconds);
    void happySway(float tilt, int sixthMouth, Point leftGlance, Point rightGlance);
    void nodAlong(float degrees, Point neck, Point bodyPivot, Scale squeezed);
    void turnOver(float degrees);
    void slowBlink(float secondsPerFrame, unsigned times);

    Layer* rootLayer = nullptr;
    Layer* bodyLayer = nullptr;
    Sprite* body = nullptr;
    Sprite* leftEar = nullptr;
    Sprite* rightEar = nullptr;
    Sprite* leftEyeball = nullptr;
    Sprite* rightEyeball = nullptr;
    Sprite* leftEyeBack = nullptr;
    Sprite* rightEyeBack = nullptr;
    Sprite* leftHand = nullptr;
    Sprite* rightHand = nullptr;
    Sprite* sittingLeftLeg = nullptr;
    Sprite* sittingRightLeg = nullptr;
    Sprite* sittingLeftLegPart = nullptr;
    Sprite* sittingRightLegPart = nullptr;
    std::map<Node*, Point> restPoints;

    bool isLiveReady = false;
    float eyeBlinkSpeed = 0.05;
    int drinkVal = 1;
    /// In the head's own space.
    Point touchPoint;
};

/// Where dirt gathers on the panda as it sits in the care room, in design points.
constexpr std::array<Point, 13> dirtSpots{{{411, 117},
                                           {642, 103},
                                           {521, 114},
                                           {430, 188},
                                           {519, 182},
                                           {605, 180},
                                           {624, 245},
                                           {519, 248},
                                           {434, 255},
                                           {439, 360},
                                           {593, 365},
                                           {514, 327},
                                           {516, 371}}};

} // namespace pet
