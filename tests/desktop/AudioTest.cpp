/*
 * Plays sounds through the real mixer on a driver without hardware and judges them by the samples
 * that come out. Sounds of one constant level are written into the scratch folder, so the sum
 * heard tells which of them play and how loudly. What is wrong with a file is read from the
 * collected log after a frame has run.
 */
#include "tests/desktop/DesktopTest.h"

#include <atomic>
#include <fstream>

namespace desktop {
namespace {

using engine::audio;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto tune = "music 1.mp3";

class Sounds : public DesktopTest {
protected:
    /// Writes a sound that holds one level, so that what is heard is the sum of what plays.
    void writeLevel(const std::string& name, std::int16_t level) {
        constexpr std::uint32_t bytes = 40000;
        std::ofstream file(folder / name, std::ios::binary);
        // Writes the raw bytes of each value in turn, so the types decide the layout of the
        // header: a plain number takes four bytes and an int16_t two.
        const auto put = [&](auto... values) {
            (file.write(reinterpret_cast<const char*>(&values), sizeof values), ...);
        };
        file << "RIFF";
        // This size counts what follows it: 4 bytes of WAVE, 24 of the format chunk and 8 of the
        // data chunk's header make 36, and the samples come on top.
        put(bytes + 36);
        file << "WAVEfmt ";
        put(16, std::int16_t{1}, std::int16_t{2}, 44100, 44100 * 4, std::int16_t{4},
            std::int16_t{16});
        file << "data";
        put(bytes);
        for (std::uint32_t i = 0; i < bytes; i += sizeof level)
            put(level);
    }

    /// The first sample of the next buffer that goes to the sound card.
    int heard() {
        desktop->audio.wait();
        // 1 << 20 lies outside the range of a 16-bit sample, so no sound can be mistaken for it.
        // After some ten seconds without a buffer it is returned, and the comparison in the test
        // fails.
        constexpr int none = 1 << 20;
        std::atomic<int> sample = none;
        Mix_SetPostMix(
            [](void* into, Uint8* stream, int) {
                *static_cast<std::atomic<int>*>(into) = *reinterpret_cast<std::int16_t*>(stream);
            },
            &sample);
        for (int tries = 0; sample == none && tries < 5000; ++tries)
            SDL_Delay(2);
        // The hook must go before the function returns, as it writes to a local variable from the
        // mixer's thread.
        Mix_SetPostMix(nullptr, nullptr);
        return sample;
    }

    void reportProblems() {
        desktop->audio.wait();
        loop->frame(0);
    }
};

TEST_F(Sounds, EffectsFollowTheirIdsAndTheVolumeWhilePlaying) {
    writeLevel("low.wav", 1000);
    writeLevel("high.wav", 4000);
    launch();
    const auto low = audio().playEffect("low.wav", true);
    audio().playEffect("high.wav", true);
    EXPECT_EQ(heard(), 5000);
    EXPECT_THAT(notes, ElementsAre("sound low.wav", "sound high.wav"));

    audio().setEffectsVolume(0.5);
    // Unloading does not silence a sound that is playing: half of 1000 + 4000 is still heard.
    audio().unloadEffect("high.wav");
    EXPECT_EQ(heard(), 2500);
    audio().pauseEffect(low);
    EXPECT_EQ(heard(), 2000);
    audio().pauseAllEffects();
    EXPECT_EQ(heard(), 0);
    // This also resumes the low sound, which was paused by itself: 500 + 2000.
    audio().resumeAllEffects();
    EXPECT_EQ(heard(), 2500);

    // The new sound takes over the stopped one's channel, but not its id.
    audio().stopEffect(low);
    audio().playEffect("high.wav", true);
    // Two high sounds at half volume give 4000; if the old id still reached the channel, only 2000
    // would be left.
    audio().stopEffect(low);
    EXPECT_EQ(heard(), 4000);
    audio().stopAllEffects();
    EXPECT_EQ(heard(), 0);
}

TEST_F(Sounds, MusicHasItsOwnVolumeAndSwitches) {
    writeLevel("music.wav", 2000);
    launch();
    // Silent effects must leave the music alone, which plays at half of 2000.
    audio().setEffectsVolume(0);
    audio().setMusicVolume(0.5);
    audio().playMusic("music.wav", true);
    EXPECT_EQ(heard(), 1000);
    audio().pauseMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    audio().resumeMusic();
    audio().stopAllEffects();
    EXPECT_TRUE(audio().isMusicPlaying());
    audio().stopMusic(true);
    EXPECT_EQ(heard(), 0);
}

TEST_F(Sounds, MissingAndBrokenFilesAreNamedOnce) {
    std::ofstream(folder / "broken.mp3") << "not a sound";
    launch();
    // The repeats, and the broken file tried again as music, must add no second problem.
    for (const char* file : {"missing.mp3", "broken.mp3", tune, "missing.mp3", "broken.mp3"})
        audio().playEffect(file);
    audio().playMusic("broken.mp3", false);
    reportProblems();
    EXPECT_THAT(problems, ElementsAre(HasSubstr("missing.mp3"), HasSubstr("broken.mp3")));
}

TEST_F(Sounds, EverySoundAndPictureOfTheGameDecodes) {
    launch();
    int sounds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Folders::usual().resources)) {
        if (entry.path().extension() == ".mp3") {
            audio().preloadEffect(entry.path().filename());
            ++sounds;
        } else if (entry.path().extension() == ".png") {
            EXPECT_TRUE(Image::readPng(entry.path())) << entry.path();
        }
    }
    reportProblems();
    EXPECT_THAT(problems, testing::IsEmpty());
    // The count keeps the test from passing when the folder holds no sounds.
    EXPECT_EQ(sounds, 111);
}

TEST_F(Sounds, WithoutASoundCardThereIsOneWarning) {
    launch({.sound = "none"});
    audio().stopEffect(audio().playEffect(tune));
    audio().playMusic(tune, true);
    reportProblems();
    EXPECT_FALSE(audio().willPlayMusic());
    EXPECT_THAT(problems, ElementsAre(HasSubstr("No sound card")));
}

TEST_F(Sounds, CacheForgetsTheSoundUsedLongestAgo) {
    for (const char* name : {"a.wav", "b.wav", "c.wav"})
        writeLevel(name, 1);
    launch();
    desktop->audio.wait();
    // Two sounds of some 40000 bytes fit and three do not. As a.wav is fetched again before c.wav,
    // b.wav is the one to go; the weak pointers watch this without keeping anything alive.
    SoundCache cache(100000);
    const std::weak_ptr first = cache.get(folder / "a.wav");
    const std::weak_ptr second = cache.get(folder / "b.wav");
    cache.get(folder / "a.wav");
    cache.get(folder / "c.wav");
    EXPECT_FALSE(first.expired());
    EXPECT_TRUE(second.expired());
}

} // namespace
} // namespace desktop
