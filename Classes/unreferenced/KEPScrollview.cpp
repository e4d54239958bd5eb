/*
 * Shows buttons as a row or column that can be dragged along its length. `KEPScrollingMenu`
 * handles the buttons and their taps, while `KEPScroll` moves that menu as a whole. A touch that
 * begins on the strip arms the drag, movement shifts the menu, and lifting the finger lets
 * `settle` bring it back within its two end positions or fling it on. `init` works out those
 * positions once, from the buttons it is given.
 */
#include "Classes/unreferenced/KEPScrollview.h"

#include "Classes/shell/DesignSpace.h"

namespace pet {
namespace {

/// To either side of the window's centre line.
constexpr float tapReach = 200;
constexpr float buttonMargin = 10;
constexpr int lockZ = 10;
constexpr float snapSeconds = 0.1;
/// A last move longer than this flings the strip on, by so many such moves.
constexpr float flingThreshold = 10;
constexpr float flingSteps = 3;
constexpr auto invalidRange = "Invalid Number - Please enter valid range";

// The lock is a child of its button, so it moves along with it and lives no longer.
Sprite* addHiddenLock(MenuItem& button) {
    Sprite* lock = button.add(Sprite::create("Icon-Small.png"), lockZ);
    lock->setPosition(button.size().centre());
    lock->setVisible(false);
    return lock;
}

} // namespace

std::shared_ptr<KEPScrollingMenu> KEPScrollingMenu::createWithArray(const MenuItems& buttons) {
    auto menu = std::make_shared<KEPScrollingMenu>();
    menu->initWithArray(buttons);
    return menu;
}

void KEPScrollingMenu::initWithArray(const MenuItems& buttons) {
    int z = 0;
    for (const MenuItemPtr& button : buttons)
        add(button, z++);
}

void KEPScrollingMenu::onTouchMoved(const Touch& touch) {
    logUnless(isTracking(), "KEPScrollingMenu: touch moved -- invalid state");
    followTouch(touch);
}

void KEPScrollingMenu::onTouchEnded(const Touch& touch) {
    logUnless(isTracking(), "KEPScrollingMenu: touch ended -- invalid state");
    // Only the distance sideways from the window's centre decides whether a lift may be a tap; the
    // height doesn't matter.
    const float offCentre = std::abs(touch.at.x - windowSize().centre().x);
    endTouch(touch, offCentre < tapReach * DesignSpace::plain().sx);
}

void KEPScrollingMenu::onTouchCancelled(const Touch& /*touch*/) {
    logUnless(isTracking(), "KEPScrollingMenu: touch cancelled -- invalid state");
    cancelTouch();
}

std::shared_ptr<KEPScroll> KEPScroll::create(const MenuItems& buttons, int gap, Point startPoint,
                                             SlideDirection direction) {
    auto view = std::make_shared<KEPScroll>();
    view->init(buttons, gap, startPoint, direction);
    return view;
}

void KEPScroll::init(const MenuItems& buttons, int gap, Point startPoint, SlideDirection axis) {
    direction = axis;
    Point item;
    for (const MenuItemPtr& button : buttons) {
        // Overwritten on each pass, so the last button's size stands for all of them in the sums
        // below.
        item =
            DesignSpace::plain().at({button->size().width + buttonMargin, button->size().height});
        locks.push_back(addHiddenLock(*button));
    }
    itemBreadth = across(item);

    const auto itemGap = static_cast<float>(gap);
    // Half the strip's length is where its centre lies when its near edge meets the window's. At
    // scale 1, ten buttons 90 wide with a gap of 20 give (100 + 20) * 10 / 2 = 600. In a window
    // 1024 wide the row's centre then travels between 600 and 424.
    const float halfStrip = (along(item) + itemGap) * static_cast<float>(buttons.size()) / 2;
    const Size screen = globals.My_ScreenSize;
    menu = add(KEPScrollingMenu::createWithArray(buttons));
    if (isRow()) {
        menu->alignInRow(itemGap);
        atStart = {halfStrip, startPoint.y};
        atFarEnd = {screen.width - halfStrip, startPoint.y};
    } else {
        menu->alignInColumn(itemGap);
        atStart = {startPoint.x, screen.height - halfStrip};
        atFarEnd = {startPoint.x, halfStrip};
    }
    menu->setPosition(atStart);

    listen(TouchListener{.began = std::bind_front(&KEPScroll::onTouchBegan, this),
                         .moved = std::bind_front(&KEPScroll::onTouchMoved, this),
                         .ended = std::bind_front(&KEPScroll::onTouchEnded, this)});
}

void KEPScroll::moveToPreviousPage() {
    slide(moveTo(snapSeconds, atStart));
}

void KEPScroll::moveToNextPage() {
    slide(moveTo(snapSeconds, atFarEnd));
}

void KEPScroll::resetPosition() {
    // Practically a jump, but made through `slide` so that a running move is stopped first.
    slide(moveTo(0.001, atStart));
}

void KEPScroll::slide(ActionPtr move) {
    // Moves that overlap would add up and miss their target.
    menu->stopActions();
    menu->run(std::move(move));
}

// Numbers count from 1 and include both ends. A bad range is logged and then cut to fit: 0 to 3
// shows the first three locks.
void KEPScroll::addLock(int from, int to) {
    logUnless(to <= fetchCount(), invalidRange);
    logUnless(from >= 1, invalidRange);
    for (int number = std::max(from, 1); number <= std::min(to, fetchCount()); ++number)
        locks[number - 1]->setVisible(true);
}

// Counts from 0, unlike `addLock`: index 1 hides the lock that number 2 showed.
void KEPScroll::removeLock(int index) {
    if (logUnless(index >= 0 && index < fetchCount(), invalidRange))
        locks[index]->setVisible(false);
}

void KEPScroll::removeLocks() {
    for (Sprite* lock : locks)
        lock->setVisible(false);
}

// The reach is to either side of the strip's line, so 0.5 makes a band one button thick and 1
// makes it two.
bool KEPScroll::isInBand(Point point, float buttons) const {
    return std::abs(across(point - atStart)) < itemBreadth * buttons;
}

bool KEPScroll::onTouchBegan(const Touch& touch) {
    lastTouch = inView(touch);
    if (isInBand(lastTouch, 0.5))
        dragArmed = true;
    return true;
}

void KEPScroll::onTouchMoved(const Touch& touch) {
    if (touchDisabled || scrollingDisabled || !dragArmed)
        return;
    const Point at = inView(touch);
    // Old minus new, hence the subtraction below: a finger going from 100 to 115 gives -15 and
    // moves the menu by 15. Outside the band `lastTouch` stays put, so the menu catches up when
    // the finger returns.
    lastDelta = lastTouch - at;
    if (isInBand(at, 0.5)) {
        menu->setPosition(menu->position() - alongAxis(along(lastDelta)));
        lastTouch = at;
    }
}

void KEPScroll::onTouchEnded(const Touch& touch) {
    // Has to run before `lastDelta` is cleared, as the fling depends on it.
    if (!scrollingDisabled)
        settle(inView(touch));
    lastDelta = {};
    dragArmed = false;
}

void KEPScroll::settle(Point liftedAt) {
    // A row starts at its highest position and a column at its lowest.
    const Point highest = isRow() ? atStart : atFarEnd;
    // This order of the two ends holds for a strip longer than the window.
    const Point lowest = isRow() ? atFarEnd : atStart;
    const Point at = menu->position();
    if (along(at) > along(highest))
        slide(moveTo(snapSeconds, highest));
    else if (along(at) < along(lowest))
        slide(moveTo(snapSeconds, lowest));
    else if (isInBand(liftedAt, 1) && std::abs(along(lastDelta)) > flingThreshold)
        slide(backOut(moveTo(0.2, at - alongAxis(flingSteps * along(lastDelta)))));
}

} // namespace pet
