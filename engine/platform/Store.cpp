/*
 * Reads typed numbers from a store's variant values, falling back to 0.
 */
#include "engine/platform/Store.h"

#include <algorithm>
#include <climits>

namespace engine {

int Store::integer(const std::string& key) const {
    const Value value = read(key);
    const auto* number = std::get_if<std::int64_t>(&value);
    return number ? static_cast<int>(std::clamp<std::int64_t>(*number, INT_MIN, INT_MAX)) : 0;
}

float Store::real(const std::string& key) const {
    const Value value = read(key);
    // No conversion between kinds takes place: a number written with setInteger reads as 0 here.
    const auto* number = std::get_if<double>(&value);
    return number ? static_cast<float>(*number) : 0;
}

} // namespace engine
