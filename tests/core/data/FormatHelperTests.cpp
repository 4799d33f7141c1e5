/*
 * Checks how FormatHelper::FormatLargeNumber sets commas between groups of three digits for
 * integers, doubles and floats. The last test switches the current culture to show that the text
 * of a double stays the same while that of a float changes.
 */
#include "core/data/FormatHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/runtime/CultureInfo.h"

namespace quarnis::Vanto::Utils::Helpers {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::CultureInfo;

TEST(FormatHelper, LongsAreGroupedInThrees) {
    // The values sit on both sides of a group boundary. -123 makes sure that the minus sign is not
    // counted as a digit, which would give "-,123".
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {1234567890123, "1,234,567,890,123"},
        {-1234, "-1,234"},
        {-123, "-123"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatHelper::FormatLargeNumber(value), text) << value;
    // A plain int, unlike the int64_t values above, checks that the call also resolves for that
    // type.
    EXPECT_EQ(FormatHelper::FormatLargeNumber(1234567), "1,234,567");
}

TEST(FormatHelper, DoublesArePaddedToTheForcedDecimals) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // The count of decimals is a minimum and not a rounding: 1000 gains ".00", while 12.3456 keeps
    // its four decimals although two are asked for.
    const Case cases[] = {
        {1234567.5, 2, "1,234,567.50"},
        {1000, 2, "1,000.00"},
        {12.3456, 2, "12.3456"},
        {1234567890123.0, 0, "1,234,567,890,123"},
        {0.5, 0, "0.5"},
        {-9876.5, 1, "-9,876.5"},
        {1e20, 2, "1E+20"}, // exponent texts are left as they are
    };
    for (const Case& c : cases) EXPECT_EQ(FormatHelper::FormatLargeNumber(c.value, c.decimals), c.text) << c.value;
}

TEST(FormatHelper, DoublesAreInvariantAndFloatsFollowTheDevice) {
    // The current culture outlives the test, so it is put back below. The checks in between are
    // EXPECT and not ASSERT, as a failing ASSERT would leave the test before that.
    const CultureInfo previous = CultureInfo::Current();
    CultureInfo::SetCurrent(CultureInfo::GetCultureInfo("de-DE"));
    EXPECT_EQ(FormatHelper::FormatLargeNumber(1234.5, 1), "1,234.5");
    // German uses a decimal comma, but the group sign stays a comma too, so the last comma here is
    // the decimal one.
    EXPECT_EQ(FormatHelper::FormatLargeNumber(1234.5f), "1,234,5");
    CultureInfo::SetCurrent(previous);
    EXPECT_EQ(FormatHelper::FormatLargeNumber(1234.5f), "1,234.5");
    EXPECT_EQ(FormatHelper::FormatLargeNumber(1234567.f), "1,234,567");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::Vanto::Utils::Helpers
