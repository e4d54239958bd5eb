#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A sheet for other nodes, window-sized unless given a size. It is placed by its lower-left
/// corner, and turns and scales about its anchor, the centre by default.
class Layer : public Node {
public:
    Layer();
    explicit Layer(Size size);

    /// A switch for the layer's own use; it gates no listener by itself.
    bool isTouchEnabled() const { return touchEnabled; }
    void setTouchEnabled(bool isOn) { touchEnabled = isOn; }

protected:
    bool isPlacedByCorner() const override { return true; }

private:
    bool touchEnabled = false;
};

class ColourLayer : public Layer {
public:
    using Layer::Layer;
    static std::shared_ptr<ColourLayer> create(Size size, Colour colour, Opacity opacity);

protected:
    void draw(Graphics& graphics, const Transform& toWindow, Tint tint) const override;
};

} // namespace engine
