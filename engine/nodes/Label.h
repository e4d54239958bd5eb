#pragma once

#include "engine/platform/Graphics.h"
#include "engine/scene/Node.h"

namespace engine {

/// One line of text in the node's colour, placed by its centre.
class Label : public Node {
public:
    Label(std::string text, Font font);
    static std::shared_ptr<Label> create(std::string text, Font font, Colour colour = white);

    const std::string& text() const { return words; }
    void setText(std::string text);
    Size size() const override;
    /// Sets the scale to 1, or lower if the present text would be wider than that.
    void shrinkToWidth(float widest);

protected:
    void draw(Graphics& graphics, const Transform& toWindow, Tint tint) const override;

private:
    std::string words;
    Font font;

    // Made when first needed, so that a label that is never seen costs nothing.
    mutable std::optional<Size> measured;
    mutable TexturePtr texture;
    mutable float density = 0;
};

} // namespace engine
