/*
 * Tests a strip of buttons that scrolls along one axis, its locks, and the menu that decides
 * whether a lifted finger fires a button. Strip opens a view and remembers where its first button
 * stood, so scrolling is measured as that button's travel. StripMenu uses the menu alone with a
 * single button. Both rely on `fired` from the shared fixture to tell a tap from a drag.
 */
#include "Classes/unreferenced/KEPScrollview.h"
#include "tests/unreferenced/ScrollerTest.h"

namespace pet {
namespace {

constexpr Point onStrip{300, 400};

class Strip : public ScrollerTest {
public:
    /// Ten buttons make a row of 2300 and a column of 1900, by the view's reckoning.
    KEPScroll& open(SlideDirection direction = SlideHorizontal, int buttons = 10) {
        enter(Scene::holding(KEPScroll::create(makeItems(buttons), 20, onStrip, direction)));
        // Has to be read after entering, once the view has laid out its buttons.
        home = itemAt(0);
        return the<KEPScroll>();
    }
    Point travelled() const { return itemAt(0) - home; }
    /// In moves too short to fling.
    void pull(Point offset, Point from = onStrip) {
        // Each move is about 5 long, so a pull of 200 takes 40 moves. That is well under the last
        // move of more than 10 that would fling the strip.
        drag(from, from + offset, static_cast<int>(offset.length() / 5));
        wait(0.3);
    }
    std::vector<int> locked() const {
        std::vector<int> indices;
        for (int index = 0; index < std::ssize(items); ++index) {
            // A button's lock is its first child. It exists on unlocked buttons too, only hidden.
            if (items[index]->children().at(0)->isVisible())
                indices.push_back(index);
        }
        return indices;
    }

    Point home;
};

TEST_F(Strip, ItFollowsTheFingerAlongItsAxisAndSnapsBackAtBothEnds) {
    struct Case {
        SlideDirection direction;
        Point first;
        Point second;
        Point onwards;
        float range;
    };
    // Buttons are 200 by 170 with gaps of 20, so neighbours are 220 apart in the row and 190 in
    // the column. The range is the content less the window: 1276 across or 1132 up.
    for (const auto& [direction, first, second, onwards, range] :
         {Case{SlideHorizontal, {160, 400}, {380, 400}, {-1, 0}, 2300 - 1024},
          Case{SlideVertical, {300, 673}, {300, 483}, {0, 1}, 1900 - 768}}) {
        KEPScroll& view = open(direction);
        EXPECT_THAT(itemAt(0), isNear(first));
        EXPECT_THAT(itemAt(1), isNear(second));
        // The 30 across the axis must have no effect.
        pull(onwards * 200 + Point{onwards.y, onwards.x} * 30);
        EXPECT_THAT(travelled(), isNear(onwards * 200));
        // From 200 onwards, 300 back would leave the strip 100 before its start, so it snaps to 0.
        pull(onwards * -300);
        EXPECT_THAT(travelled(), isNear({}));

        view.moveToNextPage();
        wait(0.2);
        // The pull runs past the far end, and the strip must settle exactly on its range.
        pull(onwards * 100);
        EXPECT_THAT(travelled(), isNear(onwards * range));
        view.resetPosition();
        wait(2 * frame);
        EXPECT_THAT(travelled(), isNear({}));
    }
}

TEST_F(Strip, AQuickLastMoveFlingsItIfTheFingerIsLiftedNearby) {
    struct Case {
        float move;
        float liftedAbove;
        float travel;
    };
    // A last move above 10 carries the strip four times as far: 10.5 becomes 42, and 20 becomes
    // 80. Lifting 170 away from the strip's line cancels the fling, leaving the plain 20, while
    // 169 still allows it.
    for (const auto [move, liftedAbove, travel] :
         {Case{10, 0, 10}, {10.5, 0, 42}, {20, 169, 80}, {20, 170, 20}}) {
        open();
        press(onStrip);
        slide(onStrip - Point{move, 0});
        lift(onStrip + Point{-move, liftedAbove});
        wait(0.3);
        EXPECT_THAT(travelled(), isNear({-travel, 0})) << move << ", " << liftedAbove;
    }
}

TEST_F(Strip, OutsideItsBandAFingerMovesNothingUntilItComesBack) {
    open();
    // The finger starts 85 above the centre line, just outside the band, and ends within it. A
    // drag that began outside stays without effect.
    pull({-100, -50}, onStrip + Point{0, 85});
    EXPECT_THAT(travelled(), isNear({}));
    press(onStrip);
    slide(onStrip + Point{-100, 85});
    EXPECT_THAT(travelled(), isNear({}));
    // At 84 the finger is back in the band, and the strip catches up with the whole 120, including
    // the part moved outside.
    slide(onStrip + Point{-120, 84});
    EXPECT_THAT(travelled(), isNear({-120, 0}));
}

TEST_F(Strip, AViewThatWasMovedAsideDragsWithoutAJump) {
    open().setPosition({50, 200});
    // The buttons moved along with the view, so their starting place is read again, and the pull
    // is shifted by the same amount.
    home = itemAt(0);
    pull({-100, 0}, onStrip + Point{50, 200});
    EXPECT_THAT(travelled(), isNear({-100, 0}));
}

TEST_F(Strip, TwoFingersLiftedTogetherSnapItBackOnce) {
    open();
    press(onStrip);
    slide(onStrip + Point{200, 0});
    press({700, 100}, 1);
    // Both fingers end in one event. Correcting once for each would carry the strip 200 too far.
    touch(TouchPhase::Ended, {{0, onStrip + Point{200, 0}}, {1, {700, 100}}});
    wait(0.3);
    EXPECT_THAT(travelled(), isNear({}));
}

TEST_F(Strip, ItsSwitchesStopTheDraggingButNotTheButtons) {
    KEPScroll& view = open();
    // Passing true turns dragging off. Button 2 still fires under each switch, which gives the two
    // entries checked at the end; the tap on the hidden view adds none.
    for (const auto turnOff : {&KEPScroll::touchOff, &KEPScroll::offScrolling}) {
        (view.*turnOff)(true);
        pull({-100, 0});
        tap(itemAt(2));
        EXPECT_THAT(travelled(), isNear({}));
        (view.*turnOff)(false);
    }
    view.applyHidden(true);
    tap(itemAt(1));
    EXPECT_THAT(fired, ElementsAre(2, 2));
}

TEST_F(Strip, ATapFiresEvenALockedButtonAndADragNone) {
    open().addLock(1, 10);
    tap(itemAt(2));
    // The drag starts on a button, which must not fire when the finger is lifted.
    pull({-100, 0}, itemAt(2));
    EXPECT_THAT(fired, ElementsAre(2));
    EXPECT_THAT(centreOf(sprite("Icon-Small.png")), isNear(itemAt(4)));
}

TEST_F(Strip, LocksReachEveryButtonAndNothingBeyond) {
    KEPScroll& view = open(SlideHorizontal, 250);
    EXPECT_EQ(view.fetchCount(), 250);
    // addLock counts buttons from 1 and includes both ends, so 2 to 4 locks indices 1 to 3.
    // removeLock takes an index from 0, so 2 unlocks the middle one.
    view.addLock(2, 4);
    view.removeLock(2);
    EXPECT_THAT(locked(), ElementsAre(1, 3));
    view.removeLocks();
    EXPECT_THAT(takeProblems(), IsEmpty());

    // Ranges reaching too far are reported but still lock the part that exists: 249 to 300 gives
    // indices 248 and 249, and -5 to 1 gives index 0. With the two bad removals that makes four
    // reports.
    view.addLock(249, 300);
    view.addLock(-5, 1);
    view.removeLock(-1);
    view.removeLock(250);
    EXPECT_THAT(locked(), ElementsAre(0, 248, 249));
    EXPECT_THAT(takeProblems(),
                Contains("Assert failed: Invalid Number - Please enter valid range").Times(4));
}

class StripMenu : public ScrollerTest {
public:
    StripMenu() { scene->add(KEPScrollingMenu::create(makeItems(1).front(), nullptr)); }
};

TEST_F(StripMenu, AShortMoveFiresOnlyNearTheCentreLine) {
    // Only x matters here, as the strokes at y 50 show. Near the edges, lifting at 313 or 711
    // fires, while 312 or 712 does not.
    expectOutcomes({
        {{500, 50}, 505, {514.9, 50}, true},
        {{500, 50}, 505, {515, 50}, false},
        {{315, 400}, 314, {313, 400}, true},
        {{315, 400}, 314, {312, 400}, false},
        {{709, 400}, 710, {711, 400}, true},
        {{709, 400}, 710, {712, 400}, false},
        {{100, 400}, 100, {100, 400}, true},
    });
}

TEST_F(StripMenu, BeforeAnyMoveTheLastMoveCountsAsOneToTheWindowsLeftEdge) {
    MenuItem& item = *items.front();
    // Centred on the left edge, the button lies under both taps.
    item.setPosition(*item.parent()->fromWindow({0, 400}));
    // With no move yet, the last move counts as x 0. A start at 1 therefore looks like a move
    // left, far from the centre, and fails; a start at 0 looks unmoved and fires.
    tap(Point{1, 400});
    EXPECT_THAT(fired, IsEmpty());
    tap(Point{0, 400});
    EXPECT_THAT(fired, ElementsAre(0));
}

TEST_F(StripMenu, ASecondFingerMovesTheStartOfTheDragThatItsEndIsJudgedBy) {
    EXPECT_TRUE(firesAfterASecondFinger());
}

} // namespace
} // namespace pet
