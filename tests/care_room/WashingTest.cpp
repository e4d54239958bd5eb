/*
 * Washes the panda in the care room by simulated drags and taps, and checks the dust, the
 * stencil's dots, the sounds and the soap. Each test enters the room before it looks at anything.
 */
#include "tests/care_room/CareRoomTest.h"

namespace pet {
namespace {

TEST_F(CareRoom, ScrubbingCleansThePandaOnceAVisit) {
    enterRoom();
    EXPECT_FALSE(shows("dust.png"));
    washPanda(*this, 2);
    EXPECT_TRUE(shows("dust.png"));
    EXPECT_GT(the<ClippingNode>().stencil().dots().size(), 50U);
    wait(1.1);
    washPanda(*this, 8);
    EXPECT_FALSE(shows("dust.png"));
    wait(1.6);
    EXPECT_THAT(sounds(), Contains(HasSubstr("clean now")).Times(1));
    EXPECT_EQ(emitters("dogIsClean (2).plist"), 1);
    EXPECT_THAT(sprite("soap.png").position(), isNear({927, 293}));

    // A tap on the soap after the wash must not bring the dust back.
    tap("soap.png");
    EXPECT_FALSE(shows("dust.png"));
}

TEST_F(CareRoom, LiftingTheFingerRightAfterTheLastRubStillCleans) {
    enterRoom();
    // A rub for each touch, so that none comes after the one that finishes the job.
    for (int round = 0; round < 9; ++round) {
        for (const Point spot : dirtSpots) {
            // Soap below full opacity ends the rubbing: the break leaves this round, and later
            // rounds stop at their first spot.
            if (sprite("soap.png").opacity() != opaque)
                break;
            drag(centreOf(sprite("soap.png")), spot - Point{0, 30}, 1);
            wait(1.1);
        }
    }
    EXPECT_FALSE(shows("dust.png"));
    EXPECT_THAT(sounds(), Contains(HasSubstr("clean now")).Times(1));
}

TEST_F(CareRoom, ASlowStrokeOffThePandaDoesNotSpoilTheWash) {
    enterRoom();
    drag(dirtSpots[7], {519, 620}, 100);
    washPanda(*this);
    EXPECT_FALSE(shows("dust.png"));
}

} // namespace
} // namespace pet
