/*
 * Applies placements given in design points to nodes, and builds buttons and particle bursts in
 * the same scale. Both forms of `placeButton` end in one that splits a placement between a menu
 * and the item inside it.
 */
#include "Classes/shell/DesignLayer.h"

namespace pet {

void DesignLayer::arrange(Node& node, const Placement& placement) const {
    // Without a point the node goes to the centre of the window.
    node.setPosition(placement.at ? design.at(*placement.at) : windowSize().centre());
    node.setAnchor(placement.anchor);
    node.setScale(placement.scale.value_or(design.scale()));
    node.setZ(placement.z);
    node.setTag(placement.tag);
    node.setVisible(placement.visible);
    node.setOpacity(placement.opacity);
}

Button DesignLayer::placeButton(const std::shared_ptr<MenuItem>& item, const Placement& placement) {
    // The explicit origin matters, as an absent point would centre the item a second time inside
    // its menu. The item takes the scale and the menu stays at 1, or the two would multiply.
    arrange(*item, {.at = Point{},
                    .anchor = placement.anchor,
                    .scale = placement.scale,
                    .tag = placement.tag});
    Menu* menu = place(Menu::create(item), {.at = placement.at,
                                            .scale = 1,
                                            .z = placement.z,
                                            .visible = placement.visible,
                                            .opacity = placement.opacity});
    return {menu, item.get()};
}

Button DesignLayer::placeButton(const std::string& picture, const Placement& placement,
                                MenuItem::Callback callback) {
    return placeButton(MenuItem::create(picture, picture, std::move(callback)), placement);
}

std::shared_ptr<Particles> DesignLayer::emit(const std::string& file, Point inLayer, int z) {
    auto particles = Particles::create(file);
    // The point is already in layer coordinates, so it is not converted as a placement's would be.
    particles->setPosition(inLayer);
    particles->setScale(design.scale());
    add(particles, z);
    return particles;
}

} // namespace pet
