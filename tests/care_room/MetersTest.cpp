/*
 * Checks how the smile and energy meters are stocked, stored, drained by absence and changed by
 * strokes and sleep. The tests seed the stored values, let the room run, and compare the bars with
 * the store. A restart in between shows that a value really comes back from the store.
 */
#include "tests/care_room/CareRoomTest.h"

#include <climits>

namespace pet {
namespace {

TEST_F(CareRoom, TheFirstVisitStocksUpAndEverythingIsThereAtTheNextStart) {
    enter(Screen::CareRoom);
    wait(0.4);
    EXPECT_EQ(smile(), 55);
    EXPECT_EQ(stored(keys::coins), 20);
    EXPECT_EQ(stored(keys::monthLastPlayed), 5);
    EXPECT_EQ(timesCalled("showInterstitialAd"), 1);
    // Three strokes at half a point each lift the smile from 55 to 56.5, of which 56 is expected
    // after the restart.
    for (int stroke = 0; stroke < 3; ++stroke)
        strokePanda(*this);
    toggleShelf(*this);
    feed(*this, 3);

    put({{keys::coins, 70}, {keys::unlockLevel, 4}});
    restart();
    enter(Screen::CareRoom);
    wait(0.4);
    EXPECT_EQ(smile(), 56);
    EXPECT_EQ(energy(), 55);
    EXPECT_EQ(globals.Coins, 70);
    EXPECT_EQ(stored(keys::unlockLevel), 4);
    EXPECT_EQ(stored(keys::fruitStock(2)), 1);
    // The piece eaten before the restart is not given again, so the stock of a first visit is
    // handed out once.
    EXPECT_EQ(stored(keys::fruitStock(3)), 0);
}

TEST_F(CareRoom, TheMetersSurviveThreeHoursAlsoAcrossMidnight) {
    struct Time {
        int year, month, day, hour, minute;
    };
    struct Case {
        Time left, back;
        float meters;
    };
    // Hours count by their number on the clock. From 9:40 to 13:05 is 13 - 9 = 4, which drops the
    // meters to 30 although less than three and a half hours went by. From 23:00 to 2:59 is 3
    // across midnight, which keeps 50.
    for (const auto& [left, back, meters] : {
             Case{{2026, 6, 15, 9, 40}, {2026, 8, 20, 12, 10}, 50},
             {{2026, 6, 15, 9, 40}, {2026, 6, 15, 13, 5}, 30},
             {{2026, 6, 15, 23, 58}, {2026, 6, 16, 0, 1}, 50},
             {{2039, 12, 31, 23, 0}, {2040, 1, 1, 2, 59}, 50},
             {{2026, 6, 15, 22, 0}, {2026, 6, 16, 2, 0}, 30},
             {{2026, 6, 14, 23, 58}, {2026, 6, 16, 0, 1}, 30},
             {{2026, 5, 15, 23, 58}, {2026, 6, 16, 0, 1}, 30},
             {{2026, 6, 15, 0, 1}, {2026, 6, 15, 23, 58}, 30},
         }) {
        SCOPED_TRACE(format("left on day %d at %d, back at %d", left.day, left.hour, back.hour));
        setClock(left.year, left.month, left.day, left.hour, left.minute);
        // The hour must be given, as enterRoom would otherwise store 10 for every case.
        enterRoom({{keys::hourLastPlayed, left.hour}});
        restart();
        setClock(back.year, back.month, back.day, back.hour, back.minute);
        enter(Screen::CareRoom);
        wait(0.4);
        EXPECT_EQ(smile(), meters);
        EXPECT_EQ(stored(energyKey), meters);
    }
}

TEST_F(CareRoom, WildStoredValuesAreTamed) {
    enterRoom({{smileKey, INT_MAX}, {energyKey, INT_MIN}, {keys::fruitStock(2), INT_MIN}});
    EXPECT_EQ(stored(smileKey), 100);
    EXPECT_EQ(stored(energyKey), 0);
    toggleShelf(*this);
    feed(*this, 2);
    EXPECT_EQ(stored(keys::fruitStock(2)), 0);
    // Subtracting this from the current hour does not fit an int; the expected result is that of a
    // long absence.
    enterRoom({{keys::hourLastPlayed, INT_MIN}});
    EXPECT_EQ(smile(), 30);
}

TEST_F(CareRoom, AStrokeCountsOnceASecondAndStopsAtTheMetersEnds) {
    enterRoom({{smileKey, 99}, {energyKey, 11}});
    roll({0});
    tap(pandasTummy);
    tap(pandasTummy);
    // The second tap falls within the same second, so the meter gains half a point and not a whole
    // one.
    EXPECT_EQ(smile(), 99.5);
    EXPECT_EQ(emitters("MagicHearts.plist"), 1);
    wait(1.1);
    EXPECT_FALSE(shows("eyeball_"));

    strokePanda(*this);
    EXPECT_EQ(timesPlayed("let's play some tricks"), 0);
    // The stroke before this one filled the meter; only a stroke on a full meter brings the line
    // about the tricks.
    strokePanda(*this);
    EXPECT_EQ(timesPlayed("let's play some tricks"), 1);
    EXPECT_EQ(stored(smileKey), 100);
    EXPECT_EQ(energy(), 10);
    // Energy is exactly 10 here and the voice must stay silent. The next test starts at 9, where
    // the panda asks for the lamp.
    tap("mini-games-button.png");
    EXPECT_EQ(timesPlayed("mini games.mp3"), 0);
}

TEST_F(CareRoom, ATiredPandaPlaysNothingUntilItHasSleptAndBeenStroked) {
    enterRoom({{energyKey, 9}});
    strokePanda(*this);
    EXPECT_TRUE(shows("lamp_bubble.png"));
    tap("trick-button.png");
    tap("mini-games-button.png");
    wait(1.1);
    EXPECT_EQ(screenName(), "HomeScreen");

    tap("Lamp1.png");
    // Sleep gives roughly a point every two seconds, so this short nap is enough for a panda that
    // was at 9.
    wait(5);
    tap("Lamp2.png");
    strokePanda(*this);
    tap("trick-button.png");
    wait(1);
    EXPECT_TRUE(stage().isSwitching());
}

} // namespace
} // namespace pet
