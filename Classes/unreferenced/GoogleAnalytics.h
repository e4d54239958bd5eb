#pragma once

#include <string>

namespace pet {

// Each calls its method of the host's analytics class, and only logs one that the host lacks.
void setTrackUncaughtExceptionsJni(bool isEnabled);
void setDispatchIntervalJni(int interval);
void setTrackerWithTrackingIdJni(const std::string& trackingId);
void setCustomDimensionJni(int index, const std::string& value);
void sendScreenJni(const std::string& screenName);
void sendEventJni(const std::string& category, const std::string& action, const std::string& label,
                  int value);

/// No screen reports anything, and the desktop host would pass nothing on.
struct GoogleAnalytics {
    static void setTrackUncaughtExceptions(bool isEnabled) {
        setTrackUncaughtExceptionsJni(isEnabled);
    }
    static void setDispatchInterval(int interval) { setDispatchIntervalJni(interval); }
    static void setTrackerWithTrackingId(const std::string& trackingId) {
        setTrackerWithTrackingIdJni(trackingId);
    }
    static void setCustomDimension(int index, const std::string& value) {
        setCustomDimensionJni(index, value);
    }
    static void sendScreen(const std::string& screenName) { sendScreenJni(screenName); }
    static void sendEvent(const std::string& category, const std::string& action,
                          const std::string& label, int value) {
        sendEventJni(category, action, label, value);
    }
};

} // namespace pet
