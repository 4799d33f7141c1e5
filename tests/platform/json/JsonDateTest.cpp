/*
 * Writes a date and a time span to JSON, compares the exact text, and reads it back to compare the
 * values. Text that is not a valid date or span must throw JsonSerializationException.
 */
#include "platform/json/JsonSerializer.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"

#include <gtest/gtest.h>

namespace json_test {

using namespace platform::json;
using platform::runtime::DateTime;
using platform::runtime::DateTimeKind;
using platform::runtime::TimeSpan;

// The visiting order in JsonMembers matches the key order in the expected text.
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
    // The 1234567 added ticks of 100 ns appear as seven fraction digits, which are written even
    // when zero. "Z" marks UTC, and an unspecified kind has no suffix.
    const Case cases[] = {
        {DateTime(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc).AddTicks(1234567),
         R"({"at":"2024-03-05T14:07:09.1234567Z","span":"1.02:03:04"})"},
        {DateTime(2024, 3, 5, DateTimeKind::Unspecified), R"({"at":"2024-03-05T00:00:00.0000000","span":"1.02:03:04"})"},
    };
    for (const Case& c : cases) {
        Dated d{c.at, TimeSpan(1, 2, 3, 4)};
        std::string text = JsonSerializer().Serialize(d);
        EXPECT_EQ(text, c.text);
        Dated back = JsonSerializer().Deserialize<Dated>(text);
        EXPECT_EQ(back.at.Ticks(), c.at.Ticks()) << text;
        // The kind needs its own check because equal ticks say nothing about it.
        EXPECT_EQ(back.at.Kind(), c.at.Kind()) << text;
        EXPECT_EQ(back.span, d.span);
    }
    EXPECT_THROW(JsonSerializer().Deserialize<Dated>(R"({"at":"yesterday"})"), JsonSerializationException);
    EXPECT_THROW(JsonSerializer().Deserialize<Dated>(R"({"span":"25:99"})"), JsonSerializationException);
}

} // namespace json_test
