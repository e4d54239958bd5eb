#include "Classes/minigames/FindTheDifferenceMinigame.h"

#include "Classes/shell/Pictures.h"
#include "Classes/shell/Sounds.h"

#include <algorithm>

namespace pet {
namespace {

constexpr int accessoryKinds = 7;
constexpr int burstsPerAnswer = 7;

constexpr int sparkleZ = 0;
constexpr int cardZ = 2;
constexpr int markZ = 15;

constexpr Point aboveTheWindow{520, 2000};
constexpr std::array<Point, FindTheDifferenceMinigame::mostCards> cardSlots{{
    {354, 460},
    {525, 460},
    {691, 460},
    {356, 280},
    {527, 280},
    {693, 280},
    {187, 460},
    {187, 280},
    {857, 460},
    {862, 280},
}};

struct Layout {
    int fromStage;
    int cardCount;
    /// Centres rows that fill their slots to one side only.
    Point shift{};
};

constexpr std::array layouts{
    Layout{.fromStage = 9, .cardCount = 10},
    Layout{.fromStage = 5, .cardCount = 8, .shift = {70, 0}},
    Layout{.fromStage = 1, .cardCount = 6},
};

const Layout& layoutFor(int stageNo) {
    return *std::ranges::find_if(layouts,
                                 [=](const Layout& layout) { return stageNo >= layout.fromStage; });
}

/// After the fifth stage, about every other deal leaves the last kind out.
int drawKindsInPlay(int stageNo) {
    return stageNo > 5 && randomBelow(21) >= 10 ? accessoryKinds - 1 : accessoryKinds;
}

ActionPtr wobble(const DesignSpace& design) {
    return sequence(spawn(rotateTo(0.3, 8), scaleTo(0.3, design.uniform(0.9))),
                    spawn(rotateTo(0.3, 0), scaleTo(0.3, design.uniform())));
}

} // namespace

FindTheDifferenceMinigame::FindTheDifferenceMinigame()
    : MiniGameFrame({.screen = Screen::OddCard,
                     .background = "minigame9_BACKGROUND.png",
                     .unlocks = 7,
                     .introVoice = "oddin.mp3",
                     .emptiesPictureCache = true}) {}

void FindTheDifferenceMinigame::init() {
    buildFrame();
    accessories = numberedPictures("acessorie", accessoryKinds);
    oddAccessories = numberedPictures("acessorieOdd", accessoryKinds);
    for (Card& card : cards) {
        card.sprite = place("Minigame9CARD.png", {.z = cardZ});
        card.accessory = card.sprite->add(std::make_shared<Sprite>());
        card.accessory->setPosition(card.sprite->size().centre());
    }
    New_Game();
}

void FindTheDifferenceMinigame::Create_New_Game() {
    after(0.3, &FindTheDifferenceMinigame::Start_Touch);
    New_Game();
}

void FindTheDifferenceMinigame::New_Game() {
    for (const Card& card : cards) {
        card.sprite->stopActions();
        card.sprite->setPosition(design.at(aboveTheWindow));
    }
    const Layout& dealLayout = layoutFor(stageNo);
    for (int i = 0; i < dealLayout.cardCount; ++i)
        cards[i].sprite->run(moveTo(0.5, design.at(cardSlots[i] + dealLayout.shift)));
    Generate_Random_Character(dealLayout.cardCount);
}

void FindTheDifferenceMinigame::Generate_Random_Character(int cardCount) {
    const int kindsInPlay = drawKindsInPlay(stageNo);
    const int oddCardNo = randomBelow(cardCount);
    oddCard = &cards[oddCardNo];
    const int kind = randomBelow(kindsInPlay);
    for (const Card& card : cards)
        card.accessory->showFrame(&card == oddCard ? oddAccessories[kind] : accessories[kind]);
}

bool FindTheDifferenceMinigame::onTouchesBegan(const Touch& /*touch*/) {
    if (!isTouchAllowed)
        return true;
    // The odd card goes first, as cards overlap while they come down.
    if (isTouching(oddCard->sprite)) {
        judge(*oddCard);
        return true;
    }
    for (const Card& card : cards) {
        if (isTouching(card.sprite)) {
            judge(card);
            break;
        }
    }
    return true;
}

void FindTheDifferenceMinigame::judge(const Card& tapped) {
    isTouchAllowed = false;
    if (&tapped == oddCard)
        reward(tapped.sprite->position());
    else
        refuse(tapped.sprite->position());
    after(0.8, &FindTheDifferenceMinigame::Create_New_Game);
}

void FindTheDifferenceMinigame::reward(Point at) {
    addPoint();
    ++stageNo;
    playClick();
    playOneOf("diffrent_right_", 2);
    for (int burst = 0; burst < burstsPerAnswer; ++burst)
        sparkle(at, sparkleZ);
    stamp("right.png", at);
}

void FindTheDifferenceMinigame::refuse(Point at) {
    playOneOf("diffrent_wrong_", 2);
    stamp("cancel.png", at);
    for (const Card& card : cards)
        card.sprite->run(wobble(design));
}

void FindTheDifferenceMinigame::stamp(const std::string& mark, Point at) {
    Sprite* sprite = place(mark, {.scale = 0, .z = markZ});
    sprite->setPosition(at);
    sprite->run(sequence(scaleTo(0.5, design.uniform()), callWithNode(&Node::removeFromParent)));
}

} // namespace pet
