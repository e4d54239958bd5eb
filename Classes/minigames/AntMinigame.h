#pragma once

#include "Classes/minigames/MiniGameFrame.h"

#include <array>

namespace pet {

/// The bees: more and more of them hop across the sky, and the child taps them.
class AntMinigame : public MiniGameFrame, public Creatable<AntMinigame> {
public:
    AntMinigame();
    void init();

private:
    static constexpr int beeCount = 100;

    void buildScenery() override;
    void speedUp(int rung) override;
    void onTimeUp() override { unscheduleAll(); }
    bool onTouchesBegan(const Touch& touch) override;

    void DisplayAnt();
    ActionPtr flightOf(int beeIndex) const;
    void AntBackToStartPos();
    void Sound();
    void hit(Sprite& bee);

    /// At scale 0 while they do not fly.
    std::array<Sprite*, beeCount> bees{};
    Sprite* beeBlast = nullptr;
};

} // namespace pet
