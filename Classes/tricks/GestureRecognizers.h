#pragma once

#include "Classes/shell/Globals.h"

namespace pet {

/// An unseen layer that reports a gesture within its parent's box. It listens for nothing by
/// itself and so takes no touch from its parent: whoever wants a report calls its handlers.
class GestureRecognizer : public Layer {
public:
    GestureRecognizer() { setTouchEnabled(true); }

    /// The target must outlive the recogniser.
    template <class Target>
    void setTarget(Target* target, void (Target::*selector)(Node* sender)) {
        report = nullptr;
        if (target && selector)
            report = [=](Node* sender) { (target->*selector)(sender); };
    }
    void gestureRecognized(Node* sender) const;

    bool getCancelsTouchesInView() const { return cancelsTouchesInView; }
    void setCancelsTouchesInView(bool cancels) { cancelsTouchesInView = cancels; }
    bool isPositionBetweenBounds(Point point) const { return bounds.contains(point); }

    static float distanceBetweenPoints(Point a, Point b) { return (b - a).length(); }
    static std::vector<Touch> createSetWithTouch(const Touch& touch) { return {touch}; }
    static void stopTouchesPropagation(std::span<const Touch> /*touches*/) {}

protected:
    void onParentChanged() override;
    /// Starts a gesture at the touch, if that is within bounds.
    bool claim(const Touch& touch);

    std::function<void(Node*)> report;
    Point initialPosition;
    bool isRecognizing = false;

private:
    Rect bounds;
    bool cancelsTouchesInView = false;
};

class SwipeGestureRecognizer : public GestureRecognizer {
public:
    /// The bits of a mask of directions.
    static constexpr int right = 1;
    static constexpr int left = 2;
    static constexpr int up = 4;
    static constexpr int down = 8;

    static std::shared_ptr<SwipeGestureRecognizer> create() {
        return std::make_shared<SwipeGestureRecognizer>();
    }

    int getDirection() const { return direction; }
    void setDirection(int mask) { direction = mask; }
    /// The swipe's direction, if the mask has it. A diagonal one counts as horizontal.
    std::optional<int> checkSwipeDirection(Point start, Point end) const;

    bool onTouchBegan(const Touch& touch);
    void onTouchEnded(const Touch& touch);

private:
    int direction = 0;
};

/// Notes where a tap begins and ends, and leaves the counting to its owner.
class TapGestureRecognizer : public GestureRecognizer {
public:
    static std::shared_ptr<TapGestureRecognizer> create() {
        return std::make_shared<TapGestureRecognizer>();
    }

    using GestureRecognizer::setTarget;
    /// For a target that wants to know where the last touch ended.
    template <class Target>
    void setTarget(Target* target, void (Target::*selector)(Point point)) {
        report = [=, this](Node* /*sender*/) { (target->*selector)(finalPosition); };
    }

    unsigned getNumberOfTapsRequired() const { return numberOfTapsRequired; }
    void setNumberOfTapsRequired(unsigned count) { numberOfTapsRequired = count; }
    void stopGestureRecognition();

    bool onTouchBegan(const Touch& touch);
    void onTouchEnded(const Touch& touch) { finalPosition = touch.at; }

    int taps = 0;

private:
    unsigned numberOfTapsRequired = 1;
    Point finalPosition;
};

/// Gives a layer a recogniser of swipes in these directions.
template <class Owner>
void watchForSwipe(Owner* owner, void (Owner::*selector)(Node*), int mask) {
    SwipeGestureRecognizer* recognizer = owner->add(SwipeGestureRecognizer::create());
    recognizer->setTarget(owner, selector);
    recognizer->setDirection(mask);
    recognizer->setCancelsTouchesInView(true);
}

} // namespace pet
