/*
 * Lets a finger select and activate picture buttons. The menu follows one finger at a time: coming
 * down and moving select the item beneath it, and lifting activates the item still selected. The
 * selection is a weak pointer, so an item that is destroyed meanwhile simply stops being selected.
 */
#include "engine/nodes/Menu.h"

#include "engine/Engine.h"

namespace engine {

MenuItem::MenuItem(const std::string& normalFile, const std::string& selectedFile,
                   Callback callback)
    : normalLook(assets().picture(normalFile)), selectedLook(assets().picture(selectedFile)),
      callback(std::move(callback)) {
    // The hit area stays that of the normal picture.
    selectedLook.size = normalLook.size;
    showFrame(normalLook);
}

std::shared_ptr<MenuItem> MenuItem::create(const std::string& normalFile,
                                           const std::string& selectedFile, Callback callback) {
    return std::make_shared<MenuItem>(normalFile, selectedFile, std::move(callback));
}

void MenuItem::setSelected(bool isSelected) {
    if (selected == isSelected)
        return;
    selected = isSelected;
    showFrame(selected ? selectedLook : normalLook);
}

void MenuItem::activate() {
    if (enabled && callback)
        callback(*this);
}

Menu::Menu(bool swallows) {
    setPosition(windowSize().centre());
    setTouchEnabled(true);

    // Wraps the handlers that end a touch. The finger is forgotten only after the handler has run,
    // so isTracking still holds inside it.
    const auto lifting = [this](void (Menu::*handler)(const Touch&)) {
        return [this, handler](const Touch& touch) {
            if (finger == touch.id) {
                (this->*handler)(touch);
                finger.reset();
            }
        };
    };
    listen(TouchListener{
        .began =
            [this](const Touch& touch) {
                // The answer for a further finger decides only whether this listener follows it;
                // the finger already tracked stays.
                if (finger && finger != touch.id)
                    return furtherTouchBegan(touch);
                finger.reset();
                if (touchBegan(touch))
                    finger = touch.id;
                // Not the result of touchBegan, so an override that calls track itself keeps the
                // finger even if it returns false.
                return isTracking();
            },
        .moved =
            [this](const Touch& touch) {
                if (finger == touch.id)
                    touchMoved(touch);
            },
        .ended = lifting(&Menu::touchEnded),
        .cancelled = lifting(&Menu::touchCancelled),
        .swallows = swallows,
    });
}

std::shared_ptr<Menu> Menu::create(const std::shared_ptr<MenuItem>& item) {
    auto menu = std::make_shared<Menu>();
    menu->add(item);
    return menu;
}

void Menu::alignAlong(Point axis, float gap) {
    const auto lengthOf = [axis](const NodePtr& child) {
        return axis.x != 0 ? child->size().width * child->scale().x
                           : child->size().height * child->scale().y;
    };
    // Starting at -gap cancels the one gap too many. Lengths 20 and 40 with gap 10 total 70, so
    // the edge starts at -35 and the centres lie at -25 and 15.
    float total = -gap;
    for (const NodePtr& child : children())
        total += lengthOf(child) + gap;
    float edge = -total / 2;
    for (const NodePtr& child : children()) {
        child->setPosition(axis * (edge + lengthOf(child) / 2));
        edge += lengthOf(child) + gap;
    }
}

bool Menu::touchBegan(const Touch& touch) {
    select(itemAt(touch.at));
    return selectedItem() != nullptr;
}

void Menu::touchMoved(const Touch& touch) {
    select(itemAt(touch.at));
}

void Menu::touchEnded(const Touch& touch) {
    MenuItem* item = selectedItem();
    // Deselected before the callback runs, so the callback finds the item in its normal look. The
    // pointer stays in `item` for the check below.
    select(nullptr);
    // Another finger may have closed the menu while this one rested on it.
    if (item && pointOn(*item, touch.at))
        item->activate();
}

void Menu::touchCancelled(const Touch& /*touch*/) {
    select(nullptr);
}

std::optional<Point> Menu::pointOn(const MenuItem& item, Point inWindow) const {
    // The parent is compared because an item may have been taken out of this menu since it was
    // selected.
    if (!isTouchEnabled() || item.parent() != this || !item.isShown() || !item.isEnabled())
        return std::nullopt;
    return item.fromWindow(inWindow);
}

MenuItem* Menu::itemAt(Point inWindow) const {
    // Where items overlap, the first in child order wins.
    for (const NodePtr& child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (!item)
            continue;
        if (const auto inItem = pointOn(*item, inWindow);
            inItem && Rect{{}, item->size()}.contains(*inItem))
            return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    MenuItem* before = selectedItem();
    if (item == before)
        return;
    if (before)
        before->setSelected(false);
    // Stays empty if the item is null or not a child of this menu.
    selection.reset();
    for (const NodePtr& child : children()) {
        if (child.get() == item) {
            selection = std::static_pointer_cast<MenuItem>(child);
            item->setSelected(true);
        }
    }
}

void Menu::onExit() {
    // Without this the menu could come back with an item still lit, or waiting for a finger that
    // was lifted in its absence.
    select(nullptr);
    finger.reset();
}

} // namespace engine
