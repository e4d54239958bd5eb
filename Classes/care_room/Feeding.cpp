/*
 * Runs the food bowl, the shelf of fruits and the eating. Toggling the shelf deals the pictures in
 * panelSlots out to their places or gathers them again. A touch stores the chosen slot in
 * pickedFruit, dragging moves its loose picture until it meets the mouth, and then eat() uses the
 * fruit up; a fruit let go earlier flies home. The build methods must run first, because the
 * others use the pictures they place.
 */
#include "Classes/care_room/HomeScreen.h"
#include "Classes/shell/StoredKeys.h"

#include <algorithm>

namespace pet {
namespace {

constexpr int shopNumber = 1;
// In order of slot number, so the first is the shop's place. The whole shelf unfolds from that
// point and gathers there.
constexpr std::array<Point, 5> slotPoints{{{60, 628}, {70, 535}, {70, 432}, {70, 331}, {70, 237}}};
/// From the chin to the top of the lips.
constexpr Rect mouth{{507, 276}, {24, 66}};
// In percent of the energy meter.
constexpr int energyPerFruit = 2;
constexpr Opacity eatenIcon = 50;

/// Flights that overlap would add up, and leave the picture crooked and off its slot.
void fly(Sprite* picture, const ActionPtr& flight) {
    picture->stopActions();
    picture->setRotation(0);
    picture->run(flight);
}

} // namespace

void HomeScreen::buildBowl() {
    constexpr Point home{218, 143};
    const ActionPtr squash = scaleTo(0.1, design.scale({1, 0.8}));
    const ActionPtr stretch = scaleTo(0.1, design.uniform());
    place("food_shadow.png", {.at = {223, 115}});
    bowl = place("food-bowl.png", {.at = home});
    // One round takes three seconds: two of waiting and one of hopping. It ends at the home point
    // and at normal scale, so the next round starts from the same pose.
    bowl->run(forever(sequence(
        delay(2), squash, spawn(stretch, moveTo(0.3, design.at({218, 190})), rotateTo(0.1, 20)),
        rotateTo(0.1, 0), moveTo(0.3, design.at(home)), squash, stretch)));
}

void HomeScreen::buildFoodPanel() {
    globals.isFoodPannelOpen = false;
    foodPanel = place("PANNELE.png", {.at = {80, 430}, .scale = 0});
    for (int number = 1; number <= std::ssize(panelSlots); ++number) {
        const std::string picture = format("pannelfruit%d.png", number);
        // All pictures start hidden on the first slot, which is where dealFruits sends them
        // whenever the shelf closes. The shop's picture is full size and the fruits are half size.
        const Placement gathered{.at = slotPoints.front(),
                                 .scale = design.uniform(number == shopNumber ? 1 : fruitScale),
                                 .visible = false};
        panelSlots[number - 1] = {.number = number,
                                  .home = design.at(slotPoints[number - 1]),
                                  .loose = place(picture, gathered),
                                  .icon = place(picture, gathered)};
    }
}

void HomeScreen::toggleFoodPanel() {
    // The flag stays down for one second, until checkFoodTouch raises it again.
    isBowlReady = false;
    after(1, &HomeScreen::checkFoodTouch);
    globals.isFoodPannelOpen = !globals.isFoodPannelOpen;
    dealFruits(globals.isFoodPannelOpen);
    if (globals.isFoodPannelOpen) {
        playClick();
        bowl->stopActions();
        resizeFoodPanel(sequence(delay(0.1), backOut(scaleTo(0.3, design.scale()))));
        play("wow lovely fresh fruits.mp3");
        setEffectsVolume(0.15);
        after(2.5, &HomeScreen::foodPannelSound);
    } else {
        audio().stopAllEffects();
        resizeFoodPanel(scaleTo(0.3, 0));
    }
}

void HomeScreen::resizeFoodPanel(const ActionPtr& resizing) {
    // A resizing still under way would otherwise fight the new one over the scale when the shelf
    // is toggled quickly.
    foodPanel->stopActions();
    foodPanel->run(resizing);
}

void HomeScreen::dealFruits(bool areShown) {
    // On closing this hides the pictures at once, so the flight back to the first slot goes unseen
    // and only prepares the next opening.
    showFruits(areShown);
    for (const Slot& slot : panelSlots) {
        const Point target = (areShown ? slot : panelSlots.front()).home;
        const ActionPtr flight =
            sequence(delay(0.5), spawn(rotateBy(0.5, 360), backOut(moveTo(1, target))));
        fly(slot.icon, flight);
        // An eaten fruit is left out because fly() would stop the action that shrinks it away.
        if (!slot.isEaten)
            fly(slot.loose, flight);
    }
}

void HomeScreen::showFruits(bool areShown) {
    for (const Slot& slot : panelSlots) {
        slot.loose->setVisible(areShown);
        slot.icon->setVisible(areShown);
    }
}

void HomeScreen::touchFoodPanel() {
    if (isFruitPicked)
        returnFruit(); // Another finger was holding it.
    // Eaten fruits are passed over, so a touch on one finds nothing and picks nothing.
    const auto touched = std::ranges::find_if(
        panelSlots, [this](const Slot& slot) { return !slot.isEaten && isTouching(slot.loose); });
    if (!globals.isFoodPannelOpen || touched == panelSlots.end())
        return;
    if (touched->number == shopNumber) {
        buyFruitPannel();
    } else {
        // The pointer stays valid as long as the screen does, since panelSlots is a fixed array
        // and its elements do not move.
        pickedFruit = &*touched;
        isFruitPicked = true;
    }
}

// Needs pickedFruit to be set, which touchFoodPanel does when it raises isFruitPicked.
void HomeScreen::dragFruit() {
    Sprite* fruit = pickedFruit->loose;
    // A flight still running would keep pulling the fruit away from the finger.
    fruit->stopActions();
    fruit->setPosition(touchPoint + design.at(aboveFinger));
    fruit->setZ(heldFruitZ);
    // The mouth is given in design points, so it is scaled to the screen before the boxes are
    // compared.
    if (fruit->box().meets(Transform::scaling(design.scale())(mouth)))
        eat(*pickedFruit);
}

void HomeScreen::returnFruit() {
    isFruitPicked = false;
    // pickedFruit is null until the first pick. It still points at the fruit after a meal, and an
    // eaten fruit must not fly back.
    if (!pickedFruit || pickedFruit->isEaten)
        return;
    // Back among the furniture, or it would shine through the night.
    fly(pickedFruit->loose, sequence(spawn(rotateBy(0.3, 360), moveTo(0.3, pickedFruit->home)),
                                     callWithNode([](Node& fruit) { fruit.setZ(0); })));
}

void HomeScreen::useUp(Slot& fruit) {
    const std::string stock = keys::fruitStock(fruit.number);
    // Raising the stock to at least 1 before subtracting keeps it from going negative: 3 becomes
    // 2, and 0 stays 0.
    saveInteger(stock, std::max(store().integer(stock), 1) - 1);
    fruit.isEaten = true;
    fruit.icon->setOpacity(eatenIcon);
    // Ends the hold, so that the next touch on the shelf does not try to return this fruit.
    isFruitPicked = false;
}

void HomeScreen::eat(Slot& fruit) {
    fruit.loose->run(spawn(rotateBy(0.2, 360), scaleTo(0.2, 0)));
    useUp(fruit);
    // The stored value and the bar are both raised, because Update_Panda_User_Data later
    // overwrites the stored one with what the bar shows.
    if (const std::string energy = keys::energy(currentPandaNo); store().integer(energy) < 100) {
        addToSaved(energy, energyPerFruit);
        gainEnergy(energyPerFruit);
    }
    schedule({.interval = 1, .repeats = 2}, &HomeScreen::displayFoodParticles);
    after(2, &HomeScreen::foodEatingSound);
    after(0.5, &HomeScreen::etingExpretions);
}

void HomeScreen::displayFoodParticles() {
    emit("eatingBlackParticles.plist", panda->headLayer->position() + Point{517, 95}, particlesZ);
}

void HomeScreen::PannelMenuItem_touched(const Node& item) {
    panda->Normal_Expression();
    // A tag of 1003 means slot number 3. A tag that matches no slot is ignored, though the panda
    // has already gone back to its normal expression.
    const auto slot = std::ranges::find(panelSlots, item.tag() - 1000, &Slot::number);
    if (slot == panelSlots.end())
        return;
    if (slot->number == shopNumber) {
        buyFruitPannel();
        return;
    }
    play("tap sound.mp3");
    slot->loose->stopActions();
    slot->loose->setVisible(true);
    slot->loose->setZ(heldFruitZ);
    slot->loose->setScale(design.uniform(fruitScale));
    slot->loose->setPosition(slot->home + design.at({130, 0}));
    // The stock falls as soon as the button is touched, not when the panda eats.
    useUp(*slot);
}

void HomeScreen::PandaEatingEffect() {
    play("eating.mp3");
    stopActions();
    pandaTapBox->run(repeat(flipBook(0.2, {"57.png", "51.png"}), 3));
}

} // namespace pet
