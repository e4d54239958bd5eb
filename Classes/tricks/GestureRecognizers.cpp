/*
 * Turns raw touches into swipe and tap reports. A touch that begins within the bounds taken from
 * the parent is claimed and its start kept; for a swipe, the end is then measured against that
 * start.
 */
#include "Classes/tricks/GestureRecognizers.h"

namespace pet {
namespace {

constexpr float shortestSwipe = 60;

} // namespace

// Copies the parent's box at this moment. Without a parent the earlier bounds stay.
void GestureRecognizer::onParentChanged() {
    if (!parent())
        return;
    setSize(parent()->size());
    setPosition(parent()->position());
    bounds = parent()->box();
}

void GestureRecognizer::gestureRecognized(Node* sender) const {
    if (report)
        report(sender);
}

bool GestureRecognizer::claim(const Touch& touch) {
    initialPosition = touch.at;
    if (!isPositionBetweenBounds(touch.at))
        return false;
    isRecognizing = true;
    return true;
}

std::optional<int> SwipeGestureRecognizer::checkSwipeDirection(Point start, Point end) const {
    const Point way = end - start;
    // The first distance of at least 60 decides, and horizontal is tested first: a way of {70, 90}
    // is a right swipe. If the mask lacks that bit the answer is nothing, even if it has up.
    for (const auto& [bit, distance] :
         {std::pair{right, way.x}, {left, -way.x}, {up, way.y}, {down, -way.y}}) {
        if (distance >= shortestSwipe)
            return (direction & bit) != 0 ? std::optional(bit) : std::nullopt;
    }
    return std::nullopt;
}

bool SwipeGestureRecognizer::onTouchBegan(const Touch& touch) {
    // A second touch during a gesture is not claimed and ends the recognising.
    if (!isRecognizing)
        return claim(touch);
    isRecognizing = false;
    return false;
}

void SwipeGestureRecognizer::onTouchEnded(const Touch& touch) {
    if (isPositionBetweenBounds(touch.at) && checkSwipeDirection(initialPosition, touch.at))
        gestureRecognized(this);
    isRecognizing = false;
}

bool TapGestureRecognizer::onTouchBegan(const Touch& touch) {
    // A new touch is claimed unless a gesture is running with no tap counted yet; in that case
    // everything is reset.
    if (!isRecognizing || taps != 0)
        return claim(touch);
    stopGestureRecognition();
    return false;
}

void TapGestureRecognizer::stopGestureRecognition() {
    taps = 0;
    isRecognizing = false;
}

} // namespace pet
