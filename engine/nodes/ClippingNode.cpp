#include "engine/nodes/ClippingNode.h"

#include "engine/platform/Graphics.h"

#include <algorithm>

namespace engine {

void DrawNode::drawDot(Point centre, float radius) {
    // A dot that would add only a sliver is left out, so that endless rubbing piles nothing up.
    const float sliver = radius / 4;
    const auto covers = [&](const Circle& dot) {
        return (dot.centre - centre).length() + radius <= dot.radius + sliver;
    };
    if (std::ranges::none_of(drawn, covers))
        drawn.push_back({centre, radius});
}

void ClippingNode::draw(Graphics& graphics, const Transform& toWindow, Tint /*tint*/) const {
    if (std::ranges::none_of(children(), &Node::isVisible))
        return;
    graphics.drawWithHoles(holes.dots(), toWindow * holes.toParent(), [&] {
        for (const NodePtr& child : children())
            child->paint(graphics, toWindow);
    });
}

} // namespace engine
