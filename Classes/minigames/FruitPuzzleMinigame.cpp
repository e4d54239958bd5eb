#include "Classes/minigames/FruitPuzzleMinigame.h"

#include "Classes/shell/Motions.h"
#include "Classes/shell/Sounds.h"

#include <utility>

namespace pet {
namespace {

constexpr std::array<Point, 10> shadowPositions{{{517, 333},
                                                 {516, 336},
                                                 {522, 326},
                                                 {522, 347},
                                                 {521, 317},
                                                 {502, 336},
                                                 {514, 349},
                                                 {496, 340},
                                                 {501, 348},
                                                 {503, 341}}};

constexpr Point offStage{2000, 2000};
constexpr Opacity shadowOpacity = 200;
/// A fruit that has been refused cannot be picked up again in this puzzle.
constexpr Opacity refused = 200;

/// The right fruit of the puzzle on show carries one tag, every other fruit the other.
constexpr int rightFruitTag = 51;
constexpr int otherFruitTag = 50;

constexpr int sparkleZ = 3;
constexpr int markZ = 4;
constexpr int blockerZ = 5;

ActionPtr wiggling() {
    return rocking(-5);
}

ActionPtr popTo(float seconds, Scale scale) {
    return backOut(scaleTo(seconds, scale));
}

/// Ends the drag, so that of several fingers only the first to lift is judged.
bool letGo() {
    return std::exchange(globals.isTouch, 0) == 1;
}

} // namespace

FruitPuzzleMinigame::FruitPuzzleMinigame()
    : MiniGameFrame({.screen = Screen::FruitPuzzle,
                     .background = "miniGame1_background.png",
                     .design = DesignSpace::oriented(),
                     .unlocks = 1,
                     .clicksPerBoardButton = 2}) {}

void FruitPuzzleMinigame::init() {
    // The last round may have been left in the middle of a drag.
    globals.isTouch = 0;
    buildFrame();
    place("food--bowl.png", {.at = {514, 258}});
    buildMarks();
    buildFruits();
    after(1, &FruitPuzzleMinigame::GenerateRandomFruitShadow);
}

void FruitPuzzleMinigame::buildMarks() {
    tickMark = place("right.png", {.at = {509, 329}, .scale = 0, .z = markZ});
    for (Sprite*& cross : crossMarks)
        cross = place("cancel.png", {.scale = 0, .z = markZ});
    for (Menu*& menu : blockerMenus) {
        const Button blocker = placeButton(MenuItem::create("HiddenMenu.png", "pause.png"),
                                           {.scale = 1, .z = blockerZ, .opacity = 0});
        blocker.item->run(wiggling());
        menu = blocker.menu;
        menu->setScale(0);
    }
}

// In three loops, so that every fruit lies above every shadow and below the fitted one.
void FruitPuzzleMinigame::buildFruits() {
    for (int i = 0; i < kindCount; ++i)
        fruitShadows[i] = place(format("fruitShadow%d.png", i + 1),
                                {.at = shadowPositions[i], .scale = 0, .opacity = shadowOpacity});
    for (int i = 0; i < kindCount; ++i) {
        fruits[i] = place(format("fruit%d.png", i + 1), {.at = offStage, .opacity = 0});
        fruits[i]->run(wiggling());
    }
    for (int i = 0; i < kindCount; ++i)
        hiddenFruits[i] =
            place(format("HiddenFruit%d.png", i + 1), {.at = shadowPositions[i], .visible = false});
}

void FruitPuzzleMinigame::GenerateRandomFruitShadow() {
    isDragAllowed = true;
    puzzleNo = randomBelow(fruitPuzzleCount);
    clearTable();

    // These growths are started after the shrinking of `clearTable`, and so overrule it.
    fruitShadows[puzzle().right.kind - 1]->run(popTo(0.3, design.scale()));
    rightFruit()->setTag(rightFruitTag);
    layOut(puzzle().right);
    for (const auto& [fruit, mark] : puzzle().wrong) {
        layOut(fruit);
        crossMarks[mark - 1]->setPosition(design.at(fruit.at));
        blockerMenus[mark - 1]->setPosition(design.at(fruit.at));
    }
}

void FruitPuzzleMinigame::clearTable() {
    const ActionPtr vanish = popTo(0.1, 0);
    tickMark->run(vanish);
    for (Sprite* cross : crossMarks)
        cross->run(vanish);
    for (Menu* blocker : blockerMenus)
        blocker->run(vanish);
    for (int i = 0; i < kindCount; ++i) {
        fruitShadows[i]->run(popTo(0.3, 0));
        fruits[i]->setPosition(design.at(offStage));
        fruits[i]->setTag(otherFruitTag);
        fruits[i]->setOpacity(opaque);
        fruits[i]->run(popTo(0.05, 0));
        hiddenFruits[i]->setVisible(false);
    }
}

void FruitPuzzleMinigame::layOut(const FruitPuzzle::Fruit& fruit) {
    fruits[fruit.kind - 1]->setPosition(design.at(fruit.at));
    fruits[fruit.kind - 1]->run(popTo(0.3, design.scale()));
}

bool FruitPuzzleMinigame::onTouchesBegan(const Touch& /*touch*/) {
    // A further finger ends the drag, and a fitted fruit cannot be picked up again to score.
    if (letGo() && fittedFruit()->isVisible())
        DisplayParticles();
    for (Sprite* fruit : fruits) {
        if (isDragAllowed && isTouching(fruit) && fruit->opacity() != refused) {
            globals.isTouch = 1;
            draggedFruit = fruit;
            dragOrigin = fruit->position();
            break;
        }
    }
    return true;
}

void FruitPuzzleMinigame::onTouchesMoved(const Touch& /*touch*/) {
    if (globals.isTouch != 1)
        return;
    draggedFruit->setPosition(touchPoint);
    if (draggedFruit == rightFruit() && meetsSpot(*draggedFruit))
        TouchedFruitsAction();
}

void FruitPuzzleMinigame::onTouchesEnded(const Touch& /*touch*/) {
    if (!letGo())
        return;
    if (fittedFruit()->isVisible())
        DisplayParticles();
    else if (draggedFruit != rightFruit())
        IncorrectFruitAction();
    else if (!meetsSpot(*draggedFruit))
        spinHome();
}

// The child has not let go, so no fruit is refused; but one that is fitted already counts.
void FruitPuzzleMinigame::onTouchesCancelled(const Touch& /*touch*/) {
    if (!letGo())
        return;
    if (fittedFruit()->isVisible())
        DisplayParticles();
    else
        spinHome();
}

void FruitPuzzleMinigame::onBoardOpened() {
    for (Menu* blocker : blockerMenus)
        blocker->setVisible(false);
}

bool FruitPuzzleMinigame::meetsSpot(const Sprite& fruit) const {
    return fruit.box().meets({fittedFruit()->box().origin, {1, 1}});
}

void FruitPuzzleMinigame::TouchedFruitsAction() {
    play("fruit tap.mp3");
    draggedFruit->setScale(0);
    fittedFruit()->setVisible(true);
    tickMark->run(sequence(delay(0.2), popTo(0.3, design.uniform())));
}

void FruitPuzzleMinigame::DisplayParticles() {
    isDragAllowed = false;
    playPraise();
    addPoint();
    sparkle(hiddenFruits.back()->position(), sparkleZ);
    after(puzzleNo == 0 ? 0.5F : 0.8F, &FruitPuzzleMinigame::GenerateRandomFruitShadow);
}

void FruitPuzzleMinigame::IncorrectFruitAction() {
    if (std::exchange(isWrongSoundArmed, false)) {
        after(0.01, &FruitPuzzleMinigame::incorrectSound);
        after(0.3, &FruitPuzzleMinigame::makeSoundFalse);
    }
    spinHome();
    draggedFruit->setOpacity(refused);
    popMark();
}

void FruitPuzzleMinigame::popMark() {
    const ActionPtr pop = sequence(delay(0.1), popTo(0.2, design.uniform()));
    for (const auto& [fruit, mark] : puzzle().wrong) {
        if (fruits[fruit.kind - 1] == draggedFruit) {
            crossMarks[mark - 1]->run(pop);
            blockerMenus[mark - 1]->run(pop);
        }
    }
}

void FruitPuzzleMinigame::spinHome() {
    draggedFruit->run(spawn(rotateBy(0.3, 360), moveTo(0.3, dragOrigin)));
}

void FruitPuzzleMinigame::incorrectSound() {
    playOneOf("fruits_wrong_", 2);
}

} // namespace pet
