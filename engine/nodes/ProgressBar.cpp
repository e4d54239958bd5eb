/*
 * Draws the left part of a picture in proportion to a percentage, and offers an action that
 * changes the percentage over time.
 */
#include "engine/nodes/ProgressBar.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

void ProgressBar::setPercentage(float percentage) {
    percent = std::clamp(percentage, 0.0F, 100.0F);
}

void ProgressBar::draw(Graphics& graphics, const Transform& toWindow, Tint tint) const {
    if (!picture().texture)
        return;
    const float share = percent / 100;
    Quad quad = Quad::of({{}, {size().width * share, size().height}}, toWindow, tint);
    // Cut by the same share as the quad, so the picture is cropped rather than squeezed: at 50
    // percent, half the width shows half the picture.
    quad.source.size.width = share;
    graphics.drawQuad(picture().texture.get(), quad);
}

ActionPtr fill(float seconds, float from, float to) {
    return tween(seconds, [from, to](Node& node) -> Pose {
        auto* bar = dynamic_cast<ProgressBar*>(&node);
        logUnless(bar != nullptr, "only a bar can be filled");
        return [bar, from, to](float progress) {
            // On any other node the action runs without effect.
            if (bar)
                bar->setPercentage(std::lerp(from, to, progress));
        };
    });
}

} // namespace engine
