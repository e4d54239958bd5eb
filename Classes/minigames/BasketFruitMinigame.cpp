/*
 * Runs a game of swiping fruit into baskets on the left or right. Start_Game fills the column, and
 * randomBox then draws a layout and sets the first two baskets, with two more following on timers.
 * A press on the lowest fruit arms a swipe, and the first move judges it: the right direction
 * leads through throwFruit to moveSprite, which scores and shifts the column, and the wrong one
 * shows a cross. The fruit's tag ties it all together, as it selects the picture, the basket and
 * the landing point.
 */
#include "Classes/minigames/BasketFruitMinigame.h"

#include "Classes/shell/Pictures.h"
#include "Classes/shell/Sounds.h"

#include <algorithm>
#include <utility>

namespace pet {
namespace {

constexpr int basketCount = BasketFruitMinigame::basketCount;
constexpr int columnHeight = BasketFruitMinigame::columnHeight;

constexpr float startDelay = 0.1;
constexpr float flightSeconds = 0.5;
constexpr float fruitScale = 0.6;
constexpr Opacity waiting = 150;
constexpr int grapes = 3;

constexpr int fruitZ = 3;
constexpr int standZ = 4;
constexpr int crossZ = 6;

constexpr std::array<Point, columnHeight> columnSlots{
    {{533, 940}, {533, 780}, {533, 620}, {533, 460}, {533, 300}, {533, 140}}};
constexpr std::array<int, columnHeight> openingColumn{1, 1, 2, 1, 2, 2};

struct Spot {
    Point basket;
    /// The shelf that the basket stands on.
    Point bagBack;
};

/// In the order in which they are filled.
constexpr std::array<Spot, basketCount> basketSpots{{
    {{245, 185}, {245, 185}},
    {{800, 185}, {800, 185}},
    {{213, 385}, {214, 385}},
    {{822, 385}, {822, 385}},
}};

struct Layout {
    /// The basket on each spot.
    std::array<int, basketCount> baskets;
    // Holds only the fruits of the first two baskets, the ones that stand when play begins:
    // baskets {2, 3, 1, 4} go with a column of 2s and 3s. Another number would lead judgeSwipe to
    // a basket that is still null.
    std::array<int, columnHeight> column;
};

constexpr std::array layouts{
    Layout{.baskets = {1, 2, 3, 4}, .column = {1, 2, 2, 1, 2, 1}},
    Layout{.baskets = {2, 3, 1, 4}, .column = {3, 2, 2, 3, 2, 3}},
    Layout{.baskets = {1, 4, 2, 3}, .column = {1, 4, 4, 1, 4, 1}},
    Layout{.baskets = {2, 4, 1, 3}, .column = {2, 4, 4, 2, 4, 2}},
    Layout{.baskets = {4, 1, 3, 2}, .column = {1, 4, 4, 1, 4, 1}},
    Layout{.baskets = {2, 3, 4, 1}, .column = {3, 2, 2, 3, 2, 3}},
};

/// Where each fruit lands, from the middle of its basket.
struct Landing {
    Point onTheLeft;
    Point onTheRight;
};

// Indexed by the fruit's number less one, not by the spot its basket stands on.
constexpr std::array<Landing, basketCount> landings{{
    {{10, 40}, {0, 40}},
    {{10, 20}, {0, 20}},
    {{10, 20}, {0, 40}},
    {{10, 20}, {0, 20}},
}};

bool standsOnTheLeft(const Node& node) {
    return node.position().x < windowSize().width / 2;
}

} // namespace

BasketFruitMinigame::BasketFruitMinigame()
    : MiniGameFrame({.screen = Screen::FruitBaskets,
                     .background = "minigame10_background.png",
                     .timerBoardAt = {740, 730},
                     .countdownDelay = startDelay,
                     .payout = Payout::OnLeaving,
                     .emptiesPictureCache = true}) {}

void BasketFruitMinigame::init() {
    buildFrame();
    fruitPictures = numberedPictures("BasketFruit", basketCount);
    basketPictures = numberedPictures("fruitBasket", basketCount);
    place("minigame10_pannel.png", {.at = {520, 419}});
    place("fruitStand.png", {.at = {524, 138}, .scale = design.scale(1.1), .z = standZ})
        ->run(forever(sequence(scaleTo(0.5, design.scale(1.05)), scaleTo(0.5, design.scale()))));
    crossMark = place("cancel.png", {.z = crossZ, .opacity = 0});
    after(startDelay, &BasketFruitMinigame::Start_Game);
}

void BasketFruitMinigame::Start_Game() {
    for (int i = 0; i < columnHeight; ++i) {
        fruitColumn[i] = place(std::make_shared<Sprite>(), {.at = columnSlots[i],
                                                            .scale = design.uniform(fruitScale),
                                                            .z = fruitZ,
                                                            .opacity = waiting});
        showKind(*fruitColumn[i], openingColumn[i]);
    }
    currentFruit()->setOpacity(opaque);
    after(0.2, &BasketFruitMinigame::randomBox);
}

void BasketFruitMinigame::randomBox() {
    // Drawn once and kept for the whole game, since addBasket and changeImage go on reading it.
    basketLayout = randomBelow(layouts.size());
    for (int i = 0; i < columnHeight; ++i)
        showKind(*fruitColumn[i], layouts[basketLayout].column[i]);
    addBasket();
    addBasket();
    after(10, &BasketFruitMinigame::addBox3);
}

void BasketFruitMinigame::addBox3() {
    addBasket();
    after(5, &BasketFruitMinigame::addBox4);
}

// Puts the layout's next basket on the next spot. With baskets {2, 3, 1, 4} the first call sets
// basket 2 on the first spot, at 245, 185, and keeps it in baskets[1]. It may run four times at
// most, as the tables have four entries.
void BasketFruitMinigame::addBasket() {
    const Spot& spot = basketSpots[basketsInPlay];
    const int number = layouts[basketLayout].baskets[basketsInPlay];
    ++basketsInPlay;

    Sprite* bagBack = place("bag_Back.png", {.at = spot.bagBack});
    bagBack->setFlippedX(standsOnTheLeft(*bagBack));
    Sprite* basket = place(std::make_shared<Sprite>(), {.at = spot.basket});
    basket->showFrame(basketPictures[number - 1]);
    const bool isDrawnForTheLeft = number % 2 == 1;
    // Mirrors a picture that stands on the side it was not drawn for: on the left, picture 1 stays
    // as it is and picture 2 is flipped; on the right it is the other way round.
    basket->setFlippedX(standsOnTheLeft(*basket) != isDrawnForTheLeft);
    baskets[number - 1] = basket;
}

void BasketFruitMinigame::showKind(Sprite& fruit, int number) const {
    fruit.showFrame(fruitPictures[number - 1]);
    // The tag must change together with the picture, because judgeSwipe reads it to find the
    // basket.
    fruit.setTag(number);
}

bool BasketFruitMinigame::onTouchesBegan(const Touch& /*touch*/) {
    // basketsInPlay has to be tested first: it is still 0 while the column holds null pointers,
    // before Start_Game has run.
    if (basketsInPlay > 0 && !isFruitFlying() && isTouching(currentFruit())) {
        play("button tapBasket.mp3");
        swipeStart = touchPoint;
        isSwipeArmed = true;
    }
    return true;
}

void BasketFruitMinigame::onTouchesMoved(const Touch& /*touch*/) {
    if (basketsInPlay == 0 || !isTouching(currentFruit()))
        return;
    ++moveCount;
    // Each press is judged once, by its first move within the fruit.
    if (std::exchange(isSwipeArmed, false))
        judgeSwipe();
}

void BasketFruitMinigame::judgeSwipe() {
    const int number = currentFruit()->tag();
    const Sprite& basket = *baskets[number - 1];
    const bool goesLeft = standsOnTheLeft(basket);
    if (number == grapes && goesLeft)
        audio().stopAllEffects();

    // Strict on both sides, so a first move straight up or down is refused.
    if (goesLeft ? touchPoint.x < swipeStart.x : touchPoint.x > swipeStart.x) {
        const Landing& landing = landings[number - 1];
        throwFruit(basket.position() +
                   design.at(goesLeft ? landing.onTheLeft : landing.onTheRight));
        sparkle(basket.position());
    } else {
        refuseSwipe();
    }
}

void BasketFruitMinigame::throwFruit(Point target) {
    holdBackWrongSound();
    audio().stopAllEffects();
    praiseEveryThird(moveCount);
    play("Apple put in bag part.mp3");
    // It may still be sliding down the column, which would carry it below its basket.
    currentFruit()->stopActions();
    currentFruit()->run(
        spawn(moveTo(0.3, target), rotateTo(flightSeconds, 1080), scaleTo(flightSeconds, 0)));
    // While this timer is pending, isFruitFlying is true and no new swipe can be armed.
    after(flightSeconds, &BasketFruitMinigame::moveSprite);
}

void BasketFruitMinigame::moveSprite() {
    addPoint();
    // Turns {a, b, c, d, e, f} into {f, a, b, c, d, e}: the thrown fruit is reused at the top, and
    // the one that was above it becomes the current fruit.
    std::rotate(fruitColumn.begin(), fruitColumn.end() - 1, fruitColumn.end());
    changeImage(*fruitColumn.front());
    for (int i = 1; i < columnHeight; ++i)
        fruitColumn[i]->run(moveTo(0.1, design.at(columnSlots[i])));
    currentFruit()->setOpacity(opaque);
}

void BasketFruitMinigame::changeImage(Sprite& fruit) const {
    // What is left of its flight would shrink it away again.
    fruit.stopActions();
    fruit.setPosition(design.at(columnSlots.front()));
    fruit.setRotation(0);
    fruit.setScale(design.uniform(fruitScale));
    fruit.setOpacity(waiting);
    // Picks among the baskets already standing, so that each new fruit has somewhere to go.
    const int drawnPicture = layouts[basketLayout].baskets[randomBelow(basketsInPlay)];
    showKind(fruit, drawnPicture);
}

void BasketFruitMinigame::refuseSwipe() {
    // A mistake soon after a throw or another wrong sound shows the cross without the sound, until
    // makeTrueSound arms it again.
    if (isWrongSoundArmed) {
        holdBackWrongSound();
        after(0.01, &BasketFruitMinigame::incorrectSound);
    }
    // The fade of the last cross would take this one with it.
    crossMark->stopActions();
    crossMark->setPosition(currentFruit()->position());
    crossMark->setOpacity(opaque);
    after(0.2, &BasketFruitMinigame::fadeOut);
}

void BasketFruitMinigame::fadeOut() {
    // The prefix is needed because the member of the same name hides the free function.
    crossMark->run(engine::fadeOut(0.2));
}

void BasketFruitMinigame::incorrectSound() {
    audio().stopAllEffects();
    play("wrong indecation.mp3");
    play("wrong_basket.mp3");
}

void BasketFruitMinigame::holdBackWrongSound() {
    isWrongSoundArmed = false;
    after(2, &BasketFruitMinigame::makeTrueSound);
}

} // namespace pet
