#pragma once

#include "Classes/minigames/MiniGameFrame.h"

#include <array>

namespace pet {

/// The counting game: some fruits fly out, and the child taps the board that shows how many.
class FindCorrectNoMinigame : public MiniGameFrame, public Creatable<FindCorrectNoMinigame> {
public:
    static constexpr int countMin = 2;
    static constexpr int countMax = 9;
    static constexpr int boardCount = 4;

    FindCorrectNoMinigame();
    void init();

    /// Lets the coming deals fly out from any one of the fruits' places.
    void RandmFruitPos();
    static void RandmLabelVal();

private:
    struct NumberBoard {
        Sprite* sprite;
        Label* number;
        Sprite* cross;
        Sprite* tick;
    };

    void RandmFruits();
    void throwFruits();
    void showNumbers();
    void setSound() { answerLock = false; }

    bool onTouchesBegan(const Touch& touch) override;
    void judge(const NumberBoard& tapped);
    const NumberBoard& rightBoard() const { return numberBoards[fruitKind % boardCount]; }

    std::vector<Picture> fruitPictures;
    std::array<Sprite*, countMax> fruitSprites{};
    std::array<NumberBoard, boardCount> numberBoards{};

    int fruitKind = 0;
    /// 0 until the first deal.
    int fruitCount = 0;
    int startSlot = 0;
    bool answerLock = false;
};

} // namespace pet
