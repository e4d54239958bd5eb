/*
 * Checks when the swipe and tap recognizers claim a touch and what they report, mostly by calling
 * their touch handlers directly. Distances, the parent's edges and a second finger are each tried
 * at their limits.
 */
#include "Classes/tricks/GestureRecognizers.h"

#include "tests/support/GameTest.h"

namespace pet {
namespace {

using Swipe = SwipeGestureRecognizer;
using Recognizers = GameTest;

struct Owner : Layer {
    void didSwipe(Node* sender) { reports.push_back(sender); }
    std::vector<Node*> reports;
};

TEST_F(Recognizers, TheFirstDirectionThatHoldsDecidesAlone) {
    struct Case {
        int mask;
        Point way;
        std::optional<int> found;
    };
    Swipe swipe;
    // A direction needs 60 points: 60 to the right counts, 59.9 does not. Sideways movement is
    // settled first, so (-60, 99) is left although it goes farther up, and (70, 80) gives nothing
    // when only up is wanted.
    for (const Case& one : {Case{Swipe::right, {60, 0}, Swipe::right},
                            {Swipe::right, {59.9, 0}, {}},
                            {Swipe::left | Swipe::up, {-60, 99}, Swipe::left},
                            {Swipe::up, {70, 80}, {}},
                            {Swipe::up, {0, 60}, Swipe::up},
                            {Swipe::down, {-30, -90}, Swipe::down}}) {
        swipe.setDirection(one.mask);
        EXPECT_EQ(swipe.checkSwipeDirection({}, one.way), one.found) << "mask " << one.mask;
    }
}

TEST_F(Recognizers, ASwipeIsReportedOnlyWithinItsParentAndOnlyWhenHandedOver) {
    const auto owner = std::make_shared<Owner>();
    watchForSwipe(owner.get(), &Owner::didSwipe, Swipe::up);
    enter(Scene::holding(owner));
    // This swipe is long enough but goes through the stage, and no report is expected. The calls
    // below hand the touches to the recognizer themselves.
    drag({500, 100}, {500, 300});
    EXPECT_THAT(owner->reports, IsEmpty());

    auto& swipe = the<Swipe>();
    EXPECT_FALSE(swipe.onTouchBegan({.at = {-1, 0}}));
    // Both swipes go up far enough, but 769 lies beyond the parent's height of 768. Only the
    // second is reported, hence one entry.
    for (const float end : {769.0F, 768.0F}) {
        EXPECT_TRUE(swipe.onTouchBegan({.at = {0, 0}}));
        swipe.onTouchEnded({.at = {0, end}});
    }
    EXPECT_THAT(owner->reports, ElementsAre(&swipe));
}

TEST_F(Recognizers, ASecondFingerBreaksAGestureOff) {
    Layer owner;
    Swipe* swipe = owner.add(Swipe::create());
    TapGestureRecognizer* tapper = owner.add(TapGestureRecognizer::create());
    // No touch ends between the rounds. The second is refused and also drops the gesture, so the
    // third is claimed again.
    for (const bool isClaimed : {true, false, true}) {
        EXPECT_EQ(swipe->onTouchBegan({}), isClaimed);
        EXPECT_EQ(tapper->onTouchBegan({}), isClaimed);
    }
    // The loop left a claimed touch behind. With one tap counted, another touch is accepted where
    // round two was refused.
    tapper->taps = 1;
    EXPECT_TRUE(tapper->onTouchBegan({}));
}

} // namespace
} // namespace pet
