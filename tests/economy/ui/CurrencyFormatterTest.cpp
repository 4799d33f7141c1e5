/*
 * Checks two currency formatters, one that shortens thousands and millions to K and M and one that
 * writes the number in full. The helpers Letters and Whole build a new formatter per call, set its
 * separator flag and return the text, so no setting carries over between cases. The letter
 * formatter divides ints whole, while doubles keep their fraction. An amount of another value type
 * gives an empty text.
 */
#include "economy/ui/SimpleCurrencyFormatter.h"
#include "economy/ui/SimpleLetterSuffixedCurrencyFormatter.h"

#include "economy/records/CurrencyAmountDouble.h"
#include "economy/records/CurrencyAmountInt.h"

#include "engine/assets/Asset.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// An amount of a value type no formatter knows.
class OtherAmount : public ICurrencyAmount {
public:
    const std::shared_ptr<ABaseCurrencyDefinition>& CurrencyDefinition() const override { return _none; }
    std::string GetID() const override { return "_undef"; }
    std::string GetFormattedValue(bool) const override { return "other"; }
    bool IsFree() const override { return false; }
    std::shared_ptr<ICurrencyAmount> Add(const ICurrencyAmount*) const override { return nullptr; }
    std::shared_ptr<ICurrencyAmount> Subtract(const ICurrencyAmount*) const override { return nullptr; }
    int CompareTo(const ICurrencyAmount*) const override { return -1; }

protected:
    // Would read 1.5K if the letter formatter fell back to the plain double, so an empty text
    // proves that it goes by the amount's type.
    double ValueAsDouble() const override { return 1500; }
    std::shared_ptr<ICurrencyAmount> MultiplyAmount(double, RoundingMode) const override { return nullptr; }
    std::shared_ptr<ICurrencyAmount> MultiplyAmount(float, RoundingMode) const override { return nullptr; }
    std::shared_ptr<ICurrencyAmount> MultiplyAmount(int, RoundingMode) const override { return nullptr; }
    std::shared_ptr<ICurrencyAmount> MultiplyAmount(double) const override { return nullptr; }
    std::shared_ptr<ICurrencyAmount> MultiplyAmount(float) const override { return nullptr; }
    std::shared_ptr<ICurrencyAmount> MultiplyAmount(int) const override { return nullptr; }
    std::shared_ptr<ICurrencyAmount> CopyAmount() const override { return nullptr; }

private:
    // CurrencyDefinition returns a reference, so the empty pointer needs a member to live in.
    std::shared_ptr<ABaseCurrencyDefinition> _none;
};

const std::shared_ptr<ABaseCurrencyDefinition> kNone;

std::string Letters(const ICurrencyAmount& amount, bool separator = false) {
    auto formatter = engine::Asset::CreateInstance<SimpleLetterSuffixedCurrencyFormatter>();
    formatter->_UseThousandSeparator = separator;
    // The formatter and the pointer are done with when this returns, so callers may pass a
    // temporary amount, which lives to the end of their full expression.
    return formatter->FormatValue(&amount);
}

std::string Whole(const ICurrencyAmount& amount, bool separator) {
    auto formatter = engine::Asset::CreateInstance<SimpleCurrencyFormatter>();
    formatter->_UseThousandSeparator = separator;
    return formatter->FormatValue(&amount);
}

TEST(CurrencyFormatterTest, TheLetterFormatterDividesIntsWholeAndLeavesSmallAndNegativeValues) {
    // Whole division cuts off and does not round: 1999 / 1000 = 1 gives 1K, and 999999 stays at
    // 999K, not 1M. A letter starts at exactly 1000 and 1000000, and -5000 lies below both, so it
    // is written in full.
    const struct {
        int value;
        const char* text;
    } cases[] = {
        {999, "999"},    {1000, "1K"},    {1999, "1K"},     {999999, "999K"},
        {1000000, "1M"}, {2500000, "2M"}, {-5000, "-5000"}, {0, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Letters(CurrencyAmountInt(kNone, c.value)), c.text);
    }
    // No larger letter takes over at a billion: 1234000000 / 1000000 = 1234, which is then grouped
    // in front of the M.
    EXPECT_EQ(Letters(CurrencyAmountInt(kNone, 1234000000), true), "1,234M");
}

TEST(CurrencyFormatterTest, TheLetterFormatterDividesRealsAsReals) {
    // The fraction survives the division, 1250000 / 1000000 = 1.25, while 2000000 gives 2 without
    // a decimal part and 999.25 is too small to be divided.
    const struct {
        double value;
        const char* text;
    } cases[] = {{1500.0, "1.5K"}, {2000000.0, "2M"}, {999.25, "999.25"}, {1250000.0, "1.25M"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Letters(CurrencyAmountDouble(kNone, c.value)), c.text);
    }
}

TEST(CurrencyFormatterTest, TheSimpleFormatterGroupsOnlyWhenAsked) {
    EXPECT_EQ(Whole(CurrencyAmountInt(kNone, 1234567), true), "1,234,567");
    EXPECT_EQ(Whole(CurrencyAmountInt(kNone, 1234567), false), "1234567");
    EXPECT_EQ(Whole(CurrencyAmountDouble(kNone, 1234.5), true), "1,234.5");
    EXPECT_EQ(Whole(CurrencyAmountDouble(kNone, 1234.5), false), "1234.5");
    EXPECT_EQ(Whole(CurrencyAmountDouble(kNone, 3.0), false), "3");
}

TEST(CurrencyFormatterTest, AnAmountOfAnotherValueTypeGivesNoText) {
    const OtherAmount amount;
    EXPECT_EQ(Letters(amount), "");
    EXPECT_EQ(Whole(amount, true), "");
    auto formatter = engine::Asset::CreateInstance<SimpleCurrencyFormatter>();
    // Null takes the same way out as an unknown type: an empty text.
    EXPECT_EQ(formatter->FormatValue(nullptr), "");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
