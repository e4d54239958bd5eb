#include "Classes/unreferenced/TapOrDragMenu.h"

namespace pet {
namespace {

constexpr float shortestDrag = 15;

} // namespace

bool TapOrDragMenu::beginTouch(const Touch& touch) {
    // Also a finger that is refused, so that a second one moves the start of the first one's drag.
    startX = touch.at.x;
    if (isTracking() || !Menu::touchBegan(touch))
        return false;
    track(touch.id);
    return true;
}

void TapOrDragMenu::followTouch(const Touch& touch) {
    lastMoveX = touch.at.x;
    Menu::touchMoved(touch);
}

void TapOrDragMenu::endTouch(const Touch& touch, bool isCentral) {
    if (isTap(touch.at.x, isCentral))
        Menu::touchEnded(touch);
    cancelTouch();
}

void TapOrDragMenu::cancelTouch() {
    select(nullptr);
    track(std::nullopt);
}

bool TapOrDragMenu::isTap(float endX, bool isCentral) const {
    if (lastMoveX == startX)
        return true;
    const float towardsLastMove = lastMoveX > startX ? endX - startX : startX - endX;
    return isCentral && towardsLastMove < shortestDrag;
}

} // namespace pet
