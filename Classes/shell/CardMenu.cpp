/*
 * Runs a screen of cards from its building to the opening of the chosen one. The cards are placed
 * at a common start, a timer sends them through their slots, and a tap starts a one-second timer
 * that opens a card or leaves. `globals.levelNo` carries the chosen number from the tap to that
 * timer, and `choice` decides which later taps still count.
 */
#include "Classes/shell/CardMenu.h"

#include "Classes/shell/Sounds.h"

namespace pet {
namespace {

constexpr Opacity dimmedRoom = 94;
constexpr int chosenCardZ = 20;
constexpr int burstZ = 21;

} // namespace

void CardMenu::buildCardMenu(Settings chosenSettings) {
    settings = std::move(chosenSettings);
    hush();
    place("bgMain.png", {.opacity = dimmedRoom});
    closeButton = place(settings.closePicture, {.at = {47, 699}});
    for (int number = 1; number <= cardCount; ++number) {
        const std::string picture = settings.cardStem + std::to_string(number) + ".png";
        cards[number - 1] = place(MenuItem::create(picture, picture, settings.cardCallback),
                                  {.at = settings.start, .tag = cardTagBase + number});
    }
    after(1.2, &CardMenu::slideCardsIn);
    listenForTouches();
    armBackKey(Screen::CareRoom);
}

void CardMenu::slideCardsIn() {
    hush();
    for (int number = 1; number <= cardCount; ++number) {
        const Slide& slide = settings.slides[number - 1];
        std::vector<ActionPtr> steps{delay(slide.wait)};
        // Slots count from 1, and `at` throws for a number outside the table. A path of three
        // slots takes 0.3 s after the wait. The drop is in window points, so it is subtracted
        // after the conversion from design points.
        for (const int slot : slide.path)
            steps.push_back(
                moveTo(0.1, design.at(settings.slots.at(slot - 1)) - Point{0, settings.slotDrop}));
        card(number)->run(sequence(std::move(steps)));
    }
}

bool CardMenu::onTouchesBegan(const Touch& /*touch*/) {
    if (mayChoose(closeButton))
        pressClose();
    for (int number = 1; number <= cardCount; ++number) {
        if (mayChoose(card(number))) {
            pressCard(number);
            // One touch presses at most one card; where cards overlap, the lowest number wins.
            break;
        }
    }
    return true;
}

bool CardMenu::mayChoose(const Node* target) const {
    // Nothing is shut out before the first choice, and the chosen target itself may still be
    // tapped again.
    const bool isShutOut = settings.isFirstChoiceFinal && choice && choice != target;
    return isTouching(target) && target->opacity() == opaque && !isShutOut;
}

void CardMenu::pressClose() {
    choice = closeButton;
    hush();
    playClick();
    // The last skew brings the button upright again. The whole motion takes 0.7 s and so ends
    // before the screen is left.
    closeButton->run(sequence(skewTo(0.1, {10, 0}), skewTo(0.1, {-15, 0}), skewTo(0.1, {}),
                              jumpBy(0.4, {}, 10, 2)));
    after(1, &CardMenu::GoToHomeScreen);
}

void CardMenu::pressCard(int number) {
    choice = card(number);
    // Where a second choice is allowed, it replaces this number but does not restart the pending
    // timer, so the card tapped last is the one that opens.
    globals.levelNo = number;
    hush();
    card(number)->setZ(chosenCardZ);
    card(number)->run(
        spawn(scaleTo(0.4, design.uniform(0.9)), call(this, &CardMenu::displayParticles)));
    after(1, &CardMenu::openChosenCard);
}

void CardMenu::displayParticles() {
    hush();
    play("win particle.mp3");
    emit("Play_btn_particale.plist", card(globals.levelNo)->position(), burstZ);
}

void CardMenu::openChosenCard() {
    // Opening costs the panda something, which a card that can no longer open must not take.
    if (stage().isSwitching())
        return;
    hush();
    openCard(globals.levelNo);
}

void CardMenu::GoToHomeScreen() {
    goTo(Screen::CareRoom, 0.5);
}

void CardMenu::hush() const {
    if (settings.cutsSoundsShort)
        audio().stopAllEffects();
}

} // namespace pet
