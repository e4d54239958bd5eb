/*
 * Simulates and draws a stream of small pictures described by a style file. Each update moves the
 * living particles, drops the expired, then emits those that are due; drawing derives size, angle,
 * sway and fading from a particle's age alone. Once emission is over and no particle is left, the
 * node removes itself.
 */
#include "engine/nodes/Particles.h"

#include "engine/Engine.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float swayDegreesPerSecond = 220;

std::uint32_t nextSeed() {
    // Seeded by default, so the sequence of seeds is the same in every run, while each node still
    // gets the next one.
    static std::mt19937 seeds;
    return static_cast<std::uint32_t>(seeds());
}

/// Rises from 0 to 1 over `length`.
float ramp(float at, float length) {
    // A length of 0 gives 1 at once and never divides.
    return at < length ? at / length : 1;
}

} // namespace

Particles::Particles(const std::string& file)
    : styleFile(file), style(assets().particleStyle(file)),
      // A steady stream starts with a particle, not with a wait.
      owed(std::max(style->burst, style->rate > 0 ? 1.0F : 0.0F)), chance(nextSeed()) {
    for (const std::string& name : style->pictures) {
        // Pictures without a texture are left out. The list must not change after construction, as
        // particles point into it.
        if (Picture picture = assets().picture(name); picture.texture)
            pictures.push_back(std::move(picture));
    }
    setUpdating(true);
}

float Particles::pick(ParticleStyle::Range range) {
    return std::lerp(range.lowest, range.highest, std::uniform_real_distribution<float>()(chance));
}

void Particles::emit() {
    const float direction = radians(pick(style->direction));
    const float startSize = pick(style->startSize);
    // Needs at least one picture, or the remainder would divide by zero; update checks this.
    alive.push_back({
        .picture = &pictures[chance() % pictures.size()],
        .colour = style->colours[chance() % style->colours.size()],
        .at = {pick(style->spreadX), pick(style->spreadY)},
        .velocity = Point{std::cos(direction), std::sin(direction)} * pick(style->speed),
        .life = std::max(pick(style->life), Stage::longestStep),
        .startSize = startSize,
        .endSize = style->endSize ? pick(*style->endSize) : startSize,
        .angle = pick(style->angle),
        .spin = pick(style->spin),
        .swayPhase = pick({0, 360}),
    });
}

void Particles::update(float seconds) {
    // Exponential, so that the loss does not depend on the frame rate: two steps of half a second
    // slow a particle as much as one of a second.
    const float speedKept = std::exp(-style->drag * seconds);
    for (Particle& particle : alive) {
        particle.age += seconds;
        particle.velocity = particle.velocity * speedKept + style->gravity * seconds;
        particle.at += particle.velocity * seconds;
    }
    std::erase_if(alive, [](const Particle& particle) { return particle.age >= particle.life; });

    // A negative duration emits for ever. With duration 0 nothing is added here, but a burst
    // already owed still comes out below.
    const bool isEmitting = style->duration < 0 || age < style->duration;
    age += seconds;
    if (isEmitting)
        owed += style->rate * seconds;
    // The fraction is carried over: at a rate of 30, a step of 0.05 seconds owes 1.5, which emits
    // one and leaves 0.5.
    while (owed >= 1 && !pictures.empty()) {
        emit();
        --owed;
    }
    if (alive.empty() && !isEmitting)
        removeFromParent();
}

void Particles::draw(Graphics& graphics, const Transform& toWindow, Tint tint) const {
    for (const Particle& particle : alive) {
        const float lived = particle.age / particle.life;
        const Size size = particle.picture->size;
        const float sway =
            style->sway *
            std::sin(radians(particle.swayPhase + swayDegreesPerSecond * particle.age));
        // Applied from right to left: scaled, turned, then moved. Sizes are widths, so a picture
        // 64 wide at size 32 is scaled by 0.5.
        const Transform place =
            Transform::translation(particle.at + Point{sway, 0}) *
            Transform::rotation(particle.angle + particle.spin * particle.age) *
            Transform::scaling(std::lerp(particle.startSize, particle.endSize, lived) / size.width);
        const float solidity = ramp(lived, style->fadeIn) * ramp(1 - lived, style->fadeOut);
        const Tint own{particle.colour, static_cast<Opacity>(opaque * solidity)};
        graphics.drawQuad(particle.picture->texture.get(),
                          Quad::of({-size.centre(), size}, toWindow * place, tint * own));
    }
}

} // namespace engine
