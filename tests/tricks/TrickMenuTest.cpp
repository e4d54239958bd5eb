/*
 * Drives the trick menu as a player would, with taps and simulated waits, and checks what is on
 * screen and what has been stored. Each test enters the menu afresh and lets the cards arrive
 * before tapping, because the cards are not there at once. The meter tests store values for panda
 * 2 first and read them back after a trick has opened or been abandoned.
 */
#include "tests/tricks/TrickSchool.h"

namespace pet {
namespace {

using TrickMenu = GameTest;

TEST_F(TrickMenu, AllEightTricksAreWonByCopyingTheHand) {
    enter(Screen::TrickMenu);
    // This can loop without entering again because winTrick ends back on the trick menu.
    for (const int trick : {8, 1, 2, 3, 4, 5, 6, 7})
        winTrick(*this, trick);
    EXPECT_EQ(correctionsHeard(*this), 0);
}

TEST_F(TrickMenu, TheCardsSnakeIntoTheirGrid) {
    enter(Screen::TrickMenu);
    wait(1.1);
    EXPECT_FALSE(shows("tricks_"));
    wait(0.8);
    // After about 1.9 s card 7 already rests in the bottom row while card 1 is still missing, so
    // the grid fills from its end.
    EXPECT_THAT(centreOf(sprite("tricks_7")), isNear({376, 201}));
    EXPECT_FALSE(shows("tricks_1"));
    wait(0.9);
    std::vector<Point> places;
    for (const Sprite* card : sprites("tricks_"))
        places.push_back(centreOf(*card));
    EXPECT_THAT(places, ElementsAre(isNear({239, 608}), isNear({509, 608}), isNear({780, 608}),
                                    isNear({239, 393}), isNear({509, 393}), isNear({780, 393}),
                                    isNear({376, 201}), isNear({642, 201})));
}

TEST_F(TrickMenu, TheLastCardTappedOpensAndMovesTheMetersOnce) {
    struct Case {
        int smile, energy, smileAfter, energyAfter;
    };
    // Opening costs one energy, but never below 0, and adds two smiles while the smile is under
    // 100: 99 becomes 101 without being capped, and 100 stays 100.
    for (const Case& one : {Case{0, 0, 2, 0}, {99, 1, 101, 0}, {100, 50, 100, 49}}) {
        enter(
            Screen::TrickMenu,
            {{keys::currentPanda, 2}, {keys::smile(2), one.smile}, {keys::energy(2), one.energy}});
        wait(2.8);
        tap("tricks_1");
        wait(0.5);
        // This second tap comes before the first trick has opened. Both taps sparkle, yet only
        // trick 7 opens and the meters change by one trick's worth, not two.
        tap("tricks_7");
        EXPECT_EQ(emitters("Play_btn_particale.plist"), 2);
        waitForScreen("TricksPlayarea", 1.7);
        EXPECT_THAT(texts(), ElementsAre("Jump"));
        EXPECT_EQ(stored(keys::smile(2)), one.smileAfter);
        EXPECT_EQ(stored(keys::energy(2)), one.energyAfter);
    }
}

TEST_F(TrickMenu, ATrickThatNeverOpensLeavesTheMetersAlone) {
    const std::string careRoom = sceneOf(Screen::CareRoom)->name();
    for (const bool byCloseButton : {true, false}) {
        enter(Screen::TrickMenu, {{keys::currentPanda, 2}, {keys::energy(2), 50}});
        wait(2.8);
        // Leaving must win in either order: closing before the card is tapped, or pressing back
        // after it.
        if (byCloseButton)
            tap("tricksCloseBtn.png");
        tap("tricks_1");
        if (!byCloseButton)
            pressBack();
        wait(1.3);
        EXPECT_EQ(stored(keys::energy(2)), 50);
        waitForScreen(careRoom, 0.5);
    }
}

} // namespace
} // namespace pet
