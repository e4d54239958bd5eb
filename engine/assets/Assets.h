#pragma once

#include "engine/assets/PropertyList.h"
#include "engine/platform/Graphics.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace engine {

struct ParticleStyle;

/// A texture and its size in points. A picture that could not be loaded has neither.
struct Picture {
    std::string file{};
    TexturePtr texture{};
    Size size{};
};

/// The game's files, found by name along the search paths.
class Assets {
public:
    explicit Assets(std::filesystem::path resources) : paths{std::move(resources)} {}

    const std::vector<std::filesystem::path>& searchPaths() const { return paths; }
    void setSearchPaths(std::vector<std::filesystem::path> folders) { paths = std::move(folders); }

    /// Reports a file that is in none of the search paths.
    std::optional<std::filesystem::path> find(const std::string& file);
    /// Logs that a file is missing or broken, once for each name.
    void reportUnusable(const std::string& file);

    Picture picture(const std::string& file);
    /// Reads the file anew. One that cannot be read is empty.
    Property propertyList(const std::string& file);
    std::shared_ptr<const ParticleStyle> particleStyle(const std::string& file);

    /// Nodes keep the textures that they show, so both are safe at any time.
    void dropUnusedPictures();
    void dropAllPictures() { textures.clear(); }

private:
    std::vector<std::filesystem::path> paths;
    std::map<std::string, TexturePtr> textures;
    std::map<std::string, std::shared_ptr<const ParticleStyle>> particleStyles;
    std::set<std::string> reported;
};

} // namespace engine
