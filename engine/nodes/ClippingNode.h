#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Gathers round dots, as the stencil of a clipping node.
class DrawNode : public Node {
public:
    void drawDot(Point centre, float radius);
    std::span<const Circle> dots() const { return drawn; }

private:
    std::vector<Circle> drawn;
};

/// Shows its children everywhere except where its stencil has been drawn.
class ClippingNode : public Node {
public:
    /// Lies in the clipping node's own space.
    DrawNode& stencil() { return holes; }

protected:
    void draw(Graphics& graphics, const Transform& toWindow, Tint tint) const override;
    bool drawsItsChildren() const override { return true; }

private:
    DrawNode holes;
};

} // namespace engine
