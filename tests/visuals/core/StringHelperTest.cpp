/*
 * Checks text helpers by fixed input and output: number formats, price texts, trimming and hashes.
 * The functions take UTF-8 but work by character, so the cases include other scripts, stray bytes
 * and a character that needs two UTF-16 units.
 */
#include "visuals/core/StringHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Lumetra::StringHelper;

// The last two digits decide before the last one does: 11, 12, 13, 111 and 112 take "th", although
// 21 and 101 take "st". Zero and negative numbers get no suffix.
TEST(LumetraStringHelperTest, OrdinalsTakeTheirSuffixFromTheLastTwoDigits) {
    const struct {
        std::int64_t number;
        const char* text;
    } cases[] = {{1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},   {11, "11th"},
                 {12, "12th"},   {13, "13th"},   {21, "21st"},   {22, "22nd"}, {23, "23rd"},
                 {111, "111th"}, {112, "112th"}, {101, "101st"}, {0, "0"},     {-1, "-1"}};
    for (const auto& c : cases) EXPECT_EQ(StringHelper::AddOrdinal(c.number), c.text) << c.number;
}

TEST(LumetraStringHelperTest, ShortNumbersUseTheLargestUnitWithAtMostOneDecimal) {
    const struct {
        std::int64_t value;
        const char* text;
    } cases[] = {{999, "999"},          {1000, "1K"},      {1234, "1.2K"},       {1250, "1.3K"},    {999999, "1000K"},
                 {999999999, "1000M"},  {1500000, "1.5M"}, {1500000000, "1.5B"}, {-5000, "-5,000"}, {0, "0"},
                 {12345678901, "12.3B"}};
    // The unit is chosen before rounding, so 999999 is 999.999K and becomes "1000K", not "1M".
    // 1250 is 1.25K and its half rounds up to 1.3. Negative numbers are not shortened but written
    // out with grouped digits.
    for (const auto& c : cases) EXPECT_EQ(StringHelper::FormatNumberToShortString(c.value), c.text) << c.value;
}

TEST(LumetraStringHelperTest, PriceTextsSplitIntoTheirNumberAndTheirSymbol) {
    // A store's text with a no-break space between the number and the symbol.
    const std::string euro = "1,99\u00A0\u20AC";
    // The no-break space belongs to neither part and is dropped from both.
    EXPECT_EQ(StringHelper::GetPriceStringFromMarketPriceAndCurrency(euro), "1,99");
    EXPECT_EQ(StringHelper::GetCurrencySymbol(euro), "\u20AC");
    EXPECT_FALSE(StringHelper::IsCurrencyLeading(euro));
    EXPECT_EQ(StringHelper::GetPriceStringFromMarketPriceAndCurrency("US$ 1,234.50"), "1,234.50");
    EXPECT_EQ(StringHelper::GetCurrencySymbol("US$ 1,234.50"), "US$");
    EXPECT_TRUE(StringHelper::IsCurrencyLeading("US$ 1,234.50"));
    // Digits of other scripts are numbers too.
    EXPECT_EQ(StringHelper::GetPriceStringFromMarketPriceAndCurrency("\u0661\u0662 x"), "\u0661\u0662");
    // A blank before the number is not a symbol, so the currency does not lead; a text without any
    // digit answers false as well.
    EXPECT_FALSE(StringHelper::IsCurrencyLeading(" \u0661\u0662 x"));
    EXPECT_FALSE(StringHelper::IsCurrencyLeading(" ,. "));
}

TEST(LumetraStringHelperTest, ParenthesisedPartsAreRemovedUpToTheNextClosingOneOnTheirLine) {
    EXPECT_EQ(StringHelper::TrimParenthesisText("Gems (x100) pack (best)"), "Gems  pack ");
    // The match runs from the first opening bracket to the first closing one, nesting ignored: "(b
    // (c)" goes and " d)" stays. Blanks around a removed part are kept, which leaves two in a row.
    EXPECT_EQ(StringHelper::TrimParenthesisText("a (b (c) d) e"), "a  d) e");
    EXPECT_EQ(StringHelper::TrimParenthesisText("no parts"), "no parts");
    EXPECT_EQ(StringHelper::TrimParenthesisText("open (only"), "open (only");
    // A line break ends the search, so the first pair stays and just "(c)" goes.
    EXPECT_EQ(StringHelper::TrimParenthesisText("(a\nb) (c)"), "(a\nb) ");
}

TEST(LumetraStringHelperTest, PunctuationIsTrimmedFromBothEndsByItsUnicodeCategory) {
    EXPECT_EQ(StringHelper::TrimPunctuation("...!"), "");
    EXPECT_EQ(StringHelper::TrimPunctuation("(hi)"), "hi");
    EXPECT_EQ(StringHelper::TrimPunctuation("\u00BFQu\u00E9?"), "Qu\u00E9");
    EXPECT_EQ(StringHelper::TrimPunctuation("a.b"), "a.b");
    EXPECT_EQ(StringHelper::TrimPunctuation("$5+"), "$5+") << "symbols are not punctuation";
    // The opening and closing quotation marks belong to different punctuation categories, and both
    // count.
    EXPECT_EQ(StringHelper::GetStartingPunctuations("\u00AB\"quote\u00BB!"), "\u00AB\"");
    EXPECT_EQ(StringHelper::GetEndingPunctuations("\u00AB\"quote\u00BB!"), "\u00BB!");
    EXPECT_EQ(StringHelper::GetStartingPunctuations("word"), "");
    EXPECT_EQ(StringHelper::GetEndingPunctuations("word"), "");
    // A stray byte is no character of any category: trimming stops there and keeps it whole.
    EXPECT_EQ(StringHelper::TrimPunctuation("!\xFFx\xC3!"), "\xFFx\xC3");
}

TEST(LumetraStringHelperTest, TheDeterministicHashRunsTwoLanesOverTheCharacters) {
    // Unsigned arithmetic wraps at 32 bits by definition, where signed overflow would be
    // undefined; the sum is turned into a signed value at the very end.
    const std::uint32_t seed = 352654597u;
    EXPECT_EQ(StringHelper::GetDeterministicHashCode(""), static_cast<std::int32_t>(seed + seed * 1566083941u));
    // Both lanes start from the seed and take characters in turn: a and c go to the first, b to
    // the second. For the empty text both are still at the seed.
    const std::uint32_t lane1 = (seed * 33u) ^ 'a';
    const std::uint32_t lane2 = (seed * 33u) ^ 'b';
    const std::uint32_t lane1Again = (lane1 * 33u) ^ 'c';
    EXPECT_EQ(StringHelper::GetDeterministicHashCode("abc"),
              static_cast<std::int32_t>(lane1Again + lane2 * 1566083941u));
    // Characters beyond the basic plane count as their two UTF-16 units.
    const std::uint32_t high = (seed * 33u) ^ 0xD83Du;
    const std::uint32_t low = (seed * 33u) ^ 0xDE00u;
    EXPECT_EQ(StringHelper::GetDeterministicHashCode("\U0001F600"),
              static_cast<std::int32_t>(high + low * 1566083941u));
    EXPECT_NE(StringHelper::GetDeterministicHashCode("ab"), StringHelper::GetDeterministicHashCode("ba"));
}

TEST(LumetraStringHelperTest, Sha256IsUpperCaseHexAndEmptyForTheEmptyText) {
    // Empty text is answered with empty text, not with the digest of zero bytes. Other input gives
    // 64 hex digits for the 32 bytes.
    EXPECT_EQ(StringHelper::GetStringSha256Hash(""), "");
    EXPECT_EQ(StringHelper::GetStringSha256Hash("abc"),
              "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
