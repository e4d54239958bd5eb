#pragma once

#include "Classes/minigames/MiniGameFrame.h"

#include <array>

namespace pet {

/// The dust bin: poos pop up on the lawn, and the child drags them into a bin that moves about.
class DustRemoveMinigame : public MiniGameFrame, public Creatable<DustRemoveMinigame> {
public:
    DustRemoveMinigame();
    void init();

private:
    class Poo;
    static constexpr int poolSize = 100;

    void speedUp(int rung) override;
    void onTimeUp() override;

    void PooRandmPosition();
    void blastPoo();
    void Movebin();

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    void pick(Poo& poo);
    void throwIntoBin(Poo& poo);

    std::array<Poo*, poolSize> poos{};
    /// In the order in which they were shown; one may be in it more than once.
    std::vector<Poo*> spawnedPoos;
    /// The poo picked last. It is held only while `globals.flag` is set.
    Poo* heldPoo = nullptr;
    Sprite* dustbin = nullptr;
    int pooCount = 0;
};

} // namespace pet
