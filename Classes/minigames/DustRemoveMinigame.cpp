#include "Classes/minigames/DustRemoveMinigame.h"

#include "Classes/shell/Sounds.h"

#include <algorithm>
#include <utility>

namespace pet {
namespace {

constexpr std::array<Point, 3> binSpots{{{860, 158}, {626, 158}, {380, 158}}};
constexpr Point offStage{2000, -2000};
constexpr float binScale = 0.7;
constexpr float pooScale = 0.7;
constexpr int mostPoos = 99;

/// Seconds between two of each.
struct Pace {
    float spawn;
    float blast;
};

constexpr std::array<Pace, MiniGameFrame::ladderRungs> ladder{
    {{0.9, 1.4}, {0.8, 1.2}, {0.7, 1}, {0.6, 0.8}, {0.5, 0.7}, {0.4, 0.5}}};

/// Low draws are raised, so about half of all poos sit on the line just above the bin.
Point randomSpotOnTheLawn() {
    const int pooX = std::max(randomBelow(950), 100);
    const int pooY = std::max(randomBelow(550), 270);
    return {static_cast<float>(pooX), static_cast<float>(pooY)};
}

} // namespace

class DustRemoveMinigame::Poo : public Sprite {
public:
    Poo() : Sprite("pooEyeOpen1.png") {}

    void popUp(Point at, Scale size) {
        // It may still be on its way into the bin.
        stopActions();
        setRotation(0);
        setPosition(at);
        run(backOut(scaleTo(0.2, size)));
        setPicture(glances[0]);
        every(0.4, &Poo::blink);
        landing.reset();
        hasScored = false;
    }
    void stopBlinking() { unschedule(&Poo::blink); }
    void shutEyes() { setPicture("pooEye_close.png"); }
    void burst() {
        stopBlinking();
        setPicture("Poo_blast.png");
        run(scaleTo(0.1, 0));
    }
    void spinAwayTo(Point target) {
        run(spawn(rotateTo(0.5, 1080), moveTo(1, target), scaleTo(0.5, 0)));
        landing = target;
        isDraggable = false;
    }
    /// A thrown poo counts as landed, since the bin ducks away under it for a moment.
    bool reaches(const Rect& bin) const {
        return box().meets(bin) || (landing && bin.contains(*landing));
    }

    /// From being picked until being thrown.
    bool isDraggable = false;
    bool hasScored = false;

private:
    static constexpr std::array glances{"pooEyeOpen2.png", "pooEyeOpen3.png"};

    void blink() { setPicture(picture().file == glances[0] ? glances[1] : glances[0]); }

    std::optional<Point> landing;
};

DustRemoveMinigame::DustRemoveMinigame()
    : MiniGameFrame({.screen = Screen::DustBin,
                     .background = "minigame5Bg.png",
                     .unlocks = 3,
                     .introVoice = "jurms.mp3"}) {}

void DustRemoveMinigame::init() {
    buildFrame();
    for (Poo*& poo : poos)
        poo = place(std::make_shared<Poo>(), {.at = offStage, .scale = 0});
    // Out of sight behind the hedge; it keeps the picture loaded for the first pick.
    place("pooEye_close.png", {.at = {0, 0}});
    dustbin = place("dustbin.png", {.at = binSpots[0], .scale = design.scale(binScale)});
    place("pannle.png", {.at = {513, 74}});
    place("hidden-round-image.png", {.at = {820, 292}, .opacity = 0});

    after(1, &DustRemoveMinigame::PooRandmPosition);
    every(5, &DustRemoveMinigame::Movebin);
}

void DustRemoveMinigame::speedUp(int rung) {
    every(ladder[rung].spawn, &DustRemoveMinigame::PooRandmPosition);
    every(ladder[rung].blast, &DustRemoveMinigame::blastPoo);
}

void DustRemoveMinigame::onTimeUp() {
    unschedule(&DustRemoveMinigame::blastPoo);
    unschedule(&DustRemoveMinigame::PooRandmPosition);
}

void DustRemoveMinigame::PooRandmPosition() {
    if (++pooCount > mostPoos)
        return;
    const Point spot = randomSpotOnTheLawn();
    const int pooIndex = randomBelow(poolSize);
    spawnedPoos.push_back(poos[pooIndex]);
    poos[pooIndex]->popUp(design.at(spot), design.uniform(pooScale));
}

// The latest poo is spared, so that there is always one to reach for.
void DustRemoveMinigame::blastPoo() {
    if (pooCount >= 2 && pooCount <= mostPoos)
        spawnedPoos[pooCount - 2]->burst();
}

void DustRemoveMinigame::Movebin() {
    // One draw in four leaves it where it is.
    if (const int binMoves = randomBelow(binSpots.size() + 1); binMoves > 0)
        dustbin->setPosition(design.at(binSpots[binMoves - 1]));
}

bool DustRemoveMinigame::onTouchesBegan(const Touch& /*touch*/) {
    globals.flag = 0;
    for (Poo* poo : poos) {
        if (isTouching(poo))
            pick(*poo);
    }
    return true;
}

void DustRemoveMinigame::pick(Poo& poo) {
    play("touch tap.mp3");
    // From the first pick on, the bin shows that it is hungry.
    if (!heldPoo) {
        dustbin->run(forever(
            sequence(scaleTo(0.2, design.uniform(0.8)), scaleTo(0.2, design.uniform(binScale)))));
    }
    poo.shutEyes();
    poo.isDraggable = true;
    heldPoo = &poo;
    globals.flag = 1;
}

void DustRemoveMinigame::onTouchesMoved(const Touch& /*touch*/) {
    if (!globals.flag || !heldPoo->isDraggable)
        return;
    heldPoo->setPosition(touchPoint);
    spawnedPoos.back()->stopBlinking();
    heldPoo->shutEyes();

    const Rect bin = dustbin->box();
    const Rect mouth{{bin.centre().x, bin.top()}, {1, 1}};
    if (heldPoo->box().meets(mouth))
        throwIntoBin(*heldPoo);
}

void DustRemoveMinigame::throwIntoBin(Poo& poo) {
    play("dust bin.mp3");
    const ActionPtr dip = moveBy(0.1, design.at({0, -20}));
    dustbin->run(sequence(dip, dip->reversed()));
    poo.spinAwayTo({dustbin->position().x + 30, 200 * design.sy});
}

void DustRemoveMinigame::onTouchesEnded(const Touch& /*touch*/) {
    if (!globals.flag || hasEnded() || !heldPoo->reaches(dustbin->box()))
        return;
    if (std::exchange(heldPoo->hasScored, true))
        return;
    addPoint();
    praiseEveryThird(points());
}

} // namespace pet
