#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <list>
#include <memory>

namespace desktop {

using Sound = std::shared_ptr<Mix_Chunk>;

/// The decoded sounds that were used last, up to a number of bytes. The mixer must be open.
class SoundCache {
public:
    explicit SoundCache(std::size_t bytes) : budget(bytes) {}

    /// Null for a file that cannot be decoded.
    Sound get(const std::filesystem::path& file);
    /// Returns what was held, if anything.
    Sound remove(const std::filesystem::path& file);

private:
    struct Entry {
        std::filesystem::path file;
        Sound sound;
    };

    std::size_t budget;
    std::size_t used = 0;
    std::list<Entry> latestFirst;
};

} // namespace desktop
