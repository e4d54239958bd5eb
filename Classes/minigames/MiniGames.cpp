/*
 * Shows the cards of the mini-games and takes the child from a tap to a game. `init` hands the
 * shared card menu its layout and slides, then dims the cards above the saved unlock level and
 * hangs the coin board. A tap goes through `Minigames_Touch_Method`, which lets the card flip for
 * 0.8 seconds before `openCard` charges the panda's meters and changes the screen.
 */
#include "Classes/minigames/MiniGames.h"

#include "Classes/shell/Language.h"
#include "Classes/shell/Motions.h"
#include "Classes/shell/Sounds.h"
#include "Classes/shell/StoredKeys.h"

namespace pet {
namespace {

// Indexed by card number less one, as `placesOfTen` is, so a game that moves in one array must
// move in the other.
constexpr std::array<Screen, CardMenu::cardCount> games{
    Screen::FruitPuzzle, Screen::Musical, Screen::DustBin, Screen::CardPairs,
    Screen::Counting,    Screen::Bees,    Screen::OddCard, Screen::FruitBaskets};

/// The games' places in the layout of ten buttons, by which their pictures are numbered too.
constexpr std::array<int, CardMenu::cardCount> placesOfTen{1, 3, 5, 6, 7, 8, 9, 10};

constexpr Opacity locked = 150;
constexpr int meterCost = 2;

/// All cards follow one snake, each as far as its own slot, and the farthest sets out first.
std::array<CardMenu::Slide, CardMenu::cardCount> snakeSlides() {
    std::array<CardMenu::Slide, CardMenu::cardCount> slides{};
    std::vector<int> path;
    for (const int slot : {1, 2, 3, 4, 8, 7, 6, 5}) {
        // The path grows by one slot each turn and every slide keeps a copy of it so far. Slot 1
        // gets {1} and 1.8 seconds, slot 8 gets {1, 2, 3, 4, 8} and 1.0, and slot 5 gets all eight
        // and 0.4.
        path.push_back(slot);
        slides[slot - 1] = {2 - 0.2F * static_cast<float>(path.size()), path};
    }
    return slides;
}

} // namespace

void MiniGames::init() {
    buildCardMenu({.closePicture = "Minigame_Close.png",
                   .cardStem = "minigames_",
                   .start = {-123, 389},
                   .slots = {{{148, 589},
                              {390, 589},
                              {630, 589},
                              {870, 589},
                              {148, 389},
                              {390, 389},
                              {630, 389},
                              {870, 389}}},
                   .slotDrop = 80,
                   .slides = snakeSlides(),
                   .isFirstChoiceFinal = true,
                   .cardCallback = [this](MenuItem& item) { Minigames_Touch_Method(item); }});
    dimLockedCards();
    buildCoinBoard();
}

void MiniGames::dimLockedCards() {
    const int level = globals.miniLevelNo = store().integer(keys::unlockLevel);
    for (int number = 1; number <= cardCount; ++number) {
        // Levels count from 0: level 2 leaves cards 1 to 3 bright and dims 4 to 8. A negative
        // level dims nothing.
        if (level >= 0 && number - 1 > level)
            card(number)->setOpacity(locked);
    }
}

void MiniGames::buildCoinBoard() {
    Sprite* coinBoard =
        place("tricks-letter.png",
              {.at = {512, 757}, .anchor = hanging, .scale = design.scale({0.8, 0.7}), .z = 10});
    coinBoard->run(rocking(3));

    // The labels are children of the board, so they rock with it and their positions are measured
    // on the board, not on the screen.
    const auto write = [coinBoard](const std::string& text, float size, Point at, float room) {
        Label* label = coinBoard->add(Label::create(text, impact(size)));
        label->setPosition(at);
        label->shrinkToWidth(room);
    };
    write(KepMultiLanguageString("Score"), 50, {108, 56}, 132);
    write(std::to_string(store().integer(keys::coins)), 40, {229, 53}, 92);
}

void MiniGames::openCard(int number) {
    DecreaseSmileEnergy();
    goTo(games.at(number - 1), 1);
}

void MiniGames::DecreaseSmileEnergy() {
    const int panda = store().integer(keys::currentPanda);
    // Each meter is checked by itself, so one that is already at 0 or below is left alone while
    // the other still pays.
    for (const std::string& meter : {keys::smile(panda), keys::energy(panda)}) {
        if (store().integer(meter) > 0)
            addToSaved(meter, -meterCost);
    }
}

void MiniGames::Minigames_Touch_Method(MenuItem& item) {
    // The tag carries the place among ten, not the card number. Place 5 is found at index 2, which
    // makes it card 3 and opens `Screen::DustBin`.
    const int placeOfTen = item.tag() - cardTagBase;
    logInfo("Oh %d item is selected", placeOfTen);
    play("button tap.mp3");
    // Two rounds of 0.2 + 0.2 seconds take 0.8, the same as the wait before `openCard` below;
    // change them together.
    item.run(repeat(sequence(scaleTo(0.2, design.scale({0, 1})), scaleTo(0.2, design.scale())), 2));
    for (int number = 1; number <= cardCount; ++number) {
        if (placesOfTen[number - 1] == placeOfTen)
            after(0.8, [this, number] { openCard(number); });
    }
}

} // namespace pet
