#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

/// Values that outlive the run. One that is absent or of another type reads as 0 or false.
class Store {
public:
    /// Booleans are the integers 0 and 1; the empty state is an absent value.
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

    virtual ~Store() = default;

    /// A stored number too large for an int reads as the nearest int.
    int integer(const std::string& key) const;
    bool boolean(const std::string& key) const { return integer(key) != 0; }
    float real(const std::string& key) const;

    void setInteger(const std::string& key, int value) { write(key, std::int64_t{value}); }
    void setBoolean(const std::string& key, bool value) { setInteger(key, value ? 1 : 0); }
    void setReal(const std::string& key, float value) { write(key, double{value}); }

    virtual Value read(const std::string& key) const = 0;
    virtual void write(const std::string& key, Value value) = 0;
    /// Once this returns, everything written so far survives the process.
    virtual void flush() = 0;
};

} // namespace engine
