#include "engine/scene/PageTurnTransition.h"

#include "engine/Engine.h"
#include "engine/actions/Actions.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float rollRadius = 90;
constexpr float halfRoll = std::numbers::pi_v<float> * rollRadius;
constexpr int rollStrips = 64;
constexpr float shadowWidth = 60;
constexpr int shadowStrips = 20;
constexpr float darkestShadow = 90;
/// How far above the book the eye is, which makes the lifted paper look larger.
constexpr float eyeHeight = 2000;
/// The back of the page, through which its picture shows faintly.
constexpr Tint paper{{255, 250, 238}, 225};

/// A page that lies flat up to `fold`, rises round a roll, and runs back over itself.
/// Places on it are told by their distance from the binding.
struct CurledPage {
    Graphics& graphics;
    const Texture& picture;
    Size size;
    float fold;

    void draw() const {
        drawStrip(0, fold);
        drawShadow(std::max(across(std::min(fold + halfRoll / 2, size.width)), fold), 1);
        for (int strip = 0; strip < rollStrips; ++strip) {
            if (strip == rollStrips / 2 && size.width > fold + halfRoll / 2)
                drawShadow(across(size.width), -1);
            const float from = fold + halfRoll * static_cast<float>(strip) / rollStrips;
            drawStrip(from, from + halfRoll / rollStrips);
        }
        drawStrip(fold + halfRoll, size.width);
    }

    /// In radians, from 0 face up to pi face down.
    float turnAt(float place) const {
        return std::clamp(place - fold, 0.0F, halfRoll) / rollRadius;
    }

    float across(float place) const {
        return std::min(place, fold) + rollRadius * std::sin(turnAt(place)) -
               std::max(place - fold - halfRoll, 0.0F);
    }

    float halfHeightAt(float place) const {
        const float lift = rollRadius * (1 - std::cos(turnAt(place)));
        return size.height / 2 * eyeHeight / (eyeHeight - lift);
    }

    void drawStrip(float from, float to) const {
        from = std::max(from, 0.0F);
        to = std::min(to, size.width);
        if (to <= from)
            return;
        const auto corner = [this](float place, float side) {
            return Point{across(place), size.height / 2 + side * halfHeightAt(place)};
        };
        const float facing = std::cos(turnAt((from + to) / 2));
        const auto light = static_cast<std::uint8_t>(std::lerp(150, 255, std::abs(facing)));
        Quad quad{.corners = {corner(from, -1), corner(to, -1), corner(to, 1), corner(from, 1)},
                  .source = {{from / size.width, 0}, {(to - from) / size.width, 1}},
                  .tint = {{light, light, light}}};
        graphics.drawQuad(&picture, quad);
        if (facing < 0) {
            quad.tint = quad.tint * paper;
            graphics.drawQuad(nullptr, quad);
        }
    }

    /// Fades away from an edge, to the right (1) or to the left (-1).
    void drawShadow(float edge, float side) const {
        for (int strip = 0; strip < shadowStrips; ++strip) {
            const float away = static_cast<float>(strip) / shadowStrips;
            const Rect box{{edge + side * away * shadowWidth, 0},
                           {side * shadowWidth / shadowStrips, size.height}};
            const auto darkness = static_cast<Opacity>(darkestShadow * (1 - away) * (1 - away));
            graphics.drawQuad(nullptr, Quad::of(box, {}, {{0, 0, 0}, darkness}));
        }
    }
};

} // namespace

std::shared_ptr<PageTurnTransition> PageTurnTransition::create(float seconds, ScenePtr next,
                                                               Direction direction) {
    auto transition = std::make_shared<PageTurnTransition>();
    transition->initWithDuration(seconds, std::move(next));
    transition->direction = direction;
    return transition;
}

void PageTurnTransition::onEnter() {
    const auto turning = [this](Node&) -> Pose { return [this](float done) { progress = done; }; };
    run(sequence(tween(duration, turning), call([this] { finish(); })));
}

void PageTurnTransition::render(Graphics& graphics) const {
    const bool isForwards = direction == Direction::Forwards;
    const Scene& page = isForwards ? *outgoing : *incoming;
    const Scene& beneath = isForwards ? *incoming : *outgoing;
    const Size window = windowSize();
    const float density = graphics.pixelsPerPoint();

    // Anew for each frame, as the scene on the page goes on moving.
    const TexturePtr picture = graphics.capture(
        window, {window.width * density, window.height * density}, [&] { page.render(graphics); });
    beneath.render(graphics);
    if (!picture)
        return;
    const float outOfSight = -rollRadius - shadowWidth;
    const float fold = std::lerp(window.width, outOfSight, isForwards ? progress : 1 - progress);
    CurledPage{graphics, *picture, window, fold}.draw();
}

} // namespace engine
