#pragma once

#include "engine/actions/Action.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, placed by its centre unless given another anchor.
class Sprite : public Node {
public:
    Sprite() { setAnchor({0.5, 0.5}); }
    explicit Sprite(const std::string& file);
    static std::shared_ptr<Sprite> create(const std::string& file) {
        return std::make_shared<Sprite>(file);
    }

    const Picture& picture() const { return shown; }
    /// Keeps the sprite's size.
    void setPicture(const std::string& file);
    /// Takes the picture's size.
    void showFrame(const Picture& frame);
    /// Shows only a part, given in points from the picture's lower left, and takes its size.
    void showFrame(const Picture& frame, const Rect& part);

    void setFlippedX(bool isFlipped) { flippedX = isFlipped; }
    void setFlippedY(bool isFlipped) { flippedY = isFlipped; }

protected:
    void draw(Graphics& graphics, const Transform& toWindow, Tint tint) const override;

private:
    Picture shown;
    Rect source = Quad{}.source;
    bool flippedX = false;
    bool flippedY = false;
};

/// Shows the pictures in turn on a sprite, and leaves the last one showing.
ActionPtr flipBook(float secondsPerFrame, const std::vector<std::string>& files);

} // namespace engine
