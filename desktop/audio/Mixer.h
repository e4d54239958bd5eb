#pragma once

#include "desktop/Handle.h"
#include "desktop/audio/SoundCache.h"
#include "engine/platform/Audio.h"

#include <array>

namespace desktop {

/// The open sound card. Opening it and loading files take longer than a frame.
class Mixer {
public:
    /// Throws when there is no sound card.
    Mixer() = default;

    /// Those of these operations that take a file return whether it could be decoded.
    bool loadEffect(const std::filesystem::path& file) { return sounds.get(file) != nullptr; }
    bool playEffect(engine::EffectId id, const std::filesystem::path& file, bool loop);
    void unloadEffect(const std::filesystem::path& file);
    /// Applies one of SDL_mixer's operations to the channel of an effect that still has one.
    void onChannelOf(engine::EffectId id, void (*operation)(int channel));

    bool loadMusic(const std::filesystem::path& file);
    bool playMusic(const std::filesystem::path& file, bool loop);
    void unloadMusic() { music.reset(); }

private:
    struct Device {
        Device();
        ~Device();
        Device(const Device&) = delete;
        Device& operator=(const Device&) = delete;
    };

    /// Keeps its sound alive while it plays, whatever the cache does.
    struct Channel {
        engine::EffectId id = 0;
        Sound sound;
    };

    static constexpr int channelCount = 32;
    static constexpr std::size_t cachedBytes = 12 << 20;

    Device device;
    SoundCache sounds{cachedBytes};
    std::array<Channel, channelCount> channels;
    std::filesystem::path musicFile;
    Handle<Mix_Music, Mix_FreeMusic> music;
};

} // namespace desktop
