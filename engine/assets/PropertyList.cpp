/*
 * Reads an XML property list into a tree of Property values that own their text, so the XML
 * document can go once it is parsed. Numbers stay text until they are asked for.
 */
#include "engine/assets/PropertyList.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <utility>

namespace engine {
namespace {

Property parse(const pugi::xml_node& element, std::string key) {
    Property property{.key = std::move(key), .text = element.child_value()};
    std::string nextKey;
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (std::string_view(child.name()) == "key")
            nextKey = child.child_value();
        else
            property.items.push_back(parse(child, std::exchange(nextKey, {})));
    }
    return property;
}

} // namespace

std::optional<Property> Property::read(const std::filesystem::path& file) {
    pugi::xml_document document;
    if (!document.load_file(file.c_str()))
        return std::nullopt;
    const pugi::xml_node root = document.child("plist").child("dict");
    if (!root)
        return std::nullopt;
    return parse(root, {});
}

const Property& Property::operator[](std::string_view wanted) const {
    // Shared and empty, so lookups can be chained through missing keys.
    static const Property absent;
    const auto found = std::ranges::find(items, wanted, &Property::key);
    return found == items.end() ? absent : *found;
}

float Property::number(float otherwise) const {
    float value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Takes a leading number, so "12px" is 12. Text that does not start with one, or gives an
    // infinity or NaN, yields `otherwise`.
    return result.ec == std::errc() && std::isfinite(value) ? value : otherwise;
}

} // namespace engine
