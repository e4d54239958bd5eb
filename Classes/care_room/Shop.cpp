/*
 * Sells fruit for coins on the care screen. buildShop places a hidden close button and one card
 * per offer at scale 0, and showShop opens or closes the whole shop, shrinking the food panel
 * while the cards grow and the other way round. A tap on a card leads to purchaseFruit, which
 * either takes the coins and restocks the fruit or beckons with the mini games button, and then
 * closes the shop.
 */
#include "Classes/care_room/HomeScreen.h"
#include "Classes/shell/Language.h"
#include "Classes/shell/StoredKeys.h"

namespace pet {
namespace {

constexpr Colour pricePink{255, 20, 147};

struct Offer {
    const char* card;
    int fruit;
    int price;
    Point at;
};

constexpr std::array offers{
    Offer{.card = "buyFruits1.png", .fruit = 2, .price = 100, .at = {309, 542}},
    Offer{.card = "buyFruits2.png", .fruit = 3, .price = 120, .at = {736, 542}},
    Offer{.card = "buyFruits3.png", .fruit = 4, .price = 140, .at = {309, 239}},
    Offer{.card = "buyFruits4.png", .fruit = 5, .price = 160, .at = {736, 239}},
};

} // namespace

void HomeScreen::buildShop() {
    const Placement corner{
        .at = {911, 711}, .scale = design.uniform(), .z = shopZ, .visible = false};
    shopCloseMenu = placeButton("Minigame_Close.png", corner, [this](MenuItem&) { goBack(); }).menu;
    for (const Offer& offer : offers) {
        const auto buy = [this, offer](MenuItem&) {
            // Fruit numbers start at 1 and panelSlots at 0, so the offer of fruit 2 restocks
            // panelSlots[1].
            purchaseFruit(panelSlots[offer.fruit - 1], offer.price);
        };
        MenuItem* card =
            placeButton(offer.card, {.at = offer.at, .scale = 0, .z = shopZ}, buy).item;
        card->add(Label::create(std::to_string(offer.price), impact(30), pricePink))
            ->setPosition({card->size().width / 2, 55});
        shopItems.push_back(card);
    }
}

void HomeScreen::buyFruitPannel() {
    showShop(true);
}

void HomeScreen::goBack() {
    showShop(false);
}

void HomeScreen::showShop(bool isOpen) {
    // Goes first, since showNight reads it.
    isShopOpen = isOpen;
    showNight();
    wheel->setVisible(!isOpen);
    shopCloseMenu->setVisible(isOpen);
    for (MenuItem* card : shopItems)
        card->run(backOut(scaleTo(0.5, isOpen ? design.uniform() : 0)));
    resizeFoodPanel(sequence(delay(0.1), backOut(scaleTo(0.3, isOpen ? 0 : design.uniform()))));
    dealFruits(!isOpen);
}

void HomeScreen::purchaseFruit(Slot& fruit, int price) {
    // The cards take half a second to shrink after goBack, so without this test a quick second tap
    // would pay twice.
    if (!isShopOpen || foodPanel->hasActions())
        return;
    if (globals.Coins < price) {
        play("mini games.mp3");
        beckonWith(miniGamesButton);
    } else {
        globals.Coins -= price;
        addToSaved(keys::fruitStock(fruit.number), 1);
        fruit.isEaten = false;
        fruit.icon->setOpacity(opaque);
        fruit.loose->setScale(design.uniform(fruitScale));
        fruit.loose->setPosition(panelSlots.front().home);
        fruit.loose->setZ(0);
    }
    saveInteger(keys::coins, globals.Coins);
    goBack();
}

} // namespace pet
