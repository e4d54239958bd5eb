/*
 * Sets up layers with a size and a central anchor, and draws the coloured kind as one plain
 * rectangle.
 */
#include "engine/scene/Layer.h"

#include "engine/Engine.h"

namespace engine {

Layer::Layer() : Layer(windowSize()) {}

Layer::Layer(Size size) {
    setSize(size);
    setAnchor({0.5, 0.5});
}

std::shared_ptr<ColourLayer> ColourLayer::create(Size size, Colour colour, Opacity opacity) {
    auto layer = std::make_shared<ColourLayer>(size);
    layer->setColour(colour);
    layer->setOpacity(opacity);
    return layer;
}

void ColourLayer::draw(Graphics& graphics, const Transform& toWindow, Tint tint) const {
    // With no texture, the quad is filled with the tint, which carries the layer's colour and
    // opacity.
    graphics.drawQuad(nullptr, Quad::of({{}, size()}, toWindow, tint));
}

} // namespace engine
