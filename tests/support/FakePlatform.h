#pragma once

#include "engine/Engine.h"

#include <map>
#include <set>

namespace pet {

/// Draws nothing, but knows every picture's real size and lists what it is asked to draw.
class FakeGraphics : public engine::Graphics {
public:
    struct Drawn {
        /// The picture's file or the label's text.
        std::string name;
        engine::Quad quad;
    };
    struct Saved {
        std::filesystem::path file;
        engine::Size pixels;
        engine::PngAlpha alpha;
        std::vector<Drawn> content;
        /// The window points that the pixels stand for.
        engine::Size covered;
    };

    /// The latest frame, from the back to the front.
    std::vector<Drawn> drawn;
    std::vector<Saved> saved;
    bool canSave = true;

    engine::TexturePtr loadTexture(const std::filesystem::path& file) override;
    engine::Size measureText(const std::string& text, const engine::Font& font) override;
    engine::TexturePtr renderText(const std::string& text, const engine::Font& font,
                                  float pixelsPerPoint) override;
    float pixelsPerPoint() const override { return 1; }
    void drawFrame(engine::Size window, const Painter& paint) override;
    engine::TexturePtr capture(engine::Size window, engine::Size pixels,
                               const Painter& paint) override;
    bool savePng(const engine::Texture& captured, const std::filesystem::path& file,
                 engine::PngAlpha alpha) override;
    void drawQuad(const engine::Texture* texture, const engine::Quad& quad) override;
    void drawWithHoles(std::span<const engine::Circle> /*holes*/,
                       const engine::Transform& /*holesToWindow*/, const Painter& paint) override {
        paint();
    }
};

/// Records what is played. A sound goes on until it is stopped.
class FakeAudio : public engine::Audio {
public:
    struct Effect {
        engine::EffectId id;
        std::string file;
        bool loops;
        bool isPaused = false;
        bool isStopped = false;
        /// The effects volume was above 0 at some moment while it played.
        bool wasAudible = false;
    };
    struct Music {
        std::string file;
        bool loops = false;
        bool isPlaying = false;
        int rewinds = 0;
    };

    std::vector<Effect> effects;
    Music music;
    std::set<std::string> loaded;

    void pauseEffect(engine::EffectId id) override;
    void resumeEffect(engine::EffectId id) override;
    void stopEffect(engine::EffectId id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void preloadEffect(const std::string& file) override { loaded.insert(file); }
    void unloadEffect(const std::string& file) override { loaded.erase(file); }
    float effectsVolume() const override { return effectsLevel; }
    void setEffectsVolume(float volume) override;

    void preloadMusic(const std::string& file) override { loaded.insert(file); }
    void playMusic(const std::string& file, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override { music.isPlaying = false; }
    void resumeMusic() override { music.isPlaying = true; }
    void rewindMusic() override { ++music.rewinds; }
    bool willPlayMusic() const override { return true; }
    bool isMusicPlaying() const override { return music.isPlaying; }
    float musicVolume() const override { return musicLevel; }
    void setMusicVolume(float volume) override { musicLevel = volume; }

private:
    void startEffect(engine::EffectId id, const std::string& file, bool loop) override;
    /// Of one effect, or of all.
    void set(bool Effect::*state, bool value, std::optional<engine::EffectId> id = {});

    float effectsLevel = 1;
    float musicLevel = 1;
};

/// Keeps apart what was flushed, as only that survives a restart.
class FakeStore : public engine::Store {
public:
    std::map<std::string, Value> values;
    std::map<std::string, Value> flushed;

    Value read(const std::string& key) const override;
    void write(const std::string& key, Value value) override { values[key] = std::move(value); }
    void flush() override { flushed = values; }
};

class FakeHost : public engine::Host {
public:
    std::vector<engine::HostCall> calls;
    std::vector<std::string> messageBoxes;
    /// By method name. Any other method exists and returns nothing.
    std::map<std::string, std::optional<engine::HostValue>> answers;
    std::string language = "en";

    std::optional<engine::HostValue> call(const engine::HostCall& call) override;
    void showMessageBox(const std::string& /*title*/, const std::string& text) override {
        messageBoxes.push_back(text);
    }
    std::string languageCode() const override { return language; }
};

} // namespace pet
