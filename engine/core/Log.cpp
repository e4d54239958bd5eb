/*
 * Formats messages in the manner of printf and hands them to one sink shared by the whole program.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

LogSink currentSink;

[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, va_list arguments) {
    // Measuring uses up an argument list, so it works on a copy and leaves the original for the
    // writing below.
    va_list again;
    va_copy(again, arguments);
    // A failed measurement is negative and becomes an empty text.
    std::string text(std::max(std::vsnprintf(nullptr, 0, pattern, again), 0), '\0');
    va_end(again);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

void write(Severity severity, const std::string& line) {
    // A sink receives both severities. Without one, problems go to stderr and information is
    // dropped. Setting an empty sink brings this back.
    if (currentSink)
        currentSink(severity, line);
    else if (severity == Severity::Problem)
        std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace

void setLogSink(LogSink sink) {
    currentSink = std::move(sink);
}

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

void logInfo(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    write(Severity::Info, formatList(pattern, arguments));
    va_end(arguments);
}

void logProblem(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    write(Severity::Problem, formatList(pattern, arguments));
    va_end(arguments);
}

// Logs and carries on; the condition is returned so that the caller can branch on it.
bool logUnless(bool condition, const std::string& message, const char* file, const char* function,
               int line) {
    if (!condition) {
        // The message goes in as an argument, so a percent sign in it is not read as a pattern.
        logProblem("Assert failed: %s", message.c_str());
        logProblem("%s function:%s line:%d", file, function, line);
    }
    return condition;
}

} // namespace engine
