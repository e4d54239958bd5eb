/*
 * Checks the panda's expressions by comparing snapshots of its visible parts with those of a fresh
 * puppet at rest. An idle loop moves the puppet by itself. An expression takes that loop off the
 * schedule and puts it back when it ends, so tests that need a steady pose call stopIdling first
 * or after starting the expression. looksOf leaves the mouth out, which is why it is checked
 * apart.
 */
#include "tests/panda/PandaLooks.h"

namespace pet {
namespace {

class Puppet : public GameTest {
public:
    Puppet() { meetPanda(); }

    // Each call enters a new scene with a new puppet, so the pointer has to be fetched again and
    // older ones must not be used.
    void meetPanda() {
        enter(Panda::scene());
        panda = &the<Panda>();
    }
    void stopIdling() { panda->unschedule(&Panda::Idel_Expression); }
    std::string mouth() const { return panda->lips->picture().file; }

    Panda* panda = nullptr;
};

TEST_F(Puppet, LeftAloneItRestsEveryThirdSecondAndIsReadyAfterEachTick) {
    const auto atRest = looksOf(*panda);
    float now = 0;
    // The rest pose returns at 3.5 and 6.5, three seconds apart. Readiness has a rhythm of its
    // own, on at 5.5 and off again at 6.5, so each row states both.
    for (const auto& [time, isReady, isAtRest] : {std::tuple{0.9F, true, true},
                                                  {1.5, false, false},
                                                  {3.5, false, true},
                                                  {4.5, false, false},
                                                  {5.5, true, false},
                                                  {6.5, false, true},
                                                  {7.5, true, false}}) {
        // The table holds times since the start, and this turns them into steps: from 0.9 to 1.5
        // it waits 0.6 s.
        wait(time - std::exchange(now, time));
        EXPECT_EQ(panda->isReady, isReady) << "at " << time;
        EXPECT_EQ(looksOf(*panda) == atRest, isAtRest) << "at " << time;
        EXPECT_FALSE(shows("eye_ani_"));
    }
}

TEST_F(Puppet, AnExpressionShowsItsFaceAndHandsBackToTheIdleLoop) {
    struct Case {
        void (Panda::*play)();
        // Seconds until the idle loop is back on the schedule.
        float length;
        // These three as seen after one second
        const char* mouth;
        bool hasPupils;
        float tilt;
    };
    for (const Case& one : {Case{&Panda::EyeBlink, 3, "lips_1.png", false, 0},
                            {&Panda::Happy_Expression_Left, 4.5, "lips_4.png", true, -10},
                            {&Panda::Happy_Expression_Right, 5, "lips_4.png", true, 10},
                            {&Panda::playDead, 6, "lips_5.png", true, -10},
                            {&Panda::HurtExpression, 3, "lips_2.png", false, 0},
                            {&Panda::RotateLeft, 4.5, "lips_4.png", true, -150},
                            {&Panda::RotateRight, 4.5, "lips_4.png", true, 150}}) {
        SCOPED_TRACE(format("%s, tilted by %.0f", one.mouth, one.tilt));
        meetPanda();
        const auto atRest = looksOf(*panda);
        std::invoke(one.play, panda);
        wait(1);
        EXPECT_EQ(mouth(), one.mouth);
        EXPECT_EQ(shows("eyeball_"), one.hasPupils);
        // The head and the layer above it can both turn, and what is seen is the sum of the two.
        EXPECT_NEAR(panda->headLayer->rotation() + panda->headLayer->parent()->rotation(), one.tilt,
                    3);

        // One second has passed, so a length of 4.5 is checked at 4.4 s, just before the idle loop
        // returns, and then at 4.9 s.
        wait(one.length - 1.1F);
        EXPECT_FALSE(panda->isScheduled(&Panda::Idel_Expression));
        wait(0.5);
        EXPECT_TRUE(panda->isScheduled(&Panda::Idel_Expression));
        EXPECT_TRUE(shows("eyeball_"));
        EXPECT_EQ(mouth(), "lips_4.png");
        // The count shows that no part is left hidden or left over. The places are not compared.
        EXPECT_EQ(looksOf(*panda).size(), atRest.size());
    }
}

TEST_F(Puppet, TheRestPoseUndoesAnyExpressionAtAnyMoment) {
    const auto atRest = looksOf(*panda);
    int number = 0;
    for (const auto play :
         {&Panda::EyeCloseOpen, &Panda::EyeBlink, &Panda::EyeBlink1, &Panda::Happy_Expression_Left,
          &Panda::Happy_Expression_Right, &Panda::playDead, &Panda::NackExpression_R,
          &Panda::Ease_Happy, &Panda::HurtExpression, &Panda::RotateLeft, &Panda::EyeBlink_Custom,
          &Panda::Eating_Expression, &Panda::Drink_Expression, &Panda::Sad_Expression,
          &Panda::NackExpression_L}) {
        ++number;
        for (const float moment : {0.25F, 0.9F, 2.2F, 2.9F}) {
            meetPanda();
            std::invoke(play, panda);
            // With the idle loop off, no new expression can start before the snapshot.
            stopIdling();
            wait(moment);
            // Drops the steps the expression still has pending. One that fired during the wait
            // below would spoil the rest pose.
            panda->unscheduleAll();
            panda->Normal_Expression();
            wait(0.6); // The body's own quiver runs on.
            EXPECT_EQ(looksOf(*panda), atRest) << "expression " << number << " at " << moment;
        }
    }
}

TEST_F(Puppet, APartThatHasComeToAHaltKeepsItsPoseThroughTheRestPose) {
    stopIdling();
    panda->Clap_Expression();
    wait(0.5);
    panda->Normal_Expression();
    wait(0.3);
    // The clap has ended by now, and Normal_Expression leaves the hands turned as the clap left
    // them.
    EXPECT_EQ(sprite("sitting_right_hand").rotation(), 15);
    EXPECT_EQ(sprite("sitting_left_hand").rotation(), -20);
}

TEST_F(Puppet, PlayingDeadItPeeksWithOneEye) {
    panda->playDead();
    wait(1);
    EXPECT_EQ(sprites("eye_ani_3").size(), 2U);
    // After three seconds only the left lid is still drawn, so the other eye is open.
    wait(2);
    EXPECT_THAT(sprites("eye_ani_3"), ElementsAre(panda->leftEyelid));
}

TEST_F(Puppet, SwitchedToLiveItPlaysOneExpressionAtEachTickUnlessHeldAtRest) {
    // One draw for each tick. Ten ticks fit into the 21 s below, and the last draw, 9, plays
    // LiveExpression10.
    roll({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    stopIdling();
    panda->Normal_Expression();
    panda->setUpdating(true);
    logLines.clear();
    wait(21);
    ASSERT_EQ(logLines.size(), 10U);
    EXPECT_EQ(logLines.back(), "LiveExpression10");

    panda->isResetPending = true;
    // More than two ticks long, so an expression that was not held back would be logged.
    wait(5);
    EXPECT_EQ(logLines.size(), 10U);
    EXPECT_TRUE(shows("eyeball_"));
}

TEST_F(Puppet, ThePupilsFollowAFinger) {
    const Point home = centreOf(sprite("eyeball_L"));
    panda->onTouchesMoved({.at = home + Point{200, -100}});
    panda->DoEyeRotation();
    // The pupil moves a fiftieth of the finger's distance here: 200 becomes 4 and -100 becomes -2.
    EXPECT_THAT(centreOf(sprite("eyeball_L")), isNear(home + Point{4, -2}, 0.01));
    panda->StopEyeRotation();
    EXPECT_EQ(centreOf(sprite("eyeball_L")), home);
}

TEST_F(Puppet, ASwappedBodyIdlesAndRestsInItsOwnPlace) {
    // The idle loop has the puppet out of its rest pose at this moment, so the swap comes in the
    // middle of a movement.
    wait(1.5);
    panda->SetCatBody2();
    panda->showDust();
    wait(5);
    EXPECT_FALSE(shows("sitting_body"));
    EXPECT_FALSE(shows("DUST"));
    EXPECT_THAT(sprite("Lorvex_leg_L").position(), isNear({115.5, 197.5}));
}

} // namespace
} // namespace pet
