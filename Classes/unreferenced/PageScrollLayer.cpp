/*
 * Shows a row of items half a window apart and turns pages by moving the whole layer, not the
 * items. placeOf gives the layer's position for a page, and init uses its negative to lay out the
 * items, so the two cancel out for the current page. Touches move touchState from Ready to
 * Dragging and back, and a lifted finger ends in travel, which starts the move and queues
 * CHage_Tag to record the page. Until setTouchON has run, swipes have no effect.
 */
#include "Classes/unreferenced/PageScrollLayer.h"

#include "Classes/shell/DesignSpace.h"
#include "Classes/shell/Sounds.h"

namespace pet {
namespace {

// Also the delay before the page check in travel, so that the check looks at a row that has
// arrived.
constexpr float moveSeconds = 0.3;
constexpr int lastRememberedPage = 20;
constexpr float pageTolerance = 20;
constexpr float sideItemScale = 0.8;

} // namespace

std::shared_ptr<PageScrollLayer> PageScrollLayer::create(const MenuItems& items,
                                                         const Rect& touchRect) {
    auto layer = std::make_shared<PageScrollLayer>();
    layer->init(items, touchRect);
    return layer;
}

void PageScrollLayer::init(const MenuItems& items, const Rect& rect) {
    touchRect = rect;
    windowWidth = static_cast<int>(windowSize().width);
    pageItems = items;
    pageMenu = add(KEPScrollingMenuNew::createWithArray(items));
    int page = 1;
    for (const MenuItemPtr& item : items) {
        // With a window 1024 wide, page 1 gets x 0 and page 2 gets x 512, both at y 25.
        item->setPosition(Point{0, 25} - placeOf(page++));
        item->setAnchor({0.5, 0.5});
        pageMenu->add(item);
        logInfo("x %f , y%f", item->position().x, item->position().y);
    }
    setUpdating(true);
    listen(TouchListener{.began = std::bind_front(&PageScrollLayer::onTouchesBegan, this),
                         .moved = std::bind_front(&PageScrollLayer::onTouchesMoved, this),
                         .ended = std::bind_front(&PageScrollLayer::onTouchesEnded, this)});

    if (globals.isScrollLayerFirstTime == 0)
        openLocked();
    else if (globals.isScrollLayerFirstTime == 1)
        openOnLastPage();
}

// The glide takes 3 seconds and the touches unlock after 3.5, so a drag cannot set the position
// while the glide is still setting it too.
void PageScrollLayer::openLocked() {
    after(3.5, &PageScrollLayer::setTouchON);
    run(moveTo(3, placeOf(1)));
}

void PageScrollLayer::openOnLastPage() {
    after(0.1, &PageScrollLayer::setTouchON);
    if (globals.Which_Page >= 1 && globals.Which_Page <= lastRememberedPage) {
        currentPage = globals.Which_Page;
        setPosition(placeOf(currentPage));
    } else {
        setPosition(DesignSpace::plain().at({-1500, 0}));
    }
}

// The layer itself moves under the finger, so distances are measured in the parent, which stands
// still during a drag. The layer must have a parent before a touch arrives.
Point PageScrollLayer::inParent(const Touch& touch) const {
    return parent()->fromWindow(touch.at).value_or(touch.at);
}

bool PageScrollLayer::onTouchesBegan(const Touch& touch) {
    const Point at = inParent(touch);
    if (touchState == TouchState::Ready && touchRect.contains(at))
        touchState = TouchState::Dragging;
    dragStartX = static_cast<int>(at.x);
    return true;
}

void PageScrollLayer::onTouchesMoved(const Touch& touch) {
    // Worked out afresh from the page's place and the whole distance dragged, so errors do not add
    // up from one move to the next.
    if (touchState == TouchState::Dragging)
        setPosition(placeOf(currentPage) +
                    Point{inParent(touch).x - static_cast<float>(dragStartX), 0});
}

void PageScrollLayer::onTouchesEnded(const Touch& touch) {
    if (touchState == TouchState::Dragging) {
        const int swipe = static_cast<int>(inParent(touch).x) - dragStartX;
        // A window 1024 wide gives 170: a swipe of -171 turns to the next page, one of -170 slides
        // back. At either end of the row the outward swipe slides back too.
        const int threshold = windowWidth / 6;
        if (swipe < -threshold && currentPage < std::ssize(pageItems))
            moveToNextPage();
        else if (swipe > threshold && currentPage > 1)
            moveToPreviousPage();
        else
            moveToPage(currentPage);
        touchState = TouchState::Ready;
    }
    logInfo(" %f", position().x);
}

Point PageScrollLayer::placeOf(int page) const {
    // Multiplies before it halves, in whole numbers: for page 3 and a width of 1024 this is -2 *
    // 1024 / 2 = -1024.
    const int wholePoints = (1 - page) * windowWidth / 2;
    return {static_cast<float>(wholePoints), 0};
}

void PageScrollLayer::moveToPage(int page) {
    // Drops page checks still waiting from earlier turns, which turnTo leaves to run. It has to
    // come before travel, which queues a new one here.
    pageMenu->stopActions();
    travel(page, backIn(moveTo(moveSeconds, placeOf(page))));
}

void PageScrollLayer::turnTo(int page) {
    play("PLAY BUTTON.mp3");
    // At rate 0 the row is there from the first frame.
    travel(page, easeIn(moveTo(moveSeconds, placeOf(page)), 0));
}

void PageScrollLayer::travel(int page, ActionPtr move) {
    // Set before the move has finished, so that a drag or turn that comes in the meantime starts
    // from the target page.
    currentPage = page;
    // Moves that overlap would add up and miss the page. The page checks outlast this on the menu.
    stopActions();
    run(std::move(move));
    pageMenu->run(sequence(delay(moveSeconds), call(this, &PageScrollLayer::CHage_Tag)));
}

void PageScrollLayer::CHage_Tag() {
    if (globals.isIphone5)
        setPosition({position().x, 0});
    for (int page = 1; page <= lastRememberedPage; ++page) {
        // For a design width of 1024, page 2 belongs at -512, so any x from -532 to -492 records
        // it. Between such ranges Which_Page keeps its old value.
        const float pageX = static_cast<float>(1 - page) * designSize.width / 2;
        if (std::abs(position().x - pageX) <= pageTolerance)
            globals.Which_Page = page;
    }
    logInfo("Layer Position POSX*%f,POSY*%f", position().x, position().y);
    logInfo("Which Page = %d", globals.Which_Page);
}

void PageScrollLayer::update(float /*seconds*/) {
    const DesignSpace design = DesignSpace::plain();
    for (const MenuItemPtr& item : pageItems) {
        const float offCentre = toWindow()(item->position()).x;
        if (offCentre == static_cast<float>(globals.I5_Height))
            item->setScale(design.uniform());
        else if (offCentre != 0)
            item->setScale(design.uniform(sideItemScale));
    }
}

} // namespace pet
