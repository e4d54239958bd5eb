#pragma once

#include "Classes/minigames/MiniGameFrame.h"

#include <array>

namespace pet {

/// The fruit baskets: the child swipes the lowest fruit of a column towards its basket.
/// A fruit's tag is the number of its picture, and of its basket.
class BasketFruitMinigame : public MiniGameFrame, public Creatable<BasketFruitMinigame> {
public:
    static constexpr int basketCount = 4;
    static constexpr int columnHeight = 6;

    BasketFruitMinigame();
    void init();

    /// Unlike the counting game, this one has no lock on its answers to lift.
    static void setSound() {}

private:
    void Start_Game();
    void randomBox();
    void addBox3();
    void addBox4() { addBasket(); }
    void addBasket();
    void showKind(Sprite& fruit, int number) const;

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void judgeSwipe();
    void throwFruit(Point target);
    void moveSprite();
    void changeImage(Sprite& fruit) const;

    void refuseSwipe();
    void fadeOut();
    void incorrectSound();
    void holdBackWrongSound();
    void makeTrueSound() { isWrongSoundArmed = true; }

    Sprite* currentFruit() const { return fruitColumn.back(); }
    bool isFruitFlying() const { return isScheduled(&BasketFruitMinigame::moveSprite); }

    std::vector<Picture> fruitPictures;
    std::vector<Picture> basketPictures;
    /// From the top down.
    std::array<Sprite*, columnHeight> fruitColumn{};
    /// By their numbers, less one.
    std::array<Sprite*, basketCount> baskets{};
    Sprite* crossMark = nullptr;

    int basketLayout = 0;
    int basketsInPlay = 0;
    Point swipeStart;
    bool isSwipeArmed = false;
    bool isWrongSoundArmed = true;
    /// The moves of a finger within the current fruit. They decide which throws are praised.
    int moveCount = 0;
};

} // namespace pet
