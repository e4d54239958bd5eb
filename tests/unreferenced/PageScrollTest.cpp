/*
 * Tests a row of pages that turns by swiping, and a touch menu that decides on lifting whether a
 * stroke still counts as a tap. PagedRow opens the row with globals set beforehand, since the row
 * reads them to choose its page and whether swipes work at once. PagedMenu hands touches to the
 * menu by itself and runs strokes through the shared expectOutcomes. Items note their index in
 * `fired`, which tells taps from drags.
 */
#include "Classes/unreferenced/PageScrollLayer.h"
#include "tests/unreferenced/ScrollerTest.h"

namespace pet {
namespace {

constexpr Point middle{512, 409};
// Inside the rectangle, which starts at y 100, but clear of the items: they are 170 high around y
// 409 and so reach down only to 324.
constexpr Point belowTheItems{512, 200};

class PagedRow : public ScrollerTest {
public:
    PageScrollLayer& open(int firstTime, int pages = 3) {
        globals.isScrollLayerFirstTime = firstTime;
        // The global has to be set before the layer is created and entered.
        enter(Scene::holding(PageScrollLayer::create(makeItems(pages), {{0, 100}, {1024, 500}})));
        wait(0.2);
        return the<PageScrollLayer>();
    }
    void swipe(float distance, Point from = belowTheItems) {
        drag(from, from + Point{distance, 0}, 2);
        wait(0.4);
    }
};

TEST_F(PagedRow, ALongSwipeTurnsThePageAndAnyOtherSpringsBack) {
    open(1);
    struct Case {
        float distance;
        int page;
        int turns;
    };
    // The cases build on each other: each starts on the page the last one left, and the turns add
    // up. A swipe of 170 springs back and 171 turns. The 300 at the start and the second -400 have
    // no page to go to, so they make no sound.
    for (const auto [distance, page, turns] : std::vector<Case>{{300, 1, 0},
                                                                {-170, 1, 0},
                                                                {-171, 2, 1},
                                                                {-400, 3, 2},
                                                                {-400, 3, 2},
                                                                {170, 3, 2},
                                                                {171, 2, 3}}) {
        SCOPED_TRACE(distance);
        swipe(distance);
        EXPECT_THAT(itemAt(page - 1), isNear(middle));
        EXPECT_EQ(globals.Which_Page, page);
        EXPECT_EQ(timesPlayed("PLAY BUTTON.mp3"), turns);
    }
}

TEST_F(PagedRow, TheRowFollowsTheFingerAndItemsOffTheCentreShrink) {
    open(1);
    EXPECT_EQ(items[0]->scale(), Scale(1));
    EXPECT_EQ(items[1]->scale(), Scale(0.8));
    press(belowTheItems);
    // Offsets count from where the finger came down, not from the previous slide, and the 30
    // upwards is ignored. An item is at full size 44 from the centre and shrunk at 45.
    for (const auto& [offset, scale] : {std::pair{-60.0F, 0.8F}, {44, 1}, {45, 0.8}}) {
        slide(belowTheItems + Point{offset, 30});
        EXPECT_THAT(itemAt(0), isNear(middle + Point{offset, 0}));
        EXPECT_EQ(items[0]->scale(), Scale(scale));
    }
}

TEST_F(PagedRow, OnlyATouchInTheRectangleAndBesideTheEnabledItemsDrags) {
    open(1);
    // y 50 lies below the rectangle.
    swipe(-300, {512, 50});
    // An enabled item takes the touch, so the row stays put, and the long move does not fire the
    // item. Once the item is disabled, the same swipe turns the page.
    swipe(-300, middle);
    EXPECT_THAT(itemAt(0), isNear(middle));
    items[0]->setEnabled(false);
    swipe(-300, middle);
    EXPECT_THAT(itemAt(1), isNear(middle));
    EXPECT_THAT(fired, IsEmpty());
}

TEST_F(PagedRow, AtFirstItTakesTapsButNoSwipeForAWhile) {
    open(0);
    tap(middle);
    EXPECT_THAT(fired, ElementsAre(0));
    wait(3.1);
    // This swipe, a little over 3.3 s after opening, is still ignored. The same swipe works after
    // the 0.4 s wait that follows.
    swipe(-300);
    EXPECT_EQ(globals.Which_Page, 1);
    swipe(-300);
    EXPECT_EQ(globals.Which_Page, 2);
}

TEST_F(PagedRow, ALaterRowOpensOnTheLastOfTheFirstTwentyPagesShown) {
    PageScrollLayer& row = open(1, 22);
    // Pages count from 1 and items from 0, so page 20 is item 19. Page 21 is shown last, yet the
    // next row opens on page 20.
    for (const int page : {20, 21}) {
        row.moveToPage(page);
        wait(0.4);
    }
    open(1, 22);
    EXPECT_THAT(itemAt(19), isNear(middle));
    swipe(300);
    EXPECT_THAT(itemAt(18), isNear(middle));

    globals.Which_Page = 21;
    EXPECT_EQ(open(1).position(), (Point{-1500, 0}));
}

TEST_F(PagedRow, MovesThatOverlapStillEndOnThePage) {
    PageScrollLayer& row = open(1, 5);
    row.moveToPage(2);
    wait(0.1);
    // Both calls come while the move to page 2 is under way. They must count on from the target
    // page, 2 to 3 to 4, and the row must end centred with no leftover distance.
    row.moveToNextPage();
    row.moveToNextPage();
    wait(0.4);
    EXPECT_THAT(itemAt(3), isNear(middle));
    EXPECT_EQ(globals.Which_Page, 4);
}

/// The menu under an owner that hands it the touches.
class PagedMenu : public ScrollerTest {
public:
    PagedMenu() {
        menu->add(makeItems(1).front());
        // The menu must stop listening for itself, or each touch would reach it twice: once
        // directly and once through the node.
        menu->stopAllListening();
        node->listen(TouchListener{
            .began = std::bind_front(&KEPScrollingMenuNew::onTouchesBegan, menu),
            .moved = std::bind_front(&KEPScrollingMenuNew::onTouchesMoved, menu),
            .ended = std::bind_front(&KEPScrollingMenuNew::onTouchesEnded, menu),
            .cancelled = std::bind_front(&KEPScrollingMenuNew::onTouchCancelled, menu)});
    }

    KEPScrollingMenuNew* menu = scene->add(KEPScrollingMenuNew::create());
};

TEST_F(PagedMenu, AShortMoveFiresOnlyInTheMiddleOfTheWindow) {
    // The limit of 15 applies only in the direction of the last move: after a move right, ending
    // 14 right fires and 15 does not, but 40 left does. The strokes near the edges fire when
    // lifted at x 277 to 757 and y 188 to 569, and fail one unit further out. The last stroke is
    // far outside but fires because it ends exactly where it began.
    expectOutcomes({
        {{500, 400}, 505, {514, 400}, true},
        {{500, 400}, 505, {515, 400}, false},
        {{500, 400}, 505, {460, 400}, true},
        {{500, 400}, 495, {486, 400}, true},
        {{500, 400}, 495, {485, 400}, false},
        {{280, 190}, 279, {277, 188}, true},
        {{280, 190}, 279, {276, 188}, false},
        {{280, 190}, 279, {277, 187}, false},
        {{755, 565}, 756, {757, 569}, true},
        {{755, 565}, 756, {758, 569}, false},
        {{755, 565}, 756, {757, 570}, false},
        {{100, 100}, 100, {100, 100}, true},
    });
}

TEST_F(PagedMenu, TheVeryFirstTapFiresButNoneOnAHiddenMenu) {
    tap(itemAt(0));
    scene->setVisible(false);
    tap(itemAt(0));
    EXPECT_THAT(fired, ElementsAre(0));
}

TEST_F(PagedMenu, ASecondFingerMovesTheStartOfTheDragThatItsEndIsJudgedBy) {
    // The second finger resets the start from 500 to 540, so lifting at 545 counts as a move of 5,
    // not 45, and stays under the limit of 15.
    EXPECT_TRUE(firesAfterASecondFinger());
}

TEST_F(PagedMenu, ACancelledTouchFiresNothingAndAStrayOneIsReported) {
    press(itemAt(0));
    cancel(itemAt(0));
    EXPECT_FALSE(items[0]->isSelected());
    EXPECT_THAT(takeProblems(), IsEmpty());
    // Called directly, because no touch is in progress that could be lifted. It must be reported
    // and fire nothing.
    menu->onTouchesEnded({});
    EXPECT_THAT(takeProblems(), Contains(testing::EndsWith("-- invalid state")));
    EXPECT_THAT(fired, IsEmpty());
}

} // namespace
} // namespace pet
