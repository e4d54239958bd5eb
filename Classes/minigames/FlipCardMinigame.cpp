#include "Classes/minigames/FlipCardMinigame.h"

#include "Classes/shell/Sounds.h"

#include <algorithm>

namespace pet {
namespace {

constexpr std::array<Point, FlipCardMinigame::cardCount> cardSlots{{
    {115, 448},
    {277, 448},
    {439, 448},
    {601, 448},
    {761, 448},
    {921, 448},
    {115, 258},
    {277, 258},
    {439, 258},
    {601, 258},
    {761, 258},
    {921, 258},
}};

constexpr int frontZ = 5;

constexpr float halfTurn = 0.2;
constexpr float timeToMemorise = 1.2;
constexpr float timeBetweenTries = 1.5;

/// The numbers from 0 to `count` - 1, in a random order.
std::vector<int> drawAll(int count) {
    std::vector<int> drawn;
    while (std::ssize(drawn) < count) {
        const int number = randomBelow(count);
        if (std::ranges::find(drawn, number) == drawn.end())
            drawn.push_back(number);
    }
    return drawn;
}

} // namespace

FlipCardMinigame::FlipCardMinigame()
    : MiniGameFrame({.screen = Screen::CardPairs,
                     .background = "minigame6background.png",
                     .unlocks = 4,
                     .introVoice = "diffrent_first.mp3"}) {}

void FlipCardMinigame::init() {
    buildFrame();
    RND_NO_GENERATOR();
    RND_CARD_POSITION();
}

void FlipCardMinigame::RND_NO_GENERATOR() {
    std::ranges::transform(drawAll(pairCount), pairFruits.begin(), [](int n) { return n + 1; });
}

void FlipCardMinigame::RND_CARD_POSITION() {
    const std::vector<int> deck = drawAll(cardCount);
    for (int slot = 0; slot < cardCount; ++slot)
        cards[slot] = layCard(pairFruits[deck[slot] / 2], cardSlots[slot]);
}

FlipCardMinigame::Card FlipCardMinigame::layCard(int fruit, Point slot) {
    const Card card{
        .fruit = fruit,
        .back = place("MiniGame6card.png", {.at = slot}),
        .front =
            place(format("fruitcard%d.png", fruit), {.at = slot, .scale = edgeOn(), .z = frontZ}),
        .hitArea = place("SC_Card_Image_Hide.png", {.at = slot, .scale = design.uniform()}),
    };
    const ActionPtr twirl =
        sequence(scaleTo(halfTurn, edgeOn()), scaleTo(halfTurn, design.scale()));
    card.back->run(sequence(delay(1), twirl, twirl));
    return card;
}

void FlipCardMinigame::turnOver(Sprite& from, Sprite& to, float wait) const {
    from.run(sequence(delay(wait), scaleTo(halfTurn, edgeOn()), hide()));
    to.run(sequence(delay(wait + halfTurn), show(), scaleTo(halfTurn, design.scale())));
}

bool FlipCardMinigame::onTouchesBegan(const Touch& /*touch*/) {
    if (!selectionAllowed)
        return true;
    for (Card& card : cards) {
        if (!card.isOpen && isTouching(card.hitArea)) {
            pick(card);
            break;
        }
    }
    return true;
}

void FlipCardMinigame::pick(Card& card) {
    play("flipCard.mp3");
    turnOver(*card.back, *card.front, 0);
    card.isOpen = true;
    picks.push_back(&card);
    selectionAllowed = picks.size() < 2;
}

void FlipCardMinigame::onTouchesEnded(const Touch& /*touch*/) {
    if (picks.size() < 2 || hasEnded())
        return;
    if (picks[0]->fruit == picks[1]->fruit)
        keepPair();
    else
        turnPicksBack();
    picks.clear();

    const bool allPairsFound = points() == pairCount;
    if (allPairsFound)
        endWithAllPairs();
    else
        after(timeBetweenTries, &FlipCardMinigame::CardSelectionAllow);
}

void FlipCardMinigame::keepPair() {
    audio().stopAllEffects();
    play("win sparitcle.mp3");
    playPraise();
    addPoint();
    for (const Card* card : picks)
        sparkle(card->front->position());
}

void FlipCardMinigame::turnPicksBack() {
    play("wrong indecation.mp3");
    playOneOf("incorrectSound", 9);
    for (Card* card : picks) {
        turnOver(*card->front, *card->back, timeToMemorise);
        card->isOpen = false;
    }
}

void FlipCardMinigame::endWithAllPairs() {
    endRound();
    playClick();
    openBoard();
}

} // namespace pet
