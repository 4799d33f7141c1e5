// Random texts built from the characters the parsers care about: a parse may fail but must never read
// out of bounds (the sanitizers watch), and whatever it accepts must write back to the same value.
#include "base/runtime/DateTime.h"
#include "base/runtime/Guid.h"
#include "base/runtime/NumberFormat.h"
#include "base/runtime/SystemRandom.h"
#include "base/runtime/TimeSpan.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace QUARNIS_FILE_SCOPE {

using base::runtime::CultureInfo;
using base::runtime::DateTime;
using base::runtime::SystemRandom;
using base::runtime::TimeSpan;

std::string RandomText(SystemRandom& random, std::string_view alphabet, int maxLength) {
    std::string text;
    const int length = random.Next(maxLength + 1);
    for (int i = 0; i < length; ++i)
        text.push_back(alphabet[static_cast<std::size_t>(random.Next(static_cast<int>(alphabet.size())))]);
    return text;
}

TEST(TextParseRobustness, TimeSpanAcceptsOnlyWhatRoundTrips) {
    SystemRandom random(2024);
    int accepted = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string text = RandomText(random, "0123456789012345:.- ", 16);
        TimeSpan parsed;
        if (!TimeSpan::TryParse(text, parsed)) continue;
        ++accepted;
        EXPECT_EQ(TimeSpan::Parse(parsed.ToString()), parsed) << text;
    }
    EXPECT_GT(accepted, 100); // the alphabet does reach the valid forms
}

TEST(TextParseRobustness, DateTimeAcceptsOnlyWhatRoundTrips) {
    SystemRandom random(77);
    int accepted = 0;
    for (int i = 0; i < 20000; ++i) {
        // Mostly well-formed texts with a few characters changed.
        std::string text = "2024-02-29T23:59:59.1234567+01:00";
        text.resize(static_cast<std::size_t>(random.Next(static_cast<int>(text.size()) + 1)));
        for (int k = random.Next(3); k > 0 && !text.empty(); --k)
            text[static_cast<std::size_t>(random.Next(static_cast<int>(text.size())))] =
                "0912-:T.Z+ x"[random.Next(12)];
        DateTime parsed;
        if (!DateTime::TryParseRoundTrip(text, parsed)) continue;
        ++accepted;
        EXPECT_EQ(DateTime::Parse(parsed.ToRoundTripString()), parsed) << text;
    }
    EXPECT_GT(accepted, 100);
}

TEST(TextParseRobustness, NumbersAndCompositeTextsNeverCrash) {
    SystemRandom random(5);
    const CultureInfo german = CultureInfo::GetCultureInfo("de-DE");
    for (int i = 0; i < 20000; ++i) {
        const std::string number = RandomText(random, "0123456789.,-+eE() ", 12);
        double d = 0;
        std::int64_t n = 0;
        if (base::runtime::TryParseDouble(number, d, CultureInfo::Invariant(), base::runtime::NumberStyles::Any)) {
            double again = 0;
            ASSERT_TRUE(base::runtime::TryParseDouble(base::runtime::FormatNumber(d, "R", german), again, german));
            EXPECT_EQ(again, d) << number;
        }
        (void)base::runtime::TryParseInt64(number, n, german, base::runtime::NumberStyles::Any);

        const std::string pattern = RandomText(random, "0#.,;%'\\E-x", 8);
        try { // a pattern that reads as a misapplied standard specifier ("X" on a double) may refuse
            (void)base::runtime::FormatNumber(-1234.5678, pattern, german);
            (void)base::runtime::FormatNumber(std::int64_t{-42}, pattern, german);
        } catch (const std::invalid_argument&) {
        }

        const std::string composite = RandomText(random, "{}01,:D2-x ", 10);
        try {
            (void)base::runtime::FormatComposite(composite, 1, "a");
        } catch (const std::invalid_argument&) {
        }
        base::runtime::Guid guid;
        (void)base::runtime::Guid::TryParse(RandomText(random, "0af-{}()", 38), guid);
    }
}

} // namespace QUARNIS_FILE_SCOPE
