#pragma once

#include "Classes/shell/DesignSpace.h"

namespace pet {

/// A value that may be left out and, unlike a plain optional, be written as `{x, y}`.
template <class Pair>
struct OptionalPair : std::optional<Pair> {
    using std::optional<Pair>::optional;
    constexpr OptionalPair(float x, float y) : std::optional<Pair>(Pair{x, y}) {}
};

/// Where and how a node starts out.
struct Placement {
    /// A design point; the window's centre when not given.
    OptionalPair<Point> at{};
    Point anchor{0.5, 0.5};
    /// Taken as it is; stretched like the window when not given.
    OptionalPair<Scale> scale{};
    int z = 0;
    int tag = Node::noTag;
    bool visible = true;
    Opacity opacity = opaque;
};

/// The anchor of a sign that hangs from a nail.
constexpr Point hanging{0.52, 0.97};

/// A picture button, alone in its menu. The menu has its place, z, visibility and opacity; the item
/// has its anchor, scale and tag.
struct Button {
    Menu* menu = nullptr;
    MenuItem* item = nullptr;
};

/// A layer that is laid out in the design space.
class DesignLayer : public Layer {
public:
    explicit DesignLayer(DesignSpace space = DesignSpace::plain()) : design(space) {}

    template <class Child>
    Child* place(const std::shared_ptr<Child>& child, const Placement& placement) {
        arrange(*child, placement);
        return add(child);
    }
    Sprite* place(const std::string& picture, const Placement& placement = {}) {
        return place(Sprite::create(picture), placement);
    }
    Button placeButton(const std::shared_ptr<MenuItem>& item, const Placement& placement);
    Button placeButton(const std::string& picture, const Placement& placement,
                       MenuItem::Callback callback = {});
    /// Starts particles at a point in the layer's own space, stretched like the window.
    std::shared_ptr<Particles> emit(const std::string& file, Point inLayer, int z = 0);

    const DesignSpace design;

private:
    void arrange(Node& node, const Placement& placement) const;
};

} // namespace pet
