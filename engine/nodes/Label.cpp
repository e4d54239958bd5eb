/*
 * Shows a line of text as a texture. Size and texture are made on demand and kept until the text
 * changes; a change of pixel density renews the texture alone.
 */
#include "engine/nodes/Label.h"

#include "engine/Engine.h"

#include <algorithm>

namespace engine {

Label::Label(std::string text, Font font) : words(std::move(text)), font(std::move(font)) {
    setAnchor({0.5, 0.5});
}

std::shared_ptr<Label> Label::create(std::string text, Font font, Colour colour) {
    auto label = std::make_shared<Label>(std::move(text), std::move(font));
    label->setColour(colour);
    return label;
}

void Label::setText(std::string text) {
    if (text == words)
        return;
    words = std::move(text);
    measured.reset();
    texture.reset();
}

Size Label::size() const {
    if (!measured)
        measured = graphics().measureText(words, font);
    return *measured;
}

void Label::shrinkToWidth(float widest) {
    // With widest 100, a text 200 wide gets 100 / 200 = 0.5 and one 80 wide gets 100 / 100 = 1.
    // The size is measured unscaled, so repeated calls do not add up.
    setScale(widest / std::max(widest, size().width));
}

void Label::draw(Graphics& graphics, const Transform& toWindow, Tint tint) const {
    // As fine as the pictures at least, and finer in a window large enough to show it.
    const float needed = std::max(2.0F, std::ceil(graphics.pixelsPerPoint()));
    if (!texture || density != needed) {
        density = needed;
        texture = graphics.renderText(words, font, density);
    }
    if (texture)
        graphics.drawQuad(texture.get(), Quad::of({{}, size()}, toWindow, tint));
}

} // namespace engine
