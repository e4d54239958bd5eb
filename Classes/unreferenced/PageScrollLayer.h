#pragma once

#include "Classes/unreferenced/KEPScrollingMenuNew.h"

namespace pet {

/// A row of items, one to a page, that is turned by swiping beside them.
class PageScrollLayer : public Layer {
public:
    /// A swipe has to begin in `touchRect`, which lies in the parent's space.
    static std::shared_ptr<PageScrollLayer> create(const MenuItems& items, const Rect& touchRect);
    void init(const MenuItems& items, const Rect& rect);

    /// Pages count from 1. None of the three looks whether the page exists.
    void moveToPage(int page);
    void moveToNextPage() { turnTo(currentPage + 1); }
    void moveToPreviousPage() { turnTo(currentPage - 1); }

    void update(float seconds) override;

private:
    enum class TouchState { Locked, Ready, Dragging };

    void openLocked();
    void openOnLastPage();
    void setTouchON() { touchState = TouchState::Ready; }

    bool onTouchesBegan(const Touch& touch);
    void onTouchesMoved(const Touch& touch);
    void onTouchesEnded(const Touch& touch);
    Point inParent(const Touch& touch) const;

    Point placeOf(int page) const;
    void turnTo(int page);
    void travel(int page, ActionPtr move);
    /// Notes in `Which_Page` the page on which the row stands.
    void CHage_Tag();

    int windowWidth = 0;
    Rect touchRect;
    TouchState touchState = TouchState::Locked;
    int currentPage = 1;
    int dragStartX = 0;
    MenuItems pageItems;
    KEPScrollingMenuNew* pageMenu = nullptr;
};

} // namespace pet
