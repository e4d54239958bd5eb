#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/ParticleStyle.h"
#include "engine/scene/Node.h"

#include <random>

namespace engine {

/// Emits what a particle file describes. The particles live in the node's own space. When the last
/// is gone the node removes itself, so keep a shared or weak pointer to it, not a plain one.
class Particles : public Node {
public:
    explicit Particles(const std::string& file);
    static std::shared_ptr<Particles> create(const std::string& file) {
        return std::make_shared<Particles>(file);
    }

    const std::string& file() const { return styleFile; }
    std::size_t count() const { return alive.size(); }
    void update(float seconds) override;

protected:
    void draw(Graphics& graphics, const Transform& toWindow, Tint tint) const override;

private:
    struct Particle {
        const Picture* picture;
        Colour colour;
        Point at;
        Point velocity;
        float life;
        float startSize;
        float endSize;
        float angle;
        float spin;
        float swayPhase;
        float age = 0;
    };

    void emit();
    float pick(ParticleStyle::Range range);

    std::string styleFile;
    std::shared_ptr<const ParticleStyle> style;
    std::vector<Picture> pictures;
    std::vector<Particle> alive;
    /// Particles due but not yet emitted.
    float owed;
    float age = 0;
    /// Its own, so that decoration never uses up the numbers that decide the game.
    std::minstd_rand chance;
};

} // namespace engine
