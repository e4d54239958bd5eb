#pragma once

#include "Classes/shell/Globals.h"

#include <algorithm>

namespace pet {

using MenuItemPtr = std::shared_ptr<MenuItem>;
using MenuItems = std::vector<MenuItemPtr>;

/// Gives a menu with a `createWithArray` its other factories. A null ends their lists.
template <class Self>
struct MenuFactories {
    template <class... More>
    static std::shared_ptr<Self> create(MenuItemPtr first = nullptr, More... more) {
        return createWithItems(std::move(first), {std::move(more)...});
    }
    static std::shared_ptr<Self> createWithItems(MenuItemPtr first, MenuItems rest) {
        rest.insert(rest.begin(), std::move(first));
        rest.erase(std::find(rest.begin(), rest.end(), nullptr), rest.end());
        return Self::createWithArray(rest);
    }
};

/// A menu for items that are dragged about too, which therefore has to tell a tap from a drag.
/// It goes by the sideways movement alone.
class TapOrDragMenu : public Menu {
protected:
    using Menu::Menu;

    bool beginTouch(const Touch& touch);
    void followTouch(const Touch& touch);
    /// A finger that has moved sideways fires its item only if it is lifted centrally.
    void endTouch(const Touch& touch, bool isCentral);
    void cancelTouch();

private:
    bool isTap(float endX, bool isCentral) const;

    float startX = 0;
    /// Lasts from one touch to the next.
    float lastMoveX = 0;
};

} // namespace pet
