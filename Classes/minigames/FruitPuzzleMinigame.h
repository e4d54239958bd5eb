#pragma once

#include "Classes/minigames/FruitPuzzles.h"
#include "Classes/minigames/MiniGameFrame.h"

#include <array>

namespace pet {

/// The fruit puzzle: a bowl shows a shadow, and the child drags the fruit that casts it there.
class FruitPuzzleMinigame : public MiniGameFrame, public Creatable<FruitPuzzleMinigame> {
public:
    FruitPuzzleMinigame();
    void init();

private:
    static constexpr int kindCount = 10;

    void buildMarks();
    void buildFruits();
    void GenerateRandomFruitShadow();
    void clearTable();
    void layOut(const FruitPuzzle::Fruit& fruit);

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onTouchesCancelled(const Touch& touch) override;
    void onBoardOpened() override;

    void TouchedFruitsAction();
    void DisplayParticles();
    void IncorrectFruitAction();
    void popMark();
    void spinHome();
    void incorrectSound();
    void makeSoundFalse() { isWrongSoundArmed = true; }

    const FruitPuzzle& puzzle() const { return fruitPuzzle(puzzleNo); }
    Sprite* rightFruit() const { return fruits[puzzle().right.kind - 1]; }
    /// The right fruit as it looks in the bowl, which shows once it has been fitted.
    Sprite* fittedFruit() const { return hiddenFruits[puzzle().right.kind - 1]; }
    bool meetsSpot(const Sprite& fruit) const;

    std::array<Sprite*, kindCount> fruits{};
    std::array<Sprite*, kindCount> fruitShadows{};
    std::array<Sprite*, kindCount> hiddenFruits{};
    std::array<Sprite*, 4> crossMarks{};
    /// Unseen buttons that take the touches on a refused fruit.
    std::array<Menu*, 4> blockerMenus{};
    Sprite* tickMark = nullptr;

    int puzzleNo = 0;
    Sprite* draggedFruit = nullptr;
    Point dragOrigin;
    bool isDragAllowed = true;
    bool isWrongSoundArmed = true;
};

} // namespace pet
