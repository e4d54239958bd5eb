/*
 * Plays with the food shelf and its shop by touch alone, from eating a fruit to buying a new one.
 * Each test enters the room, where both meters start at 50 unless a case says otherwise, and then
 * reads the outcome from the stored values, the energy bar and the sprites in sight.
 */
#include "tests/care_room/CareRoomTest.h"

namespace pet {
namespace {

constexpr Point shopSlot{60, 628};
constexpr Point appleSlot{70, 535};

TEST_F(CareRoom, AFruitOnTheMouthIsEatenOnceAndGivesEnergy) {
    struct Case {
        Point offLips;
        int energy, stored;
        float bar;
    };
    // A fruit is worth 2 points: 50 becomes 52 and 98 becomes 100. From 99 the store is expected
    // to hold 101 while the bar stays at 99, and a full meter gains nothing.
    for (const Case& one : {Case{{0, 0}, 50, 52, 52},
                            {{0, 60}, 98, 100, 100},
                            {{-40, -40}, 99, 101, 99},
                            {{40, 0}, 100, 100, 100}}) {
        enterRoom({{energyKey, one.energy}});
        toggleShelf(*this);
        const Point finger = centreOf(sprite("lips_")) + one.offLips - Point{0, 60};
        // The same drag is made twice, yet the expected energy and the single line of praise leave
        // room for one meal only.
        for (int attempt = 0; attempt < 2; ++attempt) {
            drag(appleSlot, finger, 1);
            wait(2.1);
        }
        EXPECT_EQ(stored(energyKey), one.stored);
        EXPECT_EQ(energy(), one.bar);
        ASSERT_EQ(sprites("pannelfruit2").size(), 1U);
        EXPECT_EQ(sprite("pannelfruit2").opacity(), 50);
        EXPECT_EQ(timesPlayed("hey he is enjoying") + timesPlayed("wow tasty"), 1);
    }
}

TEST_F(CareRoom, FruitsEndUprightInTheirSlotsHoweverTheyAreHandled) {
    const auto expectTidy = [this] {
        wait(2);
        for (const Sprite* apple : sprites("pannelfruit2")) {
            EXPECT_THAT(apple->position(), isNear(appleSlot));
            // Whole turns count as upright: 720 degrees leave 0, while 90 would fail.
            EXPECT_EQ(std::fmod(apple->rotation(), 360), 0);
            EXPECT_EQ(apple->z(), 0);
        }
    };
    enterRoom();
    toggleShelf(*this);
    drag(appleSlot, {300, 600});
    wait(0.1);
    tap(Point{700, 500});
    expectTidy();

    press(appleSlot);
    slide({300, 600});
    cancel({300, 600});
    expectTidy();

    // One finger holds the apple while another taps a different fruit.
    press(appleSlot, 1);
    slide({300, 600}, 1);
    tap("pannelfruit3");
    lift({300, 600}, 1);
    expectTidy();

    openShop(*this);
    tap("Minigame_Close.png");
    expectTidy();
    EXPECT_EQ(energy(), 50);
}

TEST_F(CareRoom, TheShopSellsOnlyWhatTheCoinsCover) {
    struct Case {
        int fruit, coins, left;
    };
    // The prices follow from the cases: 100, 120, 140 and 160 for fruits 2 to 5. Having exactly
    // the price is enough, so 140 coins buy fruit 4 and leave 0, while 159 do not buy fruit 5.
    for (const auto& [fruit, coins, left] :
         {Case{2, 99, 99}, {2, 100, 0}, {3, 250, 130}, {4, 140, 0}, {5, 159, 159}, {5, 161, 1}}) {
        SCOPED_TRACE(format("fruit %d with %d coins", fruit, coins));
        const bool isSold = left != coins;
        enterRoom({{keys::coins, coins}, {keys::fruitStock(fruit), 1}});
        toggleShelf(*this);
        // Eats the only piece in stock, so that a later stock of 1 can come from the purchase
        // alone. The second feeding then brings the energy from 52 to 54, or leaves it at 52 if
        // nothing was sold.
        feed(*this, fruit);
        buyFruit(*this, fruit);
        EXPECT_EQ(stored(keys::coins), left);
        EXPECT_EQ(stored(keys::fruitStock(fruit)), isSold ? 1 : 0);
        EXPECT_EQ(timesPlayed("mini games.mp3"), isSold ? 0 : 1);
        EXPECT_FALSE(shows("buyFruits"));
        feed(*this, fruit);
        EXPECT_EQ(energy(), isSold ? 54 : 52);
    }
}

TEST_F(CareRoom, HammeringOnACardBuysOnce) {
    enterRoom({{keys::coins, 1000}});
    toggleShelf(*this);
    tap(shopSlot);
    for (int taps = 0; taps < 45; ++taps)
        tap(Point{309, 542});
    // The 1000 coins would pay for ten apples, so a second purchase would show.
    EXPECT_EQ(stored(keys::coins), 900);
}

TEST_F(CareRoom, TheClosedShelfTakesNoTouches) {
    enterRoom();
    // The first round meets a shelf that was never opened, the second one that was opened and
    // closed again.
    for (int round = 0; round < 2; ++round) {
        tap(shopSlot);
        drag(appleSlot, {515, 250});
        wait(1);
        EXPECT_FALSE(shows("buyFruits"));
        EXPECT_EQ(energy(), 50);
        toggleShelf(*this);
        toggleShelf(*this);
    }
}

TEST_F(CareRoom, ATouchThatClosesTheShelfTakesNoFruitAlong) {
    enterRoom();
    toggleShelf(*this);
    const Point bowl = centreOf(sprite("food-bowl.png"));
    drag(appleSlot, bowl - Point{0, 60});
    // This drag starts on the bowl, where the apple was let go a moment ago, and must reach the
    // mouth empty-handed.
    drag(bowl, centreOf(sprite("lips_")) - Point{0, 60});
    EXPECT_FALSE(shows("pannelfruit"));
    EXPECT_EQ(energy(), 50);
}

TEST_F(CareRoom, ClosingTheShopDoesNotEndTheNight) {
    enterRoom();
    toggleShelf(*this);
    // Kept as a point, because the lamp changes its picture when the night begins.
    const Point lamp = centreOf(sprite("Lamp1.png"));
    press(lamp, 1);
    openShop(*this);
    lift(lamp, 1);
    tap("Minigame_Close.png");
    EXPECT_TRUE(shows("black.png"));
    wait(0.6);
    tap(lamp);
    EXPECT_FALSE(shows("black.png"));
}

} // namespace
} // namespace pet
