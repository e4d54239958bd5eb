/*
 * Keeps decoded sounds in a list, latest first, with their total size in `used`. get() takes a
 * sound out through remove(), or decodes it, and puts it back at the front, which is what keeps
 * the order.
 */
#include "desktop/audio/SoundCache.h"

#include "desktop/Handle.h"

#include <algorithm>

namespace desktop {
namespace {

Sound decode(const std::filesystem::path& file) {
    // Closed by us, because the mixer leaves a file of an unknown format open.
    const Handle<SDL_RWops, SDL_RWclose> stream{SDL_RWFromFile(file.c_str(), "rb")};
    return Handle<Mix_Chunk, Mix_FreeChunk>{Mix_LoadWAV_RW(stream.get(), SDL_FALSE)};
}

} // namespace

Sound SoundCache::get(const std::filesystem::path& file) {
    Sound sound = remove(file);
    if (!sound)
        sound = decode(file);
    if (!sound || sound->alen == 0)
        return nullptr;
    used += sound->alen;
    // Room is made before the new sound goes in, so it stays even if it alone exceeds the budget.
    // With a budget of 10, holding 3 and an older 6, a new 4 makes 13; dropping the 6 leaves 7.
    for (; used > budget && !latestFirst.empty(); latestFirst.pop_back())
        used -= latestFirst.back().sound->alen;
    latestFirst.push_front({file, sound});
    return sound;
}

Sound SoundCache::remove(const std::filesystem::path& file) {
    const auto found = std::find_if(latestFirst.begin(), latestFirst.end(),
                                    [&](const Entry& entry) { return entry.file == file; });
    if (found == latestFirst.end())
        return nullptr;
    Sound sound = std::move(found->sound);
    latestFirst.erase(found);
    used -= sound->alen;
    return sound;
}

} // namespace desktop
