/*
 * Turns each request into a job for the worker thread, where the mixer is created and used. The
 * calling thread looks up files and remembers the volume levels. post() makes sure that opening
 * the card is queued first, and postWithFile() adds the file lookup and the failure report.
 * Problems travel back through a list with its own mutex, until reportProblems() logs them on its
 * caller's thread. The two queries first wait for the queue to empty, and can then read the
 * mixer's state directly.
 */
#include "desktop/audio/SdlAudio.h"

#include "engine/Engine.h"

#include <algorithm>
#include <utility>

namespace desktop {
namespace {

using engine::EffectId;

constexpr int allChannels = -1;

/// Returns whether the level changed, since a screen may set the same one in every frame.
bool changeLevel(float& level, float volume) {
    // Limits the level to 0 to 1, so 1.4 becomes 1 and -0.2 becomes 0. The comparison uses the
    // limited value: going from 1.4 to 2 is no change.
    const float wanted = volume > 0 ? std::min(volume, 1.0F) : 0;
    return std::exchange(level, wanted) != wanted;
}

// SDL_mixer counts volume in whole steps up to 128, so a level of 0.5 gives 64.
int mixerVolume(float level) {
    return static_cast<int>(std::lround(level * MIX_MAX_VOLUME));
}

} // namespace

void SdlAudio::open() {
    if (std::exchange(opened, true))
        return;
    worker.post([this] {
        try {
            // Constructed on the worker, since opening the card is slow. If it throws, the
            // optional stays empty and post() skips the jobs that follow.
            mixer.emplace();
        } catch (const std::runtime_error& error) {
            postProblem([reason = std::string(error.what())] {
                engine::logProblem("No sound card, so the game is silent (%s)", reason.c_str());
            });
        }
    });
}

void SdlAudio::reportProblems() {
    const std::lock_guard lock(problemsMutex);
    // The lock is held while the reports run, so a report must not call postProblem(), which would
    // wait for it forever.
    for (const auto& report : std::exchange(problems, {}))
        report();
}

void SdlAudio::startEffect(EffectId id, const std::string& file, bool loop) {
    engine::logInfo("sound %s", file.c_str());
    postWithFile(file,
                 [this, id, loop](const Path& path) { return mixer->playEffect(id, path, loop); });
}

void SdlAudio::pauseEffect(EffectId id) {
    post([this, id] { mixer->onChannelOf(id, Mix_Pause); });
}

void SdlAudio::resumeEffect(EffectId id) {
    post([this, id] { mixer->onChannelOf(id, Mix_Resume); });
}

void SdlAudio::stopEffect(EffectId id) {
    // The lambda discards the int that Mix_HaltChannel returns, as the operation has to be a
    // function returning void.
    post([this, id] { mixer->onChannelOf(id, [](int channel) { Mix_HaltChannel(channel); }); });
}

void SdlAudio::pauseAllEffects() {
    post([] { Mix_Pause(allChannels); });
}

void SdlAudio::resumeAllEffects() {
    post([] { Mix_Resume(allChannels); });
}

void SdlAudio::stopAllEffects() {
    post([] { Mix_HaltChannel(allChannels); });
}

void SdlAudio::preloadEffect(const std::string& file) {
    postWithFile(file, [this](const Path& path) { return mixer->loadEffect(path); });
}

void SdlAudio::unloadEffect(const std::string& file) {
    if (const auto path = engine::assets().find(file))
        post([this, path] { mixer->unloadEffect(*path); });
}

void SdlAudio::setEffectsVolume(float volume) {
    // The job carries its own copy of the level, because the member belongs to the calling thread
    // and may change before the job runs.
    if (changeLevel(effectsLevel, volume))
        post([level = effectsLevel] { Mix_Volume(allChannels, mixerVolume(level)); });
}

void SdlAudio::preloadMusic(const std::string& file) {
    postWithFile(file, [this](const Path& path) { return mixer->loadMusic(path); });
}

void SdlAudio::playMusic(const std::string& file, bool loop) {
    postWithFile(file, [this, loop](const Path& path) { return mixer->playMusic(path, loop); });
}

void SdlAudio::stopMusic(bool releaseData) {
    post([this, releaseData] {
        Mix_HaltMusic();
        if (releaseData)
            mixer->unloadMusic();
    });
}

void SdlAudio::pauseMusic() {
    post(Mix_PauseMusic);
}

void SdlAudio::resumeMusic() {
    post(Mix_ResumeMusic);
}

void SdlAudio::rewindMusic() {
    post(Mix_RewindMusic);
}

bool SdlAudio::willPlayMusic() const {
    wait();
    // Before anything is opened the answer is an optimistic yes. After that it depends on whether
    // the card could be opened.
    return !opened || mixer;
}

bool SdlAudio::isMusicPlaying() const {
    wait();
    // SDL_mixer counts paused music as playing, hence the second question.
    return mixer && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlAudio::setMusicVolume(float volume) {
    if (changeLevel(musicLevel, volume))
        post([level = musicLevel] { Mix_VolumeMusic(mixerVolume(level)); });
}

void SdlAudio::post(std::function<void()> job) {
    open();
    worker.post([this, job = std::move(job)] {
        // Tested when the job runs rather than when it is posted, as the card may still be opening
        // at that time.
        if (mixer)
            job();
    });
}

void SdlAudio::postWithFile(const std::string& file, std::function<bool(const Path&)> job) {
    const auto path = engine::assets().find(file);
    // A file that is not found gets no job at all, and nothing is added to the problems from here.
    if (!path)
        return;
    post([this, file, path, job = std::move(job)] {
        if (!job(*path))
            postProblem([file] { engine::assets().reportUnusable(file); });
    });
}

void SdlAudio::postProblem(std::function<void()> report) {
    const std::lock_guard lock(problemsMutex);
    problems.push_back(std::move(report));
}

} // namespace desktop
