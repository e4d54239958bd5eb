/*
 * Plays effects on a fixed set of SDL_mixer channels, and one piece of music beside them. Effects
 * come decoded from the cache, and each channel shares ownership of its sound, so eviction cannot
 * free one that is playing. The device is the first member, so it opens before anything is loaded
 * and closes after the sounds and the music are freed.
 */
#include "desktop/audio/Mixer.h"

#include <SDL.h>
#include <dlfcn.h>

#include <stdexcept>

namespace desktop {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferSamples = 1024;

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// ALSA would print a screenful of its own on a machine without a sound card.
void hushAlsa() {
    using SetHandler = int (*)(decltype(&ignoreComplaint));
    // Looked up at run time, so that nothing here needs ALSA to link or to be present.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<SetHandler>(setHandler)(ignoreComplaint);
}

} // namespace

Mixer::Device::Device() {
    hushAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(SDL_GetError());
    if (Mix_OpenAudio(sampleRate, AUDIO_S16SYS, stereo, bufferSamples) != 0) {
        // Copied first, because shutting the subsystem down may replace SDL's error text. The
        // shutdown is needed here, as a constructor that throws gets no destructor call.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    Mix_AllocateChannels(channelCount);
}

Mixer::Device::~Device() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::playEffect(engine::EffectId id, const std::filesystem::path& file, bool loop) {
    // Channels that have finished give up their sound and id, so that the memory can go and no
    // later operation reaches a new sound through an old id. Paused channels count as playing and
    // keep theirs.
    for (int channel = 0; channel < channelCount; ++channel)
        if (!Mix_Playing(channel))
            channels[channel] = {};
    Sound sound = sounds.get(file);
    if (!sound)
        return false;
    // With every channel busy, one sound fewer is not missed.
    if (const int channel = Mix_PlayChannel(-1, sound.get(), loop ? -1 : 0); channel >= 0)
        channels[channel] = {id, std::move(sound)};
    return true;
}

void Mixer::unloadEffect(const std::filesystem::path& file) {
    sounds.remove(file);
}

void Mixer::onChannelOf(engine::EffectId id, void (*operation)(int channel)) {
    for (int channel = 0; channel < channelCount; ++channel)
        if (channels[channel].id == id)
            operation(channel);
}

bool Mixer::loadMusic(const std::filesystem::path& file) {
    // A failed load leaves music null, so asking for the same file again tries again.
    if (!music || file != musicFile)
        music.reset(Mix_LoadMUS(file.c_str()));
    musicFile = file;
    return music != nullptr;
}

bool Mixer::playMusic(const std::filesystem::path& file, bool loop) {
    return loadMusic(file) && Mix_PlayMusic(music.get(), loop ? -1 : 0) == 0;
}

} // namespace desktop
