#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/scene/Layer.h"

namespace engine {

/// A picture button. It takes touches only as the child of a menu.
class MenuItem : public Sprite {
public:
    using Callback = std::function<void(MenuItem&)>;

    MenuItem(const std::string& normalFile, const std::string& selectedFile, Callback callback);
    static std::shared_ptr<MenuItem>
    create(const std::string& normalFile, const std::string& selectedFile, Callback callback = {});

    bool isSelected() const { return selected; }
    /// Chooses between its two pictures.
    void setSelected(bool isSelected);
    bool isEnabled() const { return enabled; }
    void setEnabled(bool isEnabled) { enabled = isEnabled; }
    void activate();

private:
    Picture normalLook;
    Picture selectedLook;
    Callback callback;
    bool selected = false;
    bool enabled = true;
};

/// Activates the item on which a finger is lifted, if the finger came down on one of its items.
/// Its origin starts at the window's centre. Hidden, at scale 0 or with its touch switch off it
/// takes nothing; merely transparent it still does.
class Menu : public Layer {
public:
    /// A menu that swallows keeps the touches that it takes from everything below.
    explicit Menu(bool swallows = true);
    static std::shared_ptr<Menu> create(const std::shared_ptr<MenuItem>& item);

    /// Lines the children up around the menu's origin.
    void alignInRow(float gap) { alignAlong({1, 0}, gap); }
    /// Likewise, the first on top.
    void alignInColumn(float gap) { alignAlong({0, -1}, gap); }

protected:
    /// These hear of one finger at a time.
    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);
    virtual void touchCancelled(const Touch& touch);
    /// Hears of a finger that comes down while another is followed. Unless told otherwise, the
    /// menu keeps it from what lies below when it rests on an item, and does nothing else.
    virtual bool furtherTouchBegan(const Touch& touch) { return itemAt(touch.at) != nullptr; }

    /// Null too while the menu takes nothing.
    MenuItem* itemAt(Point inWindow) const;
    /// The item under the finger, which shows its selected look.
    MenuItem* selectedItem() const { return selection.lock().get(); }
    void select(MenuItem* item);
    bool isTracking() const { return finger.has_value(); }
    void track(std::optional<int> touchId) { finger = touchId; }

    void onExit() override;
    bool tintsItsChildren() const override { return true; }

private:
    void alignAlong(Point axis, float gap);
    /// A window point in the item's space; nothing while the item takes no touches.
    std::optional<Point> pointOn(const MenuItem& item, Point inWindow) const;

    std::optional<int> finger;
    std::weak_ptr<MenuItem> selection;
};

} // namespace engine
