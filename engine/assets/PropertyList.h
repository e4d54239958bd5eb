#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One value of an XML property list: a text or number, an array or a dictionary.
struct Property {
    /// Its key, when it stands in a dictionary.
    std::string key{};
    std::string text{};
    std::vector<Property> items{};

    /// The file's root dictionary, or nothing when it has none.
    static std::optional<Property> read(const std::filesystem::path& file);

    /// An empty property when the dictionary lacks the key.
    const Property& operator[](std::string_view wanted) const;
    bool empty() const { return text.empty() && items.empty(); }
    float number(float otherwise = 0) const;
};

} // namespace engine
