#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using HostValue = std::variant<std::monostate, bool, int, std::string>;

struct HostCall {
    std::string role{};
    std::string method{};
    std::vector<HostValue> arguments{};

    bool operator==(const HostCall&) const = default;
};

/// The application around the engine, and the services that it offers.
class Host {
public:
    virtual ~Host() = default;

    /// The method's result, or nothing when the host has no such method.
    virtual std::optional<HostValue> call(const HostCall& call) = 0;
    virtual void showMessageBox(const std::string& title, const std::string& text) = 0;
    /// The device's language as two letters, such as "en".
    virtual std::string languageCode() const = 0;
};

} // namespace engine
