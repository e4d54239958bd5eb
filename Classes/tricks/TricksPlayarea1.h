#pragma once

#include "Classes/tricks/PlayArea.h"

namespace pet {

class Panda;
class TapGestureRecognizer;

/// The play area of the sitting puppet: Close Eyes, Affection, Tongue, Rotate and Play Dead.
class TricksPlayarea1 : public PlayArea, public Creatable<TricksPlayarea1> {
public:
    TricksPlayarea1() : PlayArea(Screen::PuppetTricks) {}
    void init();

    void didTap(Point /*point*/) { logInfo("Tap"); }
    void didSwipeDown(Node* /*recognizer*/) {}

private:
    void prepareTrick();
    void listenForAllTouches();
    void playExpretion();
    /// Keeps the idle motion from painting over the face of an answer.
    void stillFace();

    void performTrick() override;
    void closeEyes();
    void showAffection();
    void stickTongueOut();
    void PandaNoSignAnim() override;
    void touchPanda() override;

    Panda* panda = nullptr;
    TapGestureRecognizer* tapRecognizer = nullptr;
};

} // namespace pet
