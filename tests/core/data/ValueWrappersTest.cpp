/*
 * Checks wrappers that keep a date, a time span or a type as text, so that a serializer can store
 * them. Each value is tested along two paths: through the JSON serializer, and through the engine
 * callbacks, where the text field is written before saving and parsed after loading. A visitor
 * passed to Fields finds that text field, which lets a test read it or plant bad text. Text that
 * can't be parsed must not throw but give the minimum date, a zero span or no type.
 */
#include "core/data/UDateTime.h"
#include "core/data/UTimeSpan.h"
#include "core/data/UType.h"

#include "base/json/JsonSerializer.h"
#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TypeCatalogue.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

using base::runtime::DateTime;
using base::runtime::DateTimeKind;
using base::runtime::TimeSpan;
using quarnis::Vanto::DataStructures::UDateTime;
using quarnis::Vanto::DataStructures::UTimeSpan;
using quarnis::Vanto::DataStructures::UType;

namespace wrappers_test {
struct Referenced {};
// An enumeration, used to show that UType refuses what is not a class.
enum class NotAClass { A };
} // namespace wrappers_test
PLATFORM_REGISTER_TYPE(wrappers_test::Referenced, "Tests.Wrappers.Referenced", "Tests");

namespace QUARNIS_FILE_SCOPE {

// Drives the engine's two callbacks around a stored text field, as the asset loader does.
template <class T>
struct TextField {
    // Points into the visited object, so it is valid only while that object lives. It stays null
    // if no string field is visited, and with several the last one wins.
    std::string* text = nullptr;
    void operator()(std::string_view, std::string& field) { text = &field; }
    // Takes fields of other types and ignores them. For a std::string the plain overload above is
    // the better match.
    template <class U>
    void operator()(std::string_view, U&) {}
};
template <class T>
std::string* StoredText(T& value) {
    TextField<T> visitor;
    value.Fields(visitor);
    return visitor.text;
}

class ValueWrappers : public ::testing::Test {
protected:
    ValueWrappers() {
        // Local time is fixed at one hour ahead of UTC, so the expected texts don't depend on the
        // time zone of the machine running the tests.
        DateTime::SetClock(std::make_shared<base::runtime::ManualClock>(
            DateTime(2024, 3, 5, 12, 0, 0, DateTimeKind::Utc), TimeSpan(1, 0, 0)));
    }
    // The clock is static state of DateTime and would otherwise carry over into later tests.
    ~ValueWrappers() override { DateTime::ResetClock(); }
    base::json::JsonSerializer serializer;
};

TEST_F(ValueWrappers, UtcDateTimeComesBackAsTheSameInstantInLocalTime) {
    const DateTime utc(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc);
    UDateTime value = utc;
    const std::string text = serializer.Serialize(value);
    // 14:07:09 UTC is written as local time 15:07:09 with its offset, so the instant is kept.
    EXPECT_EQ(text, R"({"_dateTime":"2024-03-05T15:07:09.0000000+01:00"})");
    const UDateTime back = serializer.Deserialize<UDateTime>(text);
    // The kind changes from Utc to Local on reading, which is why the next check compares instants
    // in universal time and not the raw ticks of the two values.
    EXPECT_EQ(back.dateTime.Kind(), DateTimeKind::Local);
    EXPECT_EQ(back.dateTime.ToUniversalTime().Ticks(), utc.Ticks());

    const UDateTime fromZ = serializer.Deserialize<UDateTime>(R"({"_dateTime":"2024-03-05T14:07:09.0000000Z"})");
    EXPECT_EQ(fromZ.dateTime.Kind(), DateTimeKind::Local);
    EXPECT_EQ(fromZ.dateTime.Hour(), 15);

    // Engine path: before saving the text is written, after loading it is read.
    UDateTime stored = utc;
    // This must run before the text is read, since it fills the field from the date. Unlike the
    // JSON form above, this text stays in UTC and ends in Z.
    base::runtime::CallBeforeSerialize(stored);
    EXPECT_EQ(*StoredText(stored), "2024-03-05T14:07:09.0000000Z");
    base::runtime::CallAfterDeserialize(stored);
    EXPECT_EQ(stored.dateTime.Kind(), DateTimeKind::Local);
    EXPECT_EQ(stored.dateTime.ToUniversalTime().Ticks(), utc.Ticks());
}

TEST_F(ValueWrappers, UnspecifiedStaysUnspecifiedAndBadTextIsTheMinimum) {
    // No kind is given, so the date is Unspecified and must come back with the same ticks, without
    // any shift by the local offset.
    const DateTime plain(2023, 12, 31, 23, 59, 58);
    const UDateTime back = serializer.Deserialize<UDateTime>(serializer.Serialize(UDateTime(plain)));
    EXPECT_EQ(back.dateTime.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(back.dateTime.Ticks(), plain.Ticks());

    // The last text has the right shape but names month 13, so the range of each part matters as
    // well.
    for (const char* text : {"not a date", "", "2024-13-01"}) {
        EXPECT_EQ(UDateTime::ConvertToDateTime(text), DateTime::MinValue) << text;
        // Starts from a real date, so a result of 0 ticks shows that loading replaced the old
        // value.
        UDateTime loaded(DateTime(2020, 1, 1));
        *StoredText(loaded) = text;
        base::runtime::CallAfterDeserialize(loaded);
        EXPECT_EQ(loaded.dateTime.Ticks(), 0) << text;
        const UDateTime read = serializer.Deserialize<UDateTime>(std::string(R"({"_dateTime":")") + text + "\"}");
        EXPECT_EQ(read.dateTime.Ticks(), 0) << text;
    }
    EXPECT_EQ(UDateTime().dateTime, DateTime::MinValue);
}

TEST_F(ValueWrappers, DateTimeComparisons) {
    UDateTime a(DateTime(2024, 1, 1)), b(DateTime(2024, 1, 2));
    EXPECT_EQ(a.CompareTo(&a), 0);
    // A null argument sorts before any value, so the result is 1.
    EXPECT_EQ(a.CompareTo(nullptr), 1);
    EXPECT_EQ(a.CompareTo(&b), -1);
    EXPECT_EQ(b.CompareTo(DateTime(2024, 1, 1)), 1);
    const DateTime unwrapped = b;
    EXPECT_EQ(unwrapped.Day(), 2);
}

TEST_F(ValueWrappers, TimeSpanTextReadsAndWrites) {
    UTimeSpan span;
    *StoredText(span) = "1.02:03:04";
    base::runtime::CallAfterDeserialize(span);
    // The text reads as days.hours:minutes:seconds, here 1 day, 2 hours, 3 minutes and 4 seconds.
    EXPECT_EQ(span.timeSpan, TimeSpan(1, 2, 3, 4));
    // The same span is reused, so the first bad text must wipe the value loaded above. In the last
    // one, 25 hours is out of range.
    for (const char* bad : {"", "soon", "1.25:00:00"}) {
        *StoredText(span) = bad;
        base::runtime::CallAfterDeserialize(span);
        EXPECT_EQ(span.timeSpan, TimeSpan::Zero) << bad;
    }
    // 500 milliseconds become a fraction of seven digits; whole seconds, as in the next check,
    // have no fraction.
    EXPECT_EQ(serializer.Serialize(UTimeSpan(0, 0, 0, 30, 500)), R"({"_timeSpan":"00:00:30.5000000"})");
    EXPECT_EQ(serializer.Serialize(UTimeSpan(1, 2, 3, 4)), R"({"_timeSpan":"1.02:03:04"})");
    EXPECT_EQ(serializer.Deserialize<UTimeSpan>(R"({"_timeSpan":"-00:01:00"})").timeSpan, TimeSpan(0, -1, 0));
    EXPECT_EQ(serializer.Deserialize<UTimeSpan>(R"({"_timeSpan":"x"})").timeSpan, TimeSpan::Zero);
    // The constructor throws where the parser falls back to zero: two billion days don't fit in a
    // 64-bit count of 100-nanosecond ticks.
    EXPECT_THROW(UTimeSpan(2000000000, 0, 0, 0), std::out_of_range);
    // The explicit 64-bit type selects the constructor that takes ticks.
    EXPECT_EQ(UTimeSpan(std::int64_t{5}).timeSpan.Ticks(), 5);
    UTimeSpan a(TimeSpan(0, 0, 1)), b(TimeSpan(0, 0, 2));
    EXPECT_EQ(a.CompareTo(&a), 0);
    EXPECT_EQ(a.CompareTo(nullptr), 1);
    EXPECT_EQ(b.CompareTo(&a), 1);
}

TEST(UType, StoresTheTypeAsTextAndResolvesAfterLoading) {
    UType type = UType::Of<wrappers_test::Referenced>();
    // The stored text is the registered name, a comma and the module, while ToString gives the
    // name alone.
    EXPECT_EQ(*StoredText(type), "Tests.Wrappers.Referenced, Tests");
    EXPECT_EQ(type.ToString(), "Tests.Wrappers.Referenced");

    UType loaded;
    *StoredText(loaded) = "Tests.Wrappers.Referenced, Tests";
    base::runtime::CallAfterDeserialize(loaded);
    EXPECT_TRUE(loaded == type);
    EXPECT_EQ(loaded.GetHashCode(), type.GetHashCode());

    // The first text has an unknown name, the second a known name in the wrong module. The object
    // held a type before, so null also shows that a failed load clears it.
    for (const char* gone : {"Tests.Wrappers.Removed, Tests", "Tests.Wrappers.Referenced, OtherModule"}) {
        *StoredText(loaded) = gone;
        base::runtime::CallAfterDeserialize(loaded);
        EXPECT_EQ(loaded.Type(), nullptr) << gone;
    }
}

TEST(UType, AStoredTextWithExtraPartsResolvesByNameAndModule) {
    const UType expected = UType::Of<wrappers_test::Referenced>();
    // Parts after the module are ignored, the space after a comma is optional, and a name without
    // a module resolves too.
    for (const char* text : {"Tests.Wrappers.Referenced, Tests, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null",
                             "Tests.Wrappers.Referenced,Tests,Version=0.0.0.0", "Tests.Wrappers.Referenced"}) {
        UType loaded;
        *StoredText(loaded) = text;
        base::runtime::CallAfterDeserialize(loaded);
        EXPECT_TRUE(loaded == expected) << text;
    }
    // A module that is given must match; there is no fallback to the name alone.
    UType other;
    *StoredText(other) = "Tests.Wrappers.Referenced, Other, Version=1.2.3.4, Culture=neutral";
    base::runtime::CallAfterDeserialize(other);
    EXPECT_EQ(other.Type(), nullptr);
}

TEST(UType, NoTypeAndNonClassTypes) {
    UType none(nullptr);
    EXPECT_EQ(*StoredText(none), "");
    EXPECT_EQ(none.ToString(), "(None)");
    EXPECT_EQ(none.GetHashCode(), 0);
    EXPECT_TRUE(none == UType());
    const base::runtime::TypeInfo* unwrapped = none;
    EXPECT_EQ(unwrapped, nullptr);
    // Caught by hand, because the test also looks at the message and not just at the exception
    // type.
    try {
        UType::Of<wrappers_test::NotAClass>();
        ADD_FAILURE() << "an enumeration was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("' is not a class type."), std::string::npos);
    }
}

} // namespace QUARNIS_FILE_SCOPE
