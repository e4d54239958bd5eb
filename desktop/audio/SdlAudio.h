#pragma once

#include "desktop/Worker.h"
#include "desktop/audio/Mixer.h"
#include "engine/platform/Audio.h"

#include <optional>
#include <vector>

namespace desktop {

/// Hands every request, in order, to a thread of its own, so that no frame waits for the sound
/// card or a decoder, and a sound asked for before the card is open is late rather than lost.
class SdlAudio : public engine::Audio {
public:
    /// Starts opening the sound card. Without this the first request does.
    void open();
    /// Logs what went wrong on the other thread since the last call.
    void reportProblems();
    /// Returns once every request so far has been carried out.
    void wait() const { worker.wait(); }

    void pauseEffect(engine::EffectId id) override;
    void resumeEffect(engine::EffectId id) override;
    void stopEffect(engine::EffectId id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void preloadEffect(const std::string& file) override;
    void unloadEffect(const std::string& file) override;
    float effectsVolume() const override { return effectsLevel; }
    void setEffectsVolume(float volume) override;

    void preloadMusic(const std::string& file) override;
    void playMusic(const std::string& file, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void rewindMusic() override;
    bool willPlayMusic() const override;
    bool isMusicPlaying() const override;
    float musicVolume() const override { return musicLevel; }
    void setMusicVolume(float volume) override;

private:
    using Path = std::filesystem::path;

    void startEffect(engine::EffectId id, const std::string& file, bool loop) override;
    /// The job is dropped when there is no sound card.
    void post(std::function<void()> job);
    /// The job returns whether the file was usable.
    void postWithFile(const std::string& file, std::function<bool(const Path&)> job);
    void postProblem(std::function<void()> report);

    float effectsLevel = 1;
    float musicLevel = 1;
    bool opened = false;

    std::mutex problemsMutex;
    std::vector<std::function<void()>> problems;

    /// Belongs to the worker, which therefore ends first.
    std::optional<Mixer> mixer;
    mutable Worker worker;
};

} // namespace desktop
