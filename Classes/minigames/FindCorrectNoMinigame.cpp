#include "Classes/minigames/FindCorrectNoMinigame.h"

#include "Classes/shell/Motions.h"
#include "Classes/shell/Pictures.h"
#include "Classes/shell/Sounds.h"

namespace pet {
namespace {

constexpr Colour deepPink{255, 20, 147};

struct BoardPositions {
    Point board;
    Point number;
    Point mark;
};

constexpr std::array<BoardPositions, FindCorrectNoMinigame::boardCount> boardPositions{{
    {{155, 154}, {153, 156}, {206, 212}},
    {{390, 154}, {385, 154}, {442, 212}},
    {{639, 154}, {636, 156}, {686, 212}},
    {{888, 154}, {887, 154}, {940, 212}},
}};

/// Where the fruits start, then where each lands.
constexpr std::array<Point, FindCorrectNoMinigame::countMax + 1> fruitPositions{{
    {188, 521},
    {306, 368},
    {461, 476},
    {516, 331},
    {735, 523},
    {874, 441},
    {732, 432},
    {411, 432},
    {270, 369},
    {514, 508},
}};

/// How a kind of fruit sets out the three wrong numbers.
struct Kind {
    std::array<int, 3> wrongBoards;
    /// Offers the number just below a middling count, not the one two below.
    bool isTricky = false;
};

constexpr std::array kinds{
    Kind{{1, 2, 3}}, Kind{{0, 2, 3}, true}, Kind{{1, 0, 3}, true}, Kind{{1, 2, 0}},
    Kind{{2, 1, 3}}, Kind{{0, 2, 3}, true}, Kind{{1, 0, 3}, true}, Kind{{1, 2, 0}},
    Kind{{2, 1, 3}}, Kind{{0, 2, 3}},
};

/// Near the count, yet never outside the counts that are dealt.
std::array<int, 3> wrongNumbers(int count, const Kind& kind) {
    switch (count) {
    case 2:
        return {4, 3, 5};
    case 3:
        return {6, 5, 2};
    case 8:
        return {5, 6, 9};
    case 9:
        return {6, 7, 8};
    default:
        return {count + 2, count - (kind.isTricky ? 1 : 2), count + 1};
    }
}

ActionPtr wiggleAction(const DesignSpace& design) {
    return sequence(scaleTo(0.1, design.uniform(1.1)), rotateTo(0.1, -20), rotateTo(0.1, 20),
                    rotateTo(0.1, 0), scaleTo(0.1, design.uniform()));
}

} // namespace

FindCorrectNoMinigame::FindCorrectNoMinigame()
    : MiniGameFrame({.screen = Screen::Counting,
                     .background = "Minigame_7background.png",
                     .unlocks = 5,
                     .introVoice = "Number_first.mp3"}) {}

void FindCorrectNoMinigame::init() {
    buildFrame();
    fruitPictures = numberedPictures("minigame7Fruit_", kinds.size());
    for (Sprite*& fruit : fruitSprites)
        fruit = place(std::make_shared<Sprite>(), {.visible = false});
    for (int i = 0; i < boardCount; ++i) {
        const BoardPositions& at = boardPositions[i];
        numberBoards[i] = {
            .sprite = place("number.png", {.at = at.board}),
            .number = place(Label::create("", {"comic sans", 100}, deepPink), {.at = at.number}),
            .cross = place("cancel.png", {.at = at.mark, .visible = false}),
            .tick = place("right.png", {.at = at.mark, .visible = false})};
    }
    after(1, &FindCorrectNoMinigame::RandmFruits);
}

void FindCorrectNoMinigame::RandmFruits() {
    fruitKind = randomBelow(kinds.size());
    fruitCount = randomBetween(countMin, countMax);
    logInfo("noOfFruits: %d", fruitCount);
    throwFruits();
    showNumbers();
    // The first deal is open already; opening it again would let a quick answer be given twice.
    if (answerLock)
        after(0.5, &FindCorrectNoMinigame::setSound);
}

void FindCorrectNoMinigame::throwFruits() {
    for (Sprite* fruit : fruitSprites) {
        fruit->stopActions();
        fruit->setVisible(false);
    }
    for (int i = 0; i < fruitCount; ++i) {
        Sprite& fruit = *fruitSprites[i];
        fruit.showFrame(fruitPictures[fruitKind]);
        fruit.setVisible(true);
        fruit.setPosition(design.at(fruitPositions[startSlot]));
        fruit.run(moveTo(0.2, design.at(fruitPositions[i + 1])));
        fruit.run(rocking(-5));
    }
}

void FindCorrectNoMinigame::showNumbers() {
    for (const NumberBoard& board : numberBoards) {
        board.cross->setVisible(false);
        board.tick->setVisible(false);
    }
    rightBoard().number->setText(std::to_string(fruitCount));
    const Kind& kind = kinds[fruitKind];
    const std::array numbers = wrongNumbers(fruitCount, kind);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numberBoards[kind.wrongBoards[i]].number->setText(std::to_string(numbers[i]));
}

bool FindCorrectNoMinigame::onTouchesBegan(const Touch& /*touch*/) {
    if (fruitCount == 0 || answerLock)
        return true;
    for (const NumberBoard& board : numberBoards) {
        if (isTouching(board.sprite)) {
            judge(board);
            break;
        }
    }
    return true;
}

void FindCorrectNoMinigame::judge(const NumberBoard& tapped) {
    answerLock = true;
    play("button tap.mp3");
    tapped.sprite->run(wiggleAction(design));
    if (&tapped == &rightBoard()) {
        addPoint();
        sparkle(tapped.sprite->position());
        playOneOf("Number_Right_", 2);
    } else {
        tapped.cross->setVisible(true);
        rightBoard().tick->setVisible(true);
        playOneOf("Number_Wrong_", 2);
    }
    after(0.7, &FindCorrectNoMinigame::RandmFruits);
}

void FindCorrectNoMinigame::RandmFruitPos() {
    startSlot = randomBelow(fruitPositions.size());
}

void FindCorrectNoMinigame::RandmLabelVal() {
    logInfo("Max: %d, Min: %d", countMax, countMin);
}

} // namespace pet
