#pragma once

#include "Classes/minigames/MiniGameFrame.h"

#include <array>

namespace pet {

/// The odd-card game: all cards show the same thing to wear, but for the one that the child taps.
class FindTheDifferenceMinigame : public MiniGameFrame,
                                  public Creatable<FindTheDifferenceMinigame> {
public:
    static constexpr int mostCards = 10;

    FindTheDifferenceMinigame();
    void init();

private:
    struct Card {
        Sprite* sprite;
        Sprite* accessory;
    };

    void Create_New_Game();
    void New_Game();
    void Generate_Random_Character(int cardCount);
    void Start_Touch() { isTouchAllowed = true; }

    bool onTouchesBegan(const Touch& touch) override;
    void judge(const Card& tapped);
    void reward(Point at);
    void refuse(Point at);
    void stamp(const std::string& mark, Point at);

    std::vector<Picture> accessories;
    std::vector<Picture> oddAccessories;
    std::array<Card, mostCards> cards{};

    const Card* oddCard = nullptr;
    /// Grows with every right answer, and the table with it.
    int stageNo = 1;
    bool isTouchAllowed = true;
};

} // namespace pet
