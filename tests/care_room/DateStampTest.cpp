/*
 * Checks that local time, UTC and microseconds of a date stamp agree after reading the clock and
 * after a change to one of them. The fixture pins the time zone and later puts back the one it
 * found.
 */
#include "Classes/care_room/DateStamp.h"

#include "tests/support/GameTest.h"

namespace pet {
namespace {

/// In a zone two hours east of UTC.
class Dates : public GameTest {
public:
    Dates() {
        if (const char* zone = std::getenv("TZ"))
            ownZone = zone;
        setenv("TZ", "EET-2", 1);
        tzset();
    }
    ~Dates() override {
        ownZone ? setenv("TZ", ownZone->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> ownZone;
};

TEST_F(Dates, TheClockIsReadInLocalTimeAndUtcAlsoAfter2038) {
    setClock(2040, 12, 31, 23, 59);
    clock += std::chrono::microseconds(58'000'005);
    const DateStamp date = DateStamp::createWithCurrentTime();
    EXPECT_EQ(date.description(), "2040 11 31 23 59 58 5");
    EXPECT_EQ(date.getWeek(), 1);
    EXPECT_EQ(date.utcDate.tm_hour, 21);
    EXPECT_DOUBLE_EQ(date.getTime(), 2'240'603'998.000005);
    EXPECT_EQ(DateStamp::create().description(), "1900 0 0 0 0 0 0");
}

TEST_F(Dates, AChangeToAnyFormCarriesOverToTheOthers) {
    DateStamp date = DateStamp::createWithTimevalWithLocaltime(TimeValue{0, 7});
    EXPECT_EQ(date.setTime(60.9), 60);
    date.localDate.tm_mday += 31;
    date.syncFromLocalDate();
    // The 32nd of January becomes the 1st of February, 00:01 in UTC. Three hours more make 03:01,
    // which is 05:01 local, and months count from 0, so February reads as 1.
    date.utcDate.tm_hour += 3;
    date.syncFromUTCDate();
    EXPECT_EQ(date.description(), "1970 1 1 5 1 0 7");

    date.setTimezoneOffset(3600);
    EXPECT_EQ(date.getHours(), 4);
    EXPECT_EQ(DateStamp::sharedTimezoneOffset(), 3600);
}

} // namespace
} // namespace pet
