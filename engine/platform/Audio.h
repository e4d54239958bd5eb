#pragma once

#include <string>

namespace engine {

/// Names one playing of an effect. Never 0, even when nothing can be heard.
using EffectId = unsigned;

/// Sound effects and music, by the names of their files. Volumes run from 0 to 1, start at 1, and
/// reach what is already playing.
class Audio {
public:
    virtual ~Audio() = default;

    EffectId playEffect(const std::string& file, bool loop = false) {
        if (++lastId == 0)
            lastId = 1;
        startEffect(lastId, file, loop);
        return lastId;
    }
    virtual void pauseEffect(EffectId id) = 0;
    virtual void resumeEffect(EffectId id) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    virtual void preloadEffect(const std::string& file) = 0;
    virtual void unloadEffect(const std::string& file) = 0;
    virtual float effectsVolume() const = 0;
    virtual void setEffectsVolume(float volume) = 0;

    virtual void preloadMusic(const std::string& file) = 0;
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void rewindMusic() = 0;
    /// Whether music can be played at all.
    virtual bool willPlayMusic() const = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual float musicVolume() const = 0;
    virtual void setMusicVolume(float volume) = 0;

private:
    virtual void startEffect(EffectId id, const std::string& file, bool loop) = 0;

    EffectId lastId = 0;
};

} // namespace engine
