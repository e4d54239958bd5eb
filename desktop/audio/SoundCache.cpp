#include "desktop/audio/SoundCache.h"

#include "desktop/Handle.h"

#include <algorithm>

namespace desktop {

Sound SoundCache::get(const std::filesystem::path& file) {
    Sound sound = remove(file);
    if (!sound)
        sound = Handle<Mix_Chunk, Mix_FreeChunk>{Mix_LoadWAV(file.c_str())};
    if (!sound || sound->alen == 0)
        return nullptr;
    used += sound->alen;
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
