/*
 * Feeds touches from an owner into the shared tap-or-drag handling, and lets a lift count as a tap
 * only inside a fixed box of the window.
 */
#include "Classes/unreferenced/KEPScrollingMenuNew.h"

#include "Classes/shell/DesignSpace.h"

namespace pet {
namespace {

// The corners are design points scaled to the window, and a touch exactly on an edge is outside.
bool isInTapBox(Point at) {
    const Point low = DesignSpace::plain().at({276, 187});
    const Point high = DesignSpace::plain().at({758, 570});
    return low.x < at.x && at.x < high.x && low.y < at.y && at.y < high.y;
}

} // namespace

void KEPScrollingMenuNew::onTouchesMoved(const Touch& touch) {
    // Only logs: the touch is followed either way.
    logUnless(isTracking(), "KEPScrollingMenuNew: touch moved -- invalid state");
    followTouch(touch);
}

void KEPScrollingMenuNew::onTouchesEnded(const Touch& touch) {
    logUnless(isTracking(), "KEPScrollingMenuNew: touch ended -- invalid state");
    endTouch(touch, isInTapBox(touch.at));
}

void KEPScrollingMenuNew::onTouchCancelled(const Touch& /*touch*/) {
    logUnless(isTracking(), "KEPScrollingMenuNew: touch cancelled -- invalid state");
    cancelTouch();
}

} // namespace pet
