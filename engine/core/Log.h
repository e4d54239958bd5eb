#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class Severity { Info, Problem };
using LogSink = std::function<void(Severity, std::string_view line)>;

/// Redirects the log. Without a sink, problems go to standard error and the rest nowhere.
void setLogSink(LogSink sink);

[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logInfo(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logProblem(const char* pattern, ...);

/// The assertion log: reports a condition that does not hold and goes on. Returns the condition.
bool logUnless(bool condition, const std::string& message, const char* file = __builtin_FILE(),
               const char* function = __builtin_FUNCTION(), int line = __builtin_LINE());

} // namespace engine
