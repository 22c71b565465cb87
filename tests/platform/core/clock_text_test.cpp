// The stored time text "dd-MM-yyyy,HH.mm.ss" (older files: "dd-MM-yy,HH.mm.ss") and the driver's ISO form.
#include <gtest/gtest.h>

#include "platform/time/game_clock.h"
#include "platform/time/local_clock.h"

namespace tw {
namespace {

// Times are converted between the stored text and the ISO form, with ISO as the readable reference
// on both sides. The parser is also given two-digit years and malformed text, and the virtual
// clock is moved by real time, by Advance and by Set. The years in this first test reach beyond
// 1950 to 2049, so the formatter has to write all four digits: cut to two, 2050 would come back as
// 1950.
TEST(ClockTextTest, RoundTrips) {
    for (const char* iso :
         {"2026-12-22 21:44:07", "2000-01-01 00:00:00", "2049-12-31 23:59:59", "1950-01-01 00:00:00",
          "2024-02-29 12:30:45", "2050-01-01 00:00:00", "2099-12-31 23:59:59", "2123-07-08 09:10:11"}) {
        auto t = ParseIsoLocalTime(iso);
        ASSERT_TRUE(t) << iso;
        const std::string text = FormatClockText(*t);
        auto back = ParseClockText(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(FormatIsoLocalTime(*back), iso);
    }
    EXPECT_EQ(FormatClockText(*ParseIsoLocalTime("2026-03-04 05:06:07")), "04-03-2026,05.06.07");
    EXPECT_EQ(FormatClockText(*ParseIsoLocalTime("2071-03-04 05:06:07")), "04-03-2071,05.06.07");
}

TEST(ClockTextTest, TwoDigitYearsSplitAtFifty) {
    struct Case {
        const char* text;
        const char* iso;
    };
    // 00 to 49 mean 2000 to 2049, and 50 to 99 mean 1950 to 1999.
    for (auto c :
         {Case{"01-01-00,00.00.00", "2000-01-01 00:00:00"}, Case{"31-12-49,23.59.59", "2049-12-31 23:59:59"},
          Case{"01-01-50,00.00.00", "1950-01-01 00:00:00"}, Case{"15-06-99,10.20.30", "1999-06-15 10:20:30"}}) {
        auto t = ParseClockText(c.text);
        ASSERT_TRUE(t) << c.text;
        EXPECT_EQ(FormatIsoLocalTime(*t), c.iso);
    }
}

TEST(ClockTextTest, RejectsAnythingElse) {
    // Fields need their full width and exact separators, with nothing after the end, and the date
    // has to exist: 29 February is refused for 2025, which is not a leap year.
    for (const char* bad : {"", "garbage", "1-1-26,1.1.1", "32-01-26,00.00.00", "29-02-25,00.00.00",
                            "01-13-26,00.00.00", "01-01-26,24.00.00", "01-01-26,00.60.00", "01/01/26 00:00:00",
                            "01-01-26,00.00.00 ", "-1-01-26,00.00.00", "01-01-026,00.00.00", "01-01-2026,00.00.0",
                            "01-01-2026,00.00.000", "01-01-20x6,00.00.00", "29-02-2025,00.00.00"}) {
        EXPECT_FALSE(ParseClockText(bad)) << bad;
    }
}

TEST(VirtualClockTest, MovesWithRealTimeAndJumps) {
    GameClock clock;
    VirtualLocalClock local(clock, *ParseIsoLocalTime("2026-01-01 10:00:00"));
    // The local time is the start plus elapsed real time: 90 seconds after 10:00:00 is 10:01:30.
    clock.realtime = 90.0;
    EXPECT_EQ(FormatIsoLocalTime(local.Now()), "2026-01-01 10:01:30");
    local.Advance(std::chrono::hours(-2));
    EXPECT_EQ(FormatIsoLocalTime(local.Now()), "2026-01-01 08:01:30");
    local.Set(*ParseIsoLocalTime("2027-05-05 05:05:05"));
    EXPECT_EQ(FormatIsoLocalTime(local.Now()), "2027-05-05 05:05:05");
    // Set counts from the moment it was called, at 90 seconds, so only 10 more are added. Counting
    // from zero would give 05:06:45.
    clock.realtime = 100.0;
    EXPECT_EQ(FormatIsoLocalTime(local.Now()), "2027-05-05 05:05:15");
}

}  // namespace
}  // namespace tw
