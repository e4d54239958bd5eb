/*
 * Passes analytics calls to the host by method name, with the arguments packed in the order given.
 */
#include "Classes/unreferenced/GoogleAnalytics.h"

#include "Classes/shell/Globals.h"

namespace pet {
namespace {

constexpr auto logTag = "GoogleAnalyticsJni";

// Callers get no result: a failed call leaves only a log line. The method name is plain text that
// the compiler can't check, so a rename has to be made on the host's side too.
void tellHost(const char* method, std::vector<HostValue> arguments) {
    if (!host().call({"HostAnalytics", method, std::move(arguments)}))
        logInfo("%s: Failed to find static method of %s", logTag, method);
}

} // namespace

void setTrackUncaughtExceptionsJni(bool isEnabled) {
    tellHost("setTrackUncaughtExceptions", {isEnabled});
}

void setDispatchIntervalJni(int interval) {
    tellHost("setDispatchInterval", {interval});
}

void setTrackerWithTrackingIdJni(const std::string& trackingId) {
    tellHost("setTrackerWithTrackingId", {trackingId});
}

void setCustomDimensionJni(int index, const std::string& value) {
    tellHost("setCustomDimension", {index, value});
}

void sendScreenJni(const std::string& screenName) {
    // Logged before the call, so the line appears even if the host lacks the method.
    logInfo("%s: called", logTag);
    tellHost("sendScreen", {screenName});
}

void sendEventJni(const std::string& category, const std::string& action, const std::string& label,
                  int value) {
    tellHost("sendEvent", {category, action, label, value});
}

} // namespace pet
