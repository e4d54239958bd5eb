/*
 * Fakes graphics, audio, storage and the host in memory, so that a test can read back what the
 * game asked for. Draw calls append to one list, which a new frame clears and a capture borrows
 * for its own painter. Textures made here are `FakeTexture` objects, and drawing and saving cast
 * back to that type to get their names and contents. Audio calls only edit records, so a stopped
 * effect stays listed and nothing ends with time.
 */
#include "tests/support/FakePlatform.h"

#include <fstream>
#include <utility>

using namespace engine;

namespace pet {
namespace {

struct FakeTexture : Texture {
    FakeTexture(std::string name, Size pixels) : name(std::move(name)), pixels(pixels) {}
    Size pixelSize() const override { return pixels; }

    std::string name;
    Size pixels;
    std::vector<FakeGraphics::Drawn> content;
    Size covered;
};

} // namespace

TexturePtr FakeGraphics::loadTexture(const std::filesystem::path& file) {
    // The zero fill matters for a missing or short file: the bytes that were not read stay 0, so
    // the signature test fails instead of reading garbage.
    std::string header(24, '\0');
    std::ifstream(file, std::ios::binary).read(header.data(), std::ssize(header));
    if (header.substr(1, 3) != "PNG")
        return nullptr;
    const auto byteAt = [&](int i) { return static_cast<unsigned char>(header[i]); };
    // PNG stores width and height as four big-endian bytes from offsets 16 and 20. Only the low
    // two of each are read: bytes 4 and 0 at offset 18 give 4 * 256 + 0 = 1024.
    const auto numberAt = [&](int i) {
        return static_cast<float>(byteAt(i) * 256 + byteAt(i + 1));
    };
    // The folders are dropped, so tests can name a picture just "face.png".
    return std::make_shared<FakeTexture>(file.filename(), Size{numberAt(18), numberAt(22)});
}

Size FakeGraphics::measureText(const std::string& text, const Font& font) {
    // Each byte is half the font size wide: ten bytes at size 20 measure 100 by 20. A character of
    // several bytes counts several times.
    return {static_cast<float>(text.size()) * font.size / 2, font.size};
}

TexturePtr FakeGraphics::renderText(const std::string& text, const Font& font,
                                    float /*pixelsPerPoint*/) {
    return std::make_shared<FakeTexture>(text, measureText(text, font));
}

void FakeGraphics::drawFrame(Size /*window*/, const Painter& paint) {
    drawn.clear();
    paint();
}

TexturePtr FakeGraphics::capture(Size window, Size pixels, const Painter& paint) {
    auto texture = std::make_shared<FakeTexture>("capture", pixels);
    texture->covered = window;
    // Sets the current frame's list aside, so that the painter's quads land in an empty one. The
    // list is put back below, and a capture leaves `drawn` as it was.
    auto frame = std::exchange(drawn, {});
    paint();
    texture->content = std::exchange(drawn, std::move(frame));
    return texture;
}

bool FakeGraphics::savePng(const Texture& captured, const std::filesystem::path& file,
                           PngAlpha alpha) {
    // Holds only for textures that this class made, as nothing checks the type.
    const auto& texture = static_cast<const FakeTexture&>(captured);
    if (canSave)
        saved.push_back({file, texture.pixels, alpha, texture.content, texture.covered});
    return canSave;
}

void FakeGraphics::drawQuad(const Texture* texture, const Quad& quad) {
    drawn.push_back({texture ? static_cast<const FakeTexture*>(texture)->name : "", quad});
}

void FakeAudio::startEffect(EffectId id, const std::string& file, bool loop) {
    // The result is dropped. The lookup is made so that a missing file gets logged as a problem.
    assets().find(file);
    effects.push_back({.id = id, .file = file, .loops = loop, .wasAudible = effectsLevel > 0});
}

// `state` picks the flag to change. Without an id every recorded effect matches, stopped ones too;
// an unknown id changes nothing.
void FakeAudio::set(bool Effect::*state, bool value, std::optional<EffectId> id) {
    for (Effect& effect : effects) {
        if (!id || effect.id == id)
            effect.*state = value;
    }
}

void FakeAudio::pauseEffect(EffectId id) {
    set(&Effect::isPaused, true, id);
}

void FakeAudio::resumeEffect(EffectId id) {
    set(&Effect::isPaused, false, id);
}

void FakeAudio::stopEffect(EffectId id) {
    set(&Effect::isStopped, true, id);
}

void FakeAudio::pauseAllEffects() {
    set(&Effect::isPaused, true);
}

void FakeAudio::resumeAllEffects() {
    set(&Effect::isPaused, false);
}

void FakeAudio::stopAllEffects() {
    set(&Effect::isStopped, true);
}

void FakeAudio::setEffectsVolume(float volume) {
    // The exchange stores the new volume in any case. Only a rise from silence goes on: 0 to 0.5
    // does, while 0.5 to 1 and 1 to 0 return here.
    if (std::exchange(effectsLevel, volume) > 0 || volume <= 0)
        return;
    for (Effect& effect : effects)
        effect.wasAudible |= !effect.isStopped;
}

void FakeAudio::playMusic(const std::string& file, bool loop) {
    assets().find(file);
    loaded.insert(file);
    // Replaces the whole record, so the count of rewinds starts at 0 again.
    music = {.file = file, .loops = loop, .isPlaying = true};
}

void FakeAudio::stopMusic(bool releaseData) {
    music.isPlaying = false;
    if (releaseData)
        loaded.erase(music.file);
}

Store::Value FakeStore::read(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? Value{} : found->second;
}

std::optional<HostValue> FakeHost::call(const HostCall& call) {
    calls.push_back(call);
    const auto answer = answers.find(call.method);
    // An unlisted method gives a default value. A listed one may hold an empty optional, which is
    // how a test makes a call give no value at all.
    return answer == answers.end() ? HostValue{} : answer->second;
}

} // namespace pet
