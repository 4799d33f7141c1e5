/*
 * Checks that dates and time spans come back from JSON text with the same ticks and the same kind.
 * Dated names its two members once in JsonMembers, and writing and reading both go through that
 * list. The first test compares the exact text and rejects values that are not dates or spans. The
 * second replaces the clock that DateTime reads through a static setter, because local values
 * depend on its offset, and it must put the old state back before other tests run.
 */
#include "base/json/JsonSerializer.h"
#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"

#include <gtest/gtest.h>

#include <memory>

namespace json_test {

using namespace base::json;
using base::runtime::DateTime;
using base::runtime::DateTimeKind;
using base::runtime::TimeSpan;

struct Dated {
    DateTime at;
    TimeSpan span;
    template <class V>
    void JsonMembers(V& v) {
        v("at", at);
        v("span", span);
    }
};

TEST(JsonDates, DateTimesKeepTheirKindAndTimeSpansUseTheConstantText) {
    struct Case {
        DateTime at;
        const char* text;
    };
    // 1234567 ticks of 100 nanoseconds make the fraction .1234567. The UTC value ends in Z, while
    // the unspecified one carries no zone mark, and that difference is what lets the kind be read
    // back.
    const Case cases[] = {
        {DateTime(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc).AddTicks(1234567),
         R"({"at":"2024-03-05T14:07:09.1234567Z","span":"1.02:03:04"})"},
        {DateTime(2024, 3, 5, DateTimeKind::Unspecified),
         R"({"at":"2024-03-05T00:00:00.0000000","span":"1.02:03:04"})"},
    };
    for (const Case& c : cases) {
        // Days, hours, minutes and seconds: 1, 2, 3 and 4 become 1.02:03:04.
        Dated d{c.at, TimeSpan(1, 2, 3, 4)};
        std::string text = JsonSerializer().Serialize(d);
        EXPECT_EQ(text, c.text);
        Dated back = JsonSerializer().Deserialize<Dated>(text);
        // Ticks and kind are compared apart because equality of DateTime ignores the kind.
        EXPECT_EQ(back.at.Ticks(), c.at.Ticks()) << text;
        EXPECT_EQ(back.at.Kind(), c.at.Kind()) << text;
        EXPECT_EQ(back.span, d.span);
    }
    EXPECT_THROW(JsonSerializer().Deserialize<Dated>(R"({"at":"yesterday"})"), JsonSerializationException);
    EXPECT_THROW(JsonSerializer().Deserialize<Dated>(R"({"span":"25:99"})"), JsonSerializationException);
}

// Dates at either end of the calendar (a "never" of MinValue, a "forever" of MaxValue) must read back
// in any zone: on the way through local time they would leave the range.
TEST(JsonDates, DatesAtTheEndsOfTheRangeReadBackInEveryZone) {
    // A destructor does the reset because a failing ASSERT returns from the test at once, and a
    // reset at the end would then be passed over.
    struct ClockGuard {
        ~ClockGuard() { DateTime::SetClock(nullptr); }
    } guard;
    auto clock = std::make_shared<base::runtime::ManualClock>();
    DateTime::SetClock(clock);
    for (int hours : {-5, 0, 3}) {
        clock->SetLocalOffset(TimeSpan(hours, 0, 0));
        for (DateTime at : {DateTime(0, DateTimeKind::Utc), DateTime(DateTime::MaxTicks, DateTimeKind::Utc),
                            DateTime(0, DateTimeKind::Local), DateTime(DateTime::MaxTicks, DateTimeKind::Local)}) {
            const std::string text = JsonSerializer().Serialize(Dated{at, TimeSpan()});
            Dated back;
            ASSERT_NO_THROW(back = JsonSerializer().Deserialize<Dated>(text)) << text << " at UTC" << hours;
            EXPECT_EQ(back.at.Ticks(), at.Ticks()) << text << " at UTC" << hours;
            EXPECT_EQ(back.at.Kind(), at.Kind()) << text;
        }
    }
    // A UTC text is that instant whatever this device's zone; an offset text is clamped into the range.
    clock->SetLocalOffset(TimeSpan(-5, 0, 0));
    // At UTC-5 this instant would be 21:00 on the day before the calendar starts, so it reads back
    // only because a Z text is kept in UTC.
    Dated early = JsonSerializer().Deserialize<Dated>(R"({"at":"0001-01-01T02:00:00.0000000Z"})");
    EXPECT_EQ(early.at.Ticks(), 2 * TimeSpan::TicksPerHour);
    EXPECT_EQ(early.at.Kind(), DateTimeKind::Utc);
    // An offset text becomes local time: 01:00 less five hours is four hours before the first
    // tick, so the result stops at tick 0.
    Dated clamped = JsonSerializer().Deserialize<Dated>(R"({"at":"0001-01-01T01:00:00.0000000+00:00"})");
    EXPECT_EQ(clamped.at.Ticks(), 0);
    EXPECT_EQ(clamped.at.Kind(), DateTimeKind::Local);
}

} // namespace json_test
