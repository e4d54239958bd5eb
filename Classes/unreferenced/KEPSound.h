/*
 * Hands each call on to the player that audio() returns and keeps no state of its own, so callers
 * can use it from anywhere without an object. Music calls take no id. A single effect is paused,
 * resumed or stopped by the EffectId that playEffect gave for it.
 */
#pragma once

#include "Classes/shell/Globals.h"

namespace pet {

/// A named door to each operation of the sound player. It knows nothing of the sound switch.
struct KEPSound {
    static void applyPreloadMusic(const std::string& file) { audio().preloadMusic(file); }
    static void playMusic(const std::string& file, bool loop = false) {
        audio().playMusic(file, loop);
    }
    static void stopMusic(bool release = false) { audio().stopMusic(release); }
    static void pauseMusic() { audio().pauseMusic(); }
    static void resumeMusic() { audio().resumeMusic(); }
    static void rewindMusic() { audio().rewindMusic(); }
    // Forwards willPlayMusic, which is a different question from isMusicPlaying below, so the two
    // cannot stand in for each other.
    static bool checkPlayMusic() { return audio().willPlayMusic(); }
    static bool checkMusicPlaying() { return audio().isMusicPlaying(); }
    static float fetchMusicVolume() { return audio().musicVolume(); }
    static void applyMusicVolume(float volume) { audio().setMusicVolume(volume); }

    static float fetchEffectsVolume() { return audio().effectsVolume(); }
    static void applyEffectsVolume(float volume) { audio().setEffectsVolume(volume); }
    // The caller has to keep the returned id to act on this one sound. Once it is dropped, the
    // calls for all effects still reach it.
    static EffectId playEffect(const std::string& file, bool loop = false) {
        return audio().playEffect(file, loop);
    }
    static void pauseEffect(EffectId id) { audio().pauseEffect(id); }
    static void pauseAllEffects() { audio().pauseAllEffects(); }
    static void resumeEffect(EffectId id) { audio().resumeEffect(id); }
    static void resumeAllEffects() { audio().resumeAllEffects(); }
    static void stopEffect(EffectId id) { audio().stopEffect(id); }
    static void stopAllEffects() { audio().stopAllEffects(); }
    static void preloadEffect(const std::string& file) { audio().preloadEffect(file); }
    static void unloadEffect(const std::string& file) { audio().unloadEffect(file); }
};

} // namespace pet
