#pragma once

#include "Classes/shell/Globals.h"

#include <ctime>

namespace pet {

struct TimeValue {
    std::int64_t seconds = 0;
    int microseconds = 0;
};

/// One instant, as a count of seconds and as calendar fields, both local and in UTC. Whoever
/// changes one of the four calls its `syncFrom` function.
struct DateStamp {
    static DateStamp create() { return {}; }
    static DateStamp createWithCurrentTime() { return createWithTimevalWithLocaltime(wallTime()); }
    static DateStamp createWithTimevalWithLocaltime(TimeValue instant);
    static DateStamp createWithTimevalWithLocaltime(WallTime instant);

    void initWithCurrentTime() { setTimevalWithLocaltime(wallTime()); }
    void setTimevalWithLocaltime(TimeValue instant);
    void setTimevalWithLocaltime(WallTime instant);

    void syncFromLocalTime();
    void syncFromLocalDate();
    void syncFromUTCTime();
    void syncFromUTCDate();

    double getTime() const;
    /// Sets and returns the whole seconds; the microseconds stay.
    double setTime(double seconds);

    /// Seconds east of UTC: the device's when first needed, and kept for the whole run.
    static int sharedTimezoneOffset();
    static int getTimezoneOffset() { return sharedTimezoneOffset(); }
    /// Holds for every later date too. Keeps the UTC time and returns the new local seconds.
    double setTimezoneOffset(int offset);

    int getMicroseconds() const { return time.microseconds; }
    int getSeconds() const { return localDate.tm_sec; }
    int getMinutes() const { return localDate.tm_min; }
    int getHours() const { return localDate.tm_hour; }
    int getDay() const { return localDate.tm_mday; }
    /// 0 is Sunday.
    int getWeek() const { return localDate.tm_wday; }
    /// 0 is January.
    int getMonth() const { return localDate.tm_mon; }
    int getYear() const { return localDate.tm_year + 1900; }
    std::string description() const;

    TimeValue time{};
    /// Shifted back by the zone's offset, so that its local conversion reads as UTC.
    TimeValue utcTime{};
    std::tm localDate{};
    std::tm utcDate{};
};

} // namespace pet
