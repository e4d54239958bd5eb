/*
 * Sends bees across the sky and scores the ones that are tapped. A timer calls DisplayAnt, which
 * picks a bee that is not flying, starts it on the path its index selects and then parks the bees
 * that have left the screen; speedUp shortens the time between launches. A bee's scale doubles as
 * its state: at the flying scale it is taken, at any other it may be launched.
 */
#include "Classes/minigames/AntMinigame.h"

#include "Classes/shell/Sounds.h"

#include <algorithm>

namespace pet {
namespace {

constexpr std::array<Point, 3> cloudSpots{{{192, 634}, {591, 631}, {862, 511}}};

/// Where a bee sets out from, on its first flight and on any later one.
constexpr Point hive{-1600, 0};
constexpr Point parkingSpot{-160, 0};
constexpr float outOfSight = 1050;

/// Seconds between two of each.
struct Pace {
    float launch;
    float cheer;
};

constexpr std::array<Pace, MiniGameFrame::ladderRungs> ladder{
    {{1, 10}, {0.9, 10}, {0.8, 10}, {0.7, 8}, {0.6, 5}, {0.5, 5}}};

struct Path {
    /// A bee takes the first path whose divisor divides its index.
    int divisor;
    float secondsPerHop;
    float height;
    std::vector<Point> hops;
};

const Path& pathOf(int beeIndex) {
    // Static, so the reference handed out stays valid. Index 6 takes the first path, 9 the second
    // and 11 the last, whose divisor 1 divides everything, so find_if always finds one.
    static const std::array<Path, 5> paths{{
        {2, 0.8, 250, {{95, 135}, {390, 134}, {692, 133}, {924, 129}, {1050, 129}}},
        {3, 0.9, 360, {{265, 166}, {609, 147}, {902, 134}, {1050, 134}}},
        {5, 0.9, 300, {{158, 129}, {488, 148}, {775, 164}, {1010, 132}, {1050, 132}}},
        {7, 0.9, 350, {{56, 137}, {453, 141}, {794, 167}, {1030, 128}, {1050, 128}}},
        {1,
         0.7,
         150,
         {{203, 143}, {388, 134}, {548, 154}, {723, 143}, {905, 131}, {1018, 123}, {1050, 123}}},
    }};
    return *std::ranges::find_if(paths,
                                 [&](const Path& path) { return beeIndex % path.divisor == 0; });
}

} // namespace

AntMinigame::AntMinigame()
    : MiniGameFrame({.screen = Screen::Bees,
                     .background = "minigame8background.png",
                     .payout = Payout::OnLeaving,
                     .unlocks = 6,
                     .introVoice = "ant_tap.mp3"}) {}

void AntMinigame::init() {
    buildFrame();
    for (Sprite*& bee : bees)
        bee = place("bee.png", {.at = hive, .scale = 0});
    beeBlast = place("bee-blast.png", {.scale = design.uniform(), .opacity = 0});
    after(0.2, &AntMinigame::DisplayAnt);
}

void AntMinigame::buildScenery() {
    for (const Point spot : cloudSpots)
        place("cloud1.png", {.at = spot});
}

void AntMinigame::speedUp(int rung) {
    every(ladder[rung].launch, &AntMinigame::DisplayAnt);
    every(ladder[rung].cheer, &AntMinigame::Sound);
}

void AntMinigame::Sound() {
    play("ant_fast.mp3");
}

void AntMinigame::DisplayAnt() {
    const Scale flying = design.uniform();
    int beeIndex = randomBelow(beeCount);
    // Ends only if some bee is free. The longest flight takes 7 hops of 0.7 seconds plus 1 second,
    // or 5.9 in all, so even with a launch every 0.5 seconds only about a dozen of the 100 are
    // busy.
    while (bees[beeIndex]->scale() == flying)
        beeIndex = randomBelow(beeCount);

    // It may still be on its last flight, unseen.
    Sprite& bee = *bees[beeIndex];
    bee.stopActions();
    // Only the first flight starts at the hive; a bee that has left it starts over from
    // parkingSpot.
    if (bee.position() != design.at(hive))
        bee.setPosition(design.at(parkingSpot));
    bee.setVisible(true);
    bee.setScale(flying);
    bee.run(flightOf(beeIndex));
    AntBackToStartPos();
}

ActionPtr AntMinigame::flightOf(int beeIndex) const {
    const Path& path = pathOf(beeIndex);
    std::vector<ActionPtr> hops;
    for (const Point landing : path.hops)
        hops.push_back(jumpTo(path.secondsPerHop, design.at(landing), path.height * design.sy));
    // After its last hop the bee flies on to 1350 and shrinks to 0, which frees it for DisplayAnt.
    return sequence(sequence(std::move(hops)), jumpTo(0.8, design.at({1350, 129}), 250 * design.sy),
                    scaleTo(0.2, 0));
}

void AntMinigame::AntBackToStartPos() {
    for (Sprite* bee : bees) {
        if (bee->position().x >= outOfSight * design.sx) {
            bee->setVisible(false);
            bee->setPosition(design.at(parkingSpot));
        }
    }
}

bool AntMinigame::onTouchesBegan(const Touch& /*touch*/) {
    for (Sprite* bee : bees) {
        if (bee->isVisible() && isTouching(bee))
            hit(*bee);
    }
    return true;
}

void AntMinigame::hit(Sprite& bee) {
    addPoint();
    // Goes before the praise and the tap sound, or it would silence them.
    audio().stopAllEffects();
    praiseEveryThird(points());
    play("insect kill tap.mp3");

    // At once, or two fingers that land together would both score.
    bee.setScale(0);
    // One blast serves all bees, so the fade from the last hit must stop or it would dim this one.
    beeBlast->stopActions();
    beeBlast->setPosition(bee.position());
    beeBlast->setOpacity(opaque);
    beeBlast->run(fadeOut(0.2));
}

} // namespace pet
