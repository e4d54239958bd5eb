/*
 * Finds files along the search paths and turns them into pictures, property lists and particle
 * styles. Textures and styles are cached by file name, while property lists are read on each call.
 * A file that fails is logged once, and the caller gets an empty result instead of an error.
 */
#include "engine/assets/Assets.h"

#include "engine/Engine.h"
#include "engine/assets/ParticleStyle.h"

namespace engine {
namespace {

// A picture that fills the screen holds one pixel for each point, any other two. No other is
// between 512 and 520 points wide, so the width in pixels tells them apart.
float pixelsPerPoint(Size pixels) {
    constexpr float screenWidth = 1024;
    constexpr float widestOverhang = 16;
    const bool fillsScreen =
        pixels.width >= screenWidth && pixels.width <= screenWidth + widestOverhang;
    return fillsScreen ? 1 : 2;
}

} // namespace

std::optional<std::filesystem::path> Assets::find(const std::string& file) {
    for (const auto& folder : paths) {
        // Passing an error code keeps an unreadable folder from throwing; the search goes on. The
        // first folder with the file wins.
        std::error_code unreadable;
        if (auto path = folder / file; std::filesystem::is_regular_file(path, unreadable))
            return path;
    }
    reportUnusable(file);
    return std::nullopt;
}

void Assets::reportUnusable(const std::string& file) {
    if (reported.insert(file).second)
        logProblem("missing or broken file: %s", file.c_str());
}

Picture Assets::picture(const std::string& file) {
    // A failed load stays in the map as a null texture, so the disk is not searched again on each
    // call.
    const auto [entry, isNew] = textures.try_emplace(file);
    TexturePtr& texture = entry->second;
    if (isNew) {
        if (const auto path = find(file))
            texture = graphics().loadTexture(*path);
    }
    if (!texture) {
        reportUnusable(file);
        return {.file = file};
    }
    const Size pixels = texture->pixelSize();
    const float density = pixelsPerPoint(pixels);
    return {file, texture, {pixels.width / density, pixels.height / density}};
}

Property Assets::propertyList(const std::string& file) {
    if (const auto path = find(file)) {
        if (auto root = Property::read(*path))
            return std::move(*root);
    }
    reportUnusable(file);
    return {};
}

std::shared_ptr<const ParticleStyle> Assets::particleStyle(const std::string& file) {
    // A style made from a missing or broken file is kept too, with its default values.
    auto& style = particleStyles[file];
    if (!style)
        style = std::make_shared<ParticleStyle>(propertyList(file));
    return style;
}

void Assets::dropUnusedPictures() {
    // A count of 1 is the map's own hold. Failed loads count 0 and go as well, so they are tried
    // again when next asked for.
    std::erase_if(textures, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

} // namespace engine
