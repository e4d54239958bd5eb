/*
 * Writes one value at a time to the store and flushes straight after it.
 */
#include "Classes/shell/StoredKeys.h"

#include <algorithm>
#include <climits>

namespace pet {

void saveInteger(const std::string& key, int value) {
    store().setInteger(key, value);
    store().flush();
}

void saveBoolean(const std::string& key, bool value) {
    store().setBoolean(key, value);
    store().flush();
}

void saveReal(const std::string& key, float value) {
    store().setReal(key, value);
    store().flush();
}

void addToSaved(const std::string& key, int amount) {
    // Adds in 64 bits, since INT_MAX + 1 would overflow an int; here it is clamped back to
    // 2147483647.
    const std::int64_t sum = std::int64_t{store().integer(key)} + amount;
    saveInteger(key, static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX)));
}

} // namespace pet
