/*
 * Starts an effect when the action starts and hands its id to a Sounding, the motion that stops
 * it. Both the regular end and an early stop of the action lead to stopEffect.
 */
#include "Classes/unreferenced/SoundAction.h"

#include <algorithm>

namespace pet {
namespace {

/// A motion is dropped when its action is stopped, so that is when the sound ends too.
class Sounding : public Motion {
public:
    explicit Sounding(EffectId id) : id(id) {}
    // Runs after finish as well, so a sound that ended normally is stopped a second time under the
    // same id.
    ~Sounding() override { stop(); }
    // A copy would stop the sound on its own destruction, while the original still runs.
    Sounding(const Sounding&) = delete;
    Sounding& operator=(const Sounding&) = delete;

    void seek(double /*seconds*/) override {}
    void finish() override { stop(); }

private:
    void stop() { player.stopEffect(id); }

    Audio& player = audio();
    EffectId id;
};

} // namespace

std::shared_ptr<SoundAction> SoundAction::create(std::string fileName, float seconds,
                                                 int loopFlag) {
    auto action = std::make_shared<SoundAction>();
    action->init(std::move(fileName), seconds, loopFlag);
    return action;
}

void SoundAction::init(std::string file, float seconds, int loops) {
    // A negative length becomes 0.
    setDuration(std::max(seconds, 0.0F));
    fileName = std::move(file);
    loopFlag = loops;
}

std::shared_ptr<SoundAction> SoundAction::clone() const {
    return create(fileName, static_cast<float>(duration()), loopFlag);
}

std::unique_ptr<Motion> SoundAction::start(Performance& /*performance*/) const {
    soundId = audio().playEffect(fileName, loopFlag != 0);
    return std::make_unique<Sounding>(soundId);
}

} // namespace pet
