/*
 * Checks that a sprite follows a bone of an animated skeleton, and that actions can start or queue
 * the skeleton's animations. The fixture puts one arm into the scene and ties a soap sprite to its
 * hand, so most tests animate the arm, let time pass and read the soap's position, scale or
 * rotation. The expected coordinates all depend on the arm that makeArm builds.
 */
#include "Classes/unreferenced/AnimationActions.h"
#include "Classes/unreferenced/SkeletonSprite.h"
#include "tests/engine/Arm.h"
#include "tests/engine/EngineTest.h"

namespace pet {
namespace {

class Figure : public EngineTest {
public:
    Figure() {
        scene->add(arm);
        soap->AttachBone("hand");
    }

    std::shared_ptr<Skeleton> arm = makeArm();
    std::shared_ptr<SkeletonSprite> soap = SkeletonSprite::create("soap.png", arm);
};

TEST_F(Figure, SettingAnAnimationResetsThePoseAndAddingOneKeepsIt) {
    // The first two actions take no time, so the looping reach is queued at about 3 s and the
    // final set happens at about 4 s. The checks fall near 2.5, 3.5 and 5.5 s. The hand keeps the
    // x of 100 from the raise until the set drops that pose, after which it is at {200, 100}.
    start(sequence(SetAnimationAction::create(arm, "raise", false),
                   AddAnimationAction::create(arm, "reach", false), delay(3),
                   AddAnimationAction::create(arm, "reach", true), delay(1),
                   SetAnimationAction::create(arm, "reach", true)));
    wait(2.5);
    EXPECT_THAT(soap->position(), isNear({100, 400}));
    wait(1 - frame);
    EXPECT_THAT(soap->position(), isNear({100, 300}));
    wait(2);
    EXPECT_THAT(soap->position(), isNear({200, 100}));
}

TEST_F(Figure, NamesAreCopiedAndAnActionWorksInItsFirstStep) {
    std::string name = "shoulder";
    soap->AttachBone(name);
    // Changing the string after each call shows whether a reference was kept: the bone would then
    // be looked up as "raise", and the animation as "other".
    name = "raise";
    node->run(SetAnimationAction::create(arm, name, false));
    name = "other";
    EXPECT_EQ(soap->GetBone()->name, "shoulder");
    // One step must both start the animation and apply it, since the rotation is read with no
    // further wait.
    step();
    EXPECT_FALSE(node->hasActions());
    EXPECT_LT(soap->rotation(), 0);
}

TEST_F(Figure, ActionsAndSpritesOutliveTheirSkeletonHarmlessly) {
    start(sequence(delay(1), SetAnimationAction::create(arm, "raise", false),
                   AddAnimationAction::create(arm, "reach", false), call(note("done"))));
    const std::weak_ptr<Skeleton> watched = arm;
    // The fixture's pointer is emptied while the temporary keeps the arm alive through its own
    // removal. Expiry then proves that neither the waiting actions nor the soap owns the skeleton.
    std::exchange(arm, nullptr)->removeFromParent();
    step();
    ASSERT_TRUE(watched.expired());
    // Both animation actions now come due without a skeleton, and the sequence must still reach
    // its last step.
    wait(1);
    EXPECT_THAT(story, ElementsAre("done"));
    EXPECT_EQ(soap->GetBone(), nullptr);
}

TEST_F(Figure, TheSpriteAddsItsOffsetsToWhatItIsToldToFollow) {
    soap->AttachBone("shoulder", 5, 7, 0.5, -0.5, 30);
    // Attaching without offsets keeps the earlier ones: the hand at {100, 200} plus {5, 7} gives
    // {105, 207}, and a bone scale of 2 plus {0.5, -0.5} gives {2.5, 1.5}.
    soap->AttachBone("hand");
    arm->setAnimation(0, "raise", false);
    wait(1.1);
    EXPECT_THAT(soap->position(), isNear({105, 207}));
    EXPECT_EQ(soap->scale(), Scale(2.5, 1.5));
    EXPECT_EQ(soap->rotation(), 20);

    // With both switches off, position and rotation stay frozen, even though the offset and the
    // pose change. Scale has no part in this and follows the bone back to 1, giving {1.5, 0.5}.
    soap->CanUpdatePosition(false);
    soap->CanUpdateRotation(false);
    soap->SetOffsetRotation(0);
    arm->setToSetupPose();
    step();
    EXPECT_THAT(soap->position(), isNear({105, 207}));
    EXPECT_EQ(soap->scale(), Scale(1.5, 0.5));
    EXPECT_EQ(soap->rotation(), 20);
}

TEST_F(Figure, TheSpriteCanShowAPartOfItsPicture) {
    // No pointer is kept here, because the arm holds the new sprite as its child.
    SkeletonSprite::create("fruit1.png", {{50, 100}, {100, 50}}, arm)->AttachBone("hand");
    step();
    stage().draw();
    const Quad& quad = display.drawn.back().quad;
    // The source is a fraction of the whole picture: 50 and 100 become 0.25 and 0.5, so the
    // picture is 200 by 200. The part's centre is (100, 125), hence {0.5, 0.625}.
    EXPECT_THAT(quad.source.origin, isNear({0.25, 0.5}, 0.001));
    EXPECT_THAT(quad.source.centre(), isNear({0.5, 0.625}, 0.001));
    EXPECT_THAT((quad.corners[0] + quad.corners[2]) * 0.5, isNear({150, 100}));
    EXPECT_NEAR((quad.corners[1] - quad.corners[0]).length(), 100, 0.1);
}

TEST_F(Figure, WrongNamesAreReportedAndLeaveTheSpriteWhereItIs) {
    step();
    soap->AttachBone("tail");
    EXPECT_THAT(takeProblems(), Contains(HasSubstr("Can not find Bone")));
    // After the failed attach the soap no longer follows the hand either, so raising the arm must
    // not move it.
    arm->setAnimation(0, "raise", false);
    wait(1);
    EXPECT_THAT(soap->position(), isNear({150, 100}));

    soap->ExcludedAnimationInList("raise");
    // An unknown animation is reported but still joins the list.
    soap->ExcludedAnimationInList("fly");
    EXPECT_THAT(takeProblems(), Contains(HasSubstr("Invalid Animation Name")).Times(1));
    EXPECT_THAT(soap->excludedAnimations, ElementsAre("raise", "fly"));

    EXPECT_EQ(SkeletonSprite::create("", arm), nullptr);
    EXPECT_EQ(SkeletonSprite::create("nothing.png", {}, arm), nullptr);
    EXPECT_THAT(takeProblems(), Contains(HasSubstr("Invalid filename for sprite")).Times(1));
    // The one child is the fixture's soap; failed creations leave nothing on the arm.
    EXPECT_EQ(arm->children().size(), 1U);
}

} // namespace
} // namespace pet
