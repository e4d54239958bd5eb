/*
 * Plays tricks 5, 7 and 8 and checks the jointed panda's pose at chosen moments. Poses are read
 * from the visible sprites, whose file names tell which eyes, lips and legs are showing. Since
 * animations run on the manual clock, the waits in a test add up from the gesture on.
 */
#include "Classes/tricks/TricksPlayarea.h"
#include "tests/tricks/TrickSchool.h"

namespace pet {
namespace {

class Rig : public GameTest {
protected:
    // A positive `up` moves towards the top of the window.
    void swipe(int fingers, float up) { gesture(*this, fingers, {500, 300}, {0, up}); }
    // Reached from the face, whose parent is a layer of its own inside the root.
    Node& root() const { return *sprite("face.png").parent()->parent(); }
};

TEST_F(Rig, SitsForFourSeconds) {
    enterTrick(*this, 5);
    swipe(1, -100);
    // The waits add up to 0.2, 3.9 and 4.3 s, so the panda must get up between the last two.
    for (const auto& [seconds, sits] : {std::pair{0.2F, true}, {3.7F, true}, {0.4F, false}}) {
        wait(seconds);
        EXPECT_EQ(sprites("sitting_").size(), sits ? 4 : 0);
        EXPECT_NE(shows("standing_left_leg"), sits);
    }
}

TEST_F(Rig, JumpsWithShutEyesAndOpensThemAgain) {
    enterTrick(*this, 7);
    swipe(1, 100);
    wait(0.6);
    // Caught in mid-jump, 145 above the resting height of 47.
    EXPECT_THAT(root().position(), isNear({2, 47 + 145}, 5));
    EXPECT_TRUE(shows("eye_2_L") && shows("lips_3") && !shows("eyeball_L"));
    wait(1.7);
    EXPECT_TRUE(shows("eyeball_L") && shows("lips_4") && !shows("eye_2_L"));
}

TEST_F(Rig, DancesWithFoldedArmsThatARefusalLeavesFolded) {
    enterTrick(*this, 8);
    // The reference is kept through the whole test, so the last checks concern the same hand.
    const Sprite& hand = sprite("standing_right_hand");
    swipe(2, 100);
    wait(1);
    EXPECT_NEAR(hand.rotation(), 130, 3);
    wait(2);
    // One finger is wrong for trick 8, so this brings the refusal, seen as a pout.
    swipe(1, 100);
    wait(1);
    EXPECT_TRUE(shows("lips_2") && shows("eye_2_R"));
    wait(3);
    EXPECT_TRUE(shows("lips_4"));
    EXPECT_EQ(hand.rotation(), 100);
    EXPECT_EQ(hand.position(), (Point{543, 289}));
}

TEST_F(Rig, StandsWhereItWasBuiltAfterFiveMinutesOfPlay) {
    for (const int trick : {5, 7, 8}) {
        SCOPED_TRACE(trick);
        enterTrick(*this, trick);
        // Remembers the pose of the root, its children and the parts around the face, to compare
        // after play.
        std::map<Node*, std::pair<Point, float>> built{
            {&root(), {root().position(), root().rotation()}}};
        for (const Node* layer : {&root(), sprite("face.png").parent()}) {
            for (const NodePtr& part : layer->children())
                built[part.get()] = {part->position(), part->rotation()};
        }
        // The first blink brings the eyelids in.
        std::erase_if(built, [](const auto& part) { return part.second.first.x > 1024; });

        // Swipes up or down by chance and waits 0 to 2.99 s, so gestures also fall into running
        // animations. The generator's fixed seed makes a failure repeatable.
        for (const WallTime end = clock + std::chrono::minutes(5); clock < end;) {
            swipe(trick == 8 ? 2 : 1, dice() % 2 == 0 ? 100 : -100);
            wait(static_cast<float>(dice() % 300) / 100);
        }
        // The smaller count must pass 20, which proves that both kinds of answer really were acted
        // out.
        EXPECT_GT(std::min(praisesHeard(*this), correctionsHeard(*this)), 20);

        // Lets the last answer finish, then stops the scheduled idling and gives movements already
        // begun time to end. Without both waits a part could be measured on its way.
        wait(6);
        the<TricksPlayarea>().unscheduleAll();
        wait(6);
        for (const auto& [part, pose] : built) {
            EXPECT_THAT(part->position(), isNear(pose.first, 0.1));
            EXPECT_NEAR(part->rotation(), pose.second, 0.1);
        }
        EXPECT_EQ(root().scale(), Scale(1.3));
        EXPECT_TRUE(shows("standing_left_leg"));
    }
}

TEST_F(Rig, PlaysDeadAndGlancesOnRequest) {
    enterTrick(*this, 7);
    auto& area = the<TricksPlayarea>();
    area.EyeBlink();
    // Both arm moves start without a frame between them, and the glance that follows must still
    // arrive.
    area.animPandaStandingHandsDown();
    area.animPandaStandingHandsUp();
    area.EyeToRight();
    wait(5);
    EXPECT_THAT(sprite("eyeball_R").position(), isNear({244, 148}));
    area.EyeToLeft();
    wait(5);
    EXPECT_THAT(sprite("eyeball_L").position(), isNear({150, 148}));

    wait(1);
    area.PlayDeadAnim();
    // Would be the right answer to trick 7, but while the panda plays dead it earns no praise and
    // leaves the face alone.
    swipe(1, 100);
    wait(1.5);
    EXPECT_TRUE(shows("lips_5") && shows("eye_ani_3"));
    EXPECT_EQ(praisesHeard(*this), 0);
}

} // namespace
} // namespace pet
