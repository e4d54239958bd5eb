#pragma once

#include "engine/nodes/Sprite.h"

namespace engine {

/// Shows a share of its picture, from the left.
class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;
    static std::shared_ptr<ProgressBar> create(const std::string& file) {
        return std::make_shared<ProgressBar>(file);
    }

    float percentage() const { return percent; }
    /// Clamped to 0 to 100.
    void setPercentage(float percentage);

protected:
    void draw(Graphics& graphics, const Transform& toWindow, Tint tint) const override;

private:
    float percent = 0;
};

/// Fills a bar from one percentage to another.
ActionPtr fill(float seconds, float from, float to);

} // namespace engine
