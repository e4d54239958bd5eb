/*
 * Converts an instant between seconds and calendar fields and keeps the four views of a date in
 * step. The sync functions form a chain: each works out time.seconds, then syncFromLocalTime
 * rebuilds the rest. The zone offset sits in globals, so all dates share it.
 */
#include "Classes/care_room/DateStamp.h"

namespace pet {
namespace {

constexpr int microsecondsPerSecond = 1'000'000;

std::tm calendarOf(std::time_t seconds) {
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields;
}

TimeValue timeValueOf(WallTime instant) {
    const auto sinceEpoch = instant.time_since_epoch();
    // Floor rather than truncation keeps the microseconds from going negative before 1970: a
    // quarter of a second before the epoch becomes -1 seconds and 750000 microseconds.
    const auto whole = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    return {whole.count(), static_cast<int>((sinceEpoch - whole) / std::chrono::microseconds(1))};
}

} // namespace

DateStamp DateStamp::createWithTimevalWithLocaltime(TimeValue instant) {
    DateStamp date;
    date.setTimevalWithLocaltime(instant);
    return date;
}

DateStamp DateStamp::createWithTimevalWithLocaltime(WallTime instant) {
    return createWithTimevalWithLocaltime(timeValueOf(instant));
}

void DateStamp::setTimevalWithLocaltime(TimeValue instant) {
    time = instant;
    syncFromLocalTime();
}

void DateStamp::setTimevalWithLocaltime(WallTime instant) {
    setTimevalWithLocaltime(timeValueOf(instant));
}

void DateStamp::syncFromLocalTime() {
    localDate = calendarOf(time.seconds);
    // With an offset of 3600, 10000 local seconds give 6400 here, and calendarOf then reads one
    // hour earlier.
    utcTime.seconds = time.seconds - sharedTimezoneOffset();
    utcDate = calendarOf(utcTime.seconds);
}

void DateStamp::syncFromLocalDate() {
    // mktime also normalises the fields it is given, so 32 January becomes 1 February before the
    // other views are rebuilt.
    time.seconds = std::mktime(&localDate);
    syncFromLocalTime();
}

void DateStamp::syncFromUTCTime() {
    time.seconds = utcTime.seconds + sharedTimezoneOffset();
    syncFromLocalTime();
}

void DateStamp::syncFromUTCDate() {
    // mktime reads the UTC fields as local ones, which yields the shifted count that utcTime
    // holds. syncFromUTCTime then adds the offset back.
    utcTime.seconds = std::mktime(&utcDate);
    syncFromUTCTime();
}

double DateStamp::getTime() const {
    return static_cast<double>(time.seconds) +
           static_cast<double>(time.microseconds) / microsecondsPerSecond;
}

double DateStamp::setTime(double seconds) {
    // The cast drops the fraction towards zero: 12.9 becomes 12.
    time.seconds = static_cast<std::int64_t>(seconds);
    syncFromLocalTime();
    return static_cast<double>(time.seconds);
}

int DateStamp::sharedTimezoneOffset() {
    if (!globals.timezoneOffset)
        globals.timezoneOffset = calendarOf(timeValueOf(wallTime()).seconds).tm_gmtoff;
    return *globals.timezoneOffset;
}

double DateStamp::setTimezoneOffset(int offset) {
    globals.timezoneOffset = offset;
    // Starts from utcTime, the view that must survive: 6400 with a new offset of 7200 gives 13600
    // local seconds.
    syncFromUTCTime();
    return static_cast<double>(time.seconds);
}

std::string DateStamp::description() const {
    return format("%d %d %d %d %d %d %d", getYear(), getMonth(), getDay(), getHours(), getMinutes(),
                  getSeconds(), getMicroseconds());
}

} // namespace pet
