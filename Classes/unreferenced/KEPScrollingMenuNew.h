#pragma once

#include "Classes/unreferenced/TapOrDragMenu.h"

namespace pet {

/// The menu of a `PageScrollLayer`. By itself it answers like any menu: its tap rule holds only for
/// the touches that an owner hands to `onTouchesBegan`, `onTouchesMoved` and `onTouchesEnded`.
class KEPScrollingMenuNew : public TapOrDragMenu, public MenuFactories<KEPScrollingMenuNew> {
public:
    using MenuFactories::create;
    /// Starts empty whatever it is given, as its owner places and adds the items.
    static std::shared_ptr<KEPScrollingMenuNew> createWithArray(const MenuItems& /*items*/) {
        return std::make_shared<KEPScrollingMenuNew>();
    }

    bool onTouchesBegan(const Touch& touch) { return beginTouch(touch); }
    void onTouchesMoved(const Touch& touch);
    void onTouchesEnded(const Touch& touch);
    void onTouchCancelled(const Touch& touch);

private:
    void touchCancelled(const Touch& touch) override { onTouchCancelled(touch); }
};

} // namespace pet
