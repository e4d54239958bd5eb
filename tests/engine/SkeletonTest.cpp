/*
 * The two-bone arm plays its animations, and the tests follow the hand's place in the world, which
 * combines the shoulder's turn and scale with the hand's own offset. Tracks play side by side,
 * while a queue on one track plays in turn.
 */
#include "tests/engine/Arm.h"
#include "tests/engine/EngineTest.h"

namespace pet {
namespace {

class Skeletons : public EngineTest {
public:
    Point hand() const { return arm->findBone("hand")->worldPosition(); }

    Skeleton* arm = scene->add(makeArm());
};

TEST_F(Skeletons, ABoneCarriesItsChildrenAndStaysOnItsLastKeyframe) {
    arm->setAnimation(0, "raise", false);
    wait(0.5);
    // At 45 degrees and scale 1.5 the hand is 75 from the shoulder, or 53 each way.
    EXPECT_THAT(hand(), isNear({153, 153}));
    wait(1);
    EXPECT_THAT(hand(), isNear({100, 200}));
    EXPECT_EQ(arm->findBone("hand")->worldScale(), Scale(2));

    arm->setToSetupPose();
    step();
    EXPECT_THAT(hand(), isNear({150, 100}));
}

TEST_F(Skeletons, AQueuedAnimationWaitsForTheEndOfTheRoundAndItsDelay) {
    arm->setAnimation(0, "reach", true);
    wait(2.25);
    EXPECT_THAT(hand(), isNear({175, 100}));
    // The round ends at 3 s and the delay at 3.5 s. At 3.45 s the hand must rest at 250 and not
    // have begun another round.
    arm->queueAnimation(0, "raise", false, 0.5);
    wait(1.2);
    EXPECT_THAT(hand(), isNear({250, 100}));
    wait(0.55);
    // Half way through "raise" the hand keeps its offset of 150: 150 * 1.5 at 45 degrees is 159
    // each way.
    EXPECT_THAT(hand(), isNear({259, 259}));
}

TEST_F(Skeletons, SettingAnAnimationClearsItsOwnTrackOnly) {
    arm->setAnimation(1, "reach", false);
    arm->setAnimation(0, "raise", true);
    arm->queueAnimation(0, "raise", true);
    // This must also drop the looping entry queued above, or the arm would be half way through
    // another round at 1.5 s. Track 1 keeps the hand 150 out, and doubled that is 300 up.
    arm->setAnimation(0, "raise", false);
    wait(1.5);
    EXPECT_THAT(hand(), isNear({100, 400}));
}

TEST_F(Skeletons, AnUnknownNameIsReportedAndChangesNothing) {
    arm->setAnimation(0, "reach", false);
    arm->setAnimation(0, "fly", false);
    arm->addBone("feather", {}, "wing");
    wait(1);
    // The unknown "fly" leaves "reach" running.
    EXPECT_THAT(hand(), isNear({250, 100}));
    EXPECT_EQ(arm->findBone("feather"), nullptr);
    EXPECT_THAT(takeProblems(),
                testing::AllOf(Contains(HasSubstr("fly")), Contains(HasSubstr("wing"))));
}

} // namespace
} // namespace pet
