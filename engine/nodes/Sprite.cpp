/*
 * Draws one picture, or part of one, over the node's box, and builds an action that swaps pictures
 * over time. The picture, the share of its texture to show and the node's size are kept apart:
 * showFrame sets all three, setPicture just the first.
 */
#include "engine/nodes/Sprite.h"

#include "engine/Engine.h"
#include "engine/actions/Actions.h"

namespace engine {

Sprite::Sprite(const std::string& file) : Sprite() {
    showFrame(assets().picture(file));
}

void Sprite::setPicture(const std::string& file) {
    if (file != shown.file)
        shown = assets().picture(file);
}

void Sprite::showFrame(const Picture& frame) {
    shown = frame;
    source = Quad{}.source;
    setSize(frame.size);
}

void Sprite::showFrame(const Picture& frame, const Rect& part) {
    shown = frame;
    // Points become shares of the texture: in a picture 200 wide, a part at x 100 and 50 wide
    // gives origin 0.5 and width 0.25.
    source = Transform::scaling({1 / frame.size.width, 1 / frame.size.height})(part);
    setSize(part.size);
}

void Sprite::draw(Graphics& graphics, const Transform& toWindow, Tint tint) const {
    if (!shown.texture)
        return;
    Quad quad = Quad::of({{}, size()}, toWindow, tint);
    const auto [width, height] = source.size;
    // Mirroring starts at the far edge and runs back, so 0.5 with width 0.25 becomes 0.75 with
    // -0.25.
    quad.source = {source.origin + Point{flippedX ? width : 0, flippedY ? height : 0},
                   {flippedX ? -width : width, flippedY ? -height : height}};
    graphics.drawQuad(shown.texture.get(), quad);
}

ActionPtr flipBook(float secondsPerFrame, const std::vector<std::string>& files) {
    std::vector<ActionPtr> steps;
    for (const std::string& file : files) {
        // Pictures are fetched while the action is built, not as each step runs.
        steps.push_back(callWithNode([frame = assets().picture(file)](Node& node) {
            auto* sprite = dynamic_cast<Sprite*>(&node);
            if (sprite)
                sprite->showFrame(frame);
            else
                logUnless(false, "a flip-book needs a sprite");
        }));
        steps.push_back(delay(secondsPerFrame));
    }
    return sequence(std::move(steps));
}

} // namespace engine
