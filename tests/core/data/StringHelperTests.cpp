/*
 * Covers unique ids, left padding and Roman numerals. Ids are checked by length, alphabet and
 * distinctness, as their text is not fixed. Padding comes in two forms: one returns a string and
 * uses a shared builder, the other appends to the caller's builder. The Roman tests check fixed
 * pairs both ways and then a sampled round trip.
 */
#include "core/data/StringHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>
#include <string>

#include "core/data/RomanNumberConverter.h"

namespace quarnis::Vanto::Utils::Helpers {
namespace QUARNIS_FILE_SCOPE {

bool Alphanumeric(const std::string& text) {
    // The parameter is unsigned char because std::isalnum can be undefined for negative values.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

TEST(StringHelper, UniqueIdsHaveTheLengthAndAlphabet) {
    for (int length : {0, 1, 15, 22}) {
        const std::string id = StringHelper::GetGloballyUniqueID(length);
        EXPECT_EQ(id.size(), static_cast<std::size_t>(length));
        EXPECT_TRUE(Alphanumeric(id)) << id;
    }
    EXPECT_EQ(StringHelper::GetGloballyUniqueID().size(), 15u);
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) seen.insert(StringHelper::GetGloballyUniqueID(22));
    // A set drops duplicates, so 50 entries mean 50 different ids.
    EXPECT_EQ(seen.size(), 50u);
}

TEST(StringHelper, UniqueIdRefusesMoreThan22) {
    try {
        StringHelper::GetGloballyUniqueID(23);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Max Guid length is 22! Entered: 23");
    }
    EXPECT_THROW(StringHelper::GetGloballyUniqueID(-1), std::out_of_range);
}

TEST(StringHelper, AddLeadingChars) {
    EXPECT_EQ(StringHelper::AddLeadingChars("7", '0', 3), "007");
    EXPECT_EQ(StringHelper::AddLeadingChars("1234", '0', 3), "1234");
    EXPECT_EQ(StringHelper::AddLeadingChars("", '-', 2), "--");
    // A width below the text length, even a negative one, adds nothing and cuts nothing.
    EXPECT_EQ(StringHelper::AddLeadingChars("x", '0', -5), "x");
    std::string builder = "a:";
    StringHelper::AddLeadingChars("5", ' ', 2, builder);
    // The caller's text is kept and the padded " 5" goes after it.
    EXPECT_EQ(builder, "a: 5");
    // The shared builder is emptied before each use.
    StringHelper::StringBuilder() = "stale";
    EXPECT_EQ(StringHelper::AddLeadingChars("9", '0', 2), "09");
    StringHelper::ResetStringBuilder();
    EXPECT_TRUE(StringHelper::StringBuilder().empty());
}

TEST(RomanNumberConverter, ToRoman) {
    // 1994 is M, CM, XC, IV. Zero and negatives give empty text, and 4000 simply repeats M.
    const std::pair<int, const char*> cases[] = {
        {1994, "MCMXCIV"}, {0, ""}, {-3, ""}, {4, "IV"}, {9, "IX"}, {14, "XIV"}, {3999, "MMMCMXCIX"}, {4000, "MMMM"},
    };
    for (const auto& [number, roman] : cases) EXPECT_EQ(RomanNumberConverter::ToRoman(number), roman) << number;
}

TEST(RomanNumberConverter, FromRoman) {
    // A smaller numeral before a larger one is subtracted, so "IC" is 100 - 1 = 99; irregular
    // spellings such as "IIII" are accepted.
    const std::pair<const char*, int> cases[] = {
        {"MCMXCIV", 1994}, {"IIII", 4}, {"IC", 99}, {"", 0}, {"XLII", 42}, {"MMMM", 4000},
    };
    for (const auto& [roman, number] : cases) EXPECT_EQ(RomanNumberConverter::FromRoman(roman), number) << roman;
    for (int n = 1; n < 4000; n += 7) EXPECT_EQ(RomanNumberConverter::FromRoman(RomanNumberConverter::ToRoman(n)), n);
    EXPECT_THROW(RomanNumberConverter::FromRoman("xiv"), std::out_of_range);
    EXPECT_THROW(RomanNumberConverter::FromRoman("X1"), std::out_of_range);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::Vanto::Utils::Helpers
