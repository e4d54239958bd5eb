#pragma once

#include "Classes/unreferenced/TapOrDragMenu.h"

namespace pet {

/// The menu of a `KEPScroll`, with which it shares every touch.
class KEPScrollingMenu : public TapOrDragMenu, public MenuFactories<KEPScrollingMenu> {
public:
    KEPScrollingMenu() : TapOrDragMenu(/*swallows=*/false) {}
    using MenuFactories::create;
    static std::shared_ptr<KEPScrollingMenu> createWithArray(const MenuItems& buttons);
    void initWithArray(const MenuItems& buttons);

    bool onTouchBegan(const Touch& touch) { return beginTouch(touch); }
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void onTouchCancelled(const Touch& touch);

private:
    bool touchBegan(const Touch& touch) override { return onTouchBegan(touch); }
    bool furtherTouchBegan(const Touch& touch) override { return onTouchBegan(touch); }
    void touchMoved(const Touch& touch) override { onTouchMoved(touch); }
    void touchEnded(const Touch& touch) override { onTouchEnded(touch); }
    void touchCancelled(const Touch& touch) override { onTouchCancelled(touch); }
};

enum SlideDirection { SlideVertical, SlideHorizontal };

/// A row or column of buttons of one size that is dragged and flung, and snaps back at its ends.
class KEPScroll : public Layer {
public:
    /// A row runs through the start point's y, a column through its x.
    static std::shared_ptr<KEPScroll> create(const MenuItems& buttons, int gap, Point startPoint,
                                             SlideDirection direction);
    void init(const MenuItems& buttons, int gap, Point startPoint, SlideDirection axis);

    /// To the strip's start.
    void moveToPreviousPage();
    /// To its far end.
    void moveToNextPage();
    void resetPosition();

    void applyHidden(bool isHidden) { menu->setVisible(!isHidden); }
    /// Stops dragging. The buttons still answer.
    void touchOff(bool isOff) { touchDisabled = isOff; }
    /// Stops the snapping as well.
    void offScrolling(bool isOff) { scrollingDisabled = isOff; }
    int fetchCount() const { return static_cast<int>(locks.size()); }

    /// Counts from 1, both ends included. A lock is only a picture: its button still fires.
    void addLock(int from, int to);
    /// Counts from 0.
    void removeLock(int index);
    void removeLocks();

private:
    void onExit() override { stopAllListening(); }
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void settle(Point liftedAt);
    void slide(ActionPtr move);

    bool isRow() const { return direction == SlideHorizontal; }
    float along(Point point) const { return isRow() ? point.x : point.y; }
    float across(Point point) const { return isRow() ? point.y : point.x; }
    Point alongAxis(float length) const { return isRow() ? Point{length, 0} : Point{0, length}; }
    Point inView(const Touch& touch) const { return fromWindow(touch.at).value_or(touch.at); }
    /// Whether the point is nearer to the strip's middle line than so many buttons.
    bool isInBand(Point point, float buttons) const;

    SlideDirection direction = SlideHorizontal;
    KEPScrollingMenu* menu = nullptr;
    std::vector<Sprite*> locks;
    /// Across the strip.
    float itemBreadth = 0;
    /// Where the menu stands at either end.
    Point atStart;
    Point atFarEnd;

    bool touchDisabled = false;
    bool scrollingDisabled = false;
    bool dragArmed = false;
    Point lastTouch;
    Point lastDelta;
};

} // namespace pet
