/*
 * Exercises integer and double currency amounts: arithmetic, rounding, comparison, conversion,
 * formatting and the JSON form. The fixture supplies gold and diamond as int currencies and
 * essence as a double one, and the tests call amounts both typed and through ICurrencyAmount,
 * since the two forms can answer differently. Arithmetic returns a new shared amount and leaves
 * the operand as it was. Range errors surface as exceptions in conversions and in products with a
 * floating scalar, while plain int arithmetic wraps.
 */
#include "economy/currencies/CurrencyExtensionMethods.h"

#include "economy/records/CurrencyAmountDouble.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/GenericCurrencyUtility.h"
#include "economy/records/ICurrencyAmount.h"

#include "persistence/storage/JsonFileStorageUtils.h"

#include "tests/economy/currencies/CurrencyWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using RoundingMode = ICurrencyAmount::RoundingMode;

// The return type settles the overload: the null arrives as a currency definition and not as the
// string id that another constructor takes.
std::shared_ptr<ABaseCurrencyDefinition> NoCurrency() { return nullptr; }

class CurrencyAmounts : public CurrencyWorld {};

// Amounts of two currencies cannot be summed, so the operand is dropped and the left side comes
// back: 10 diamonds plus 5 gold stays 10 diamonds.
TEST_F(CurrencyAmounts, AddingAnotherCurrencyGivesANewCopyOfThisAmount) {
    const CurrencyAmountInt five(gold, 5);
    const CurrencyAmountInt ten(diamond, 10);
    std::shared_ptr<CurrencyAmount<int>> typed = ten.Add(five);
    EXPECT_EQ(typed->CurrencyDefinition(), diamond);
    EXPECT_EQ(typed->Value(), 10);
    EXPECT_NE(typed.get(), &ten);
    std::shared_ptr<ICurrencyAmount> untyped = ten.Subtract(static_cast<const ICurrencyAmount*>(&five));
    EXPECT_EQ(untyped->CurrencyDefinition(), diamond);
    EXPECT_EQ(untyped->GetValue<int>(), 10);
    // Another value type and a missing amount are ignored the same way.
    const CurrencyAmountDouble essenceAmount(essence, 3.0);
    EXPECT_EQ(ten.Add(static_cast<const ICurrencyAmount*>(&essenceAmount))->GetValue<int>(), 10);
    EXPECT_EQ(ten.Add(static_cast<const ICurrencyAmount*>(nullptr))->GetValue<int>(), 10);
    // The same currency sums, through either form; the operands stay as they were.
    EXPECT_EQ(ten.Add(CurrencyAmountInt(diamond, 5))->Value(), 15);
    EXPECT_EQ(ten.Subtract(4)->Value(), 6);
    EXPECT_EQ(ten.Value(), 10);
}

// Signed overflow is undefined in C++, so these results need arithmetic that wraps on purpose:
// 2147483647 + 1 becomes -2147483648, and the subtraction goes the other way.
TEST_F(CurrencyAmounts, IntSumsAndProductsWrapAround) {
    EXPECT_EQ(CurrencyAmountInt(gold, std::numeric_limits<int>::max()).Add(1)->Value(),
              std::numeric_limits<int>::min());
    EXPECT_EQ(CurrencyAmountInt(gold, std::numeric_limits<int>::min()).Subtract(1)->Value(),
              std::numeric_limits<int>::max());
    // 2147483647 x 2 is 4294967294, which read as a signed 32-bit number is -2. An int scalar
    // wraps here, unlike the floating scalars further down, which throw.
    EXPECT_EQ(CurrencyAmountInt(gold, std::numeric_limits<int>::max()).Multiply(2)->Value(), -2);
}

// One row of the multiplication table, with the call kept as a function so that each row can use
// its own scalar type and mode.
struct MultiplyCase {
    const char* name;
    std::function<std::shared_ptr<ICurrencyAmount>()> multiply;
    double expected;
};

TEST_F(CurrencyAmounts, MultiplyRoundsByTheScalarsTypeAndTheMode) {
    const CurrencyAmountInt seven(gold, 7);
    const CurrencyAmountInt five(gold, 5);
    const CurrencyAmountDouble fiveD(essence, 5.0);
    const ICurrencyAmount& i7 = seven;
    const ICurrencyAmount& i5 = five;
    const ICurrencyAmount& d5 = fiveD;
    // Without a mode an int amount rounds to nearest, with halves going to the even number: 7 x
    // 0.5 = 3.5 gives 4, but 5 x 0.5 = 2.5 gives 2. A double amount keeps its fraction unless a
    // mode is passed, so 5 x 0.5 is 2.5 plain, 2 with Nearest and 3 with Ceil. The lambdas capture
    // by reference and must run while the amounts above are alive.
    const MultiplyCase cases[] = {
        {"int 7 x 0.5f", [&] { return i7.Multiply(0.5f); }, 4},
        {"int 7 x 0.5", [&] { return i7.Multiply(0.5); }, 4},
        {"int 5 x 0.5f", [&] { return i5.Multiply(0.5f); }, 2},
        {"int 5 x 0.5", [&] { return i5.Multiply(0.5); }, 2},
        {"int 7 x 0.5 Floor", [&] { return i7.Multiply(0.5, RoundingMode::Floor); }, 3},
        {"int 7 x 0.5 Ceil", [&] { return i7.Multiply(0.5, RoundingMode::Ceil); }, 4},
        {"int 7 x 0.5f Floor", [&] { return i7.Multiply(0.5f, RoundingMode::Floor); }, 3},
        {"int 7 x 3 Nearest", [&] { return i7.Multiply(3, RoundingMode::Nearest); }, 21},
        {"int 7 x 3", [&] { return i7.Multiply(3); }, 21},
        {"double 5 x 0.5 Nearest", [&] { return d5.Multiply(0.5, RoundingMode::Nearest); }, 2},
        {"double 5 x 0.5", [&] { return d5.Multiply(0.5); }, 2.5},
        {"double 5 x 0.5f Ceil", [&] { return d5.Multiply(0.5f, RoundingMode::Ceil); }, 3},
        {"double 5 x 3", [&] { return d5.Multiply(3); }, 15},
    };
    for (const MultiplyCase& c : cases) {
        std::shared_ptr<ICurrencyAmount> result = c.multiply();
        EXPECT_DOUBLE_EQ(result->GetValue<double>(), c.expected) << c.name;
        EXPECT_NE(result->CurrencyDefinition(), nullptr) << c.name;
    }
    // The typed forms answer typed amounts of the same class.
    EXPECT_NE(std::dynamic_pointer_cast<CurrencyAmountInt>(seven.Multiply(0.5)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<CurrencyAmountDouble>(fiveD.Multiply(2)), nullptr);
}

TEST_F(CurrencyAmounts, AnIntProductOutsideTheRangeOverflowsAndAnUnknownModeIsOutOfRange) {
    // 2000000000 x 1.5 is 3000000000, above the int limit of 2147483647, and the product is
    // refused instead of being cut to fit.
    const CurrencyAmountInt big(gold, 2000000000);
    EXPECT_THROW(big.Multiply(1.5f), std::overflow_error);
    EXPECT_THROW(big.Multiply(1.5), std::overflow_error);
    const auto badMode = static_cast<RoundingMode>(3);
    const CurrencyAmountDouble five(essence, 5.0);
    // The third call shows that the mode is checked even when both factors are int and there is
    // nothing to round.
    for (const std::function<void()>& multiply : std::initializer_list<std::function<void()>>{
             [&] { CurrencyAmountInt(gold, 7).Multiply(0.5f, badMode); },
             [&] { CurrencyAmountInt(gold, 7).Multiply(0.5, badMode); },
             [&] { CurrencyAmountInt(gold, 7).Multiply(2, badMode); }, [&] { five.Multiply(0.5, badMode); }}) {
        try {
            multiply();
            ADD_FAILURE() << "no error for mode 3";
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find("roundingMode"), std::string::npos) << error.what();
        }
    }
}

TEST_F(CurrencyAmounts, CompareAcrossTypesIsMinusOneAndAcrossCurrenciesZero) {
    const CurrencyAmountInt fiveGold(gold, 5);
    const CurrencyAmountDouble fiveEssence(essence, 5.0);
    // 5 against 5.0: the value types differ, so the result is -1 although the numbers match. A
    // missing amount gets the same answer.
    EXPECT_EQ(fiveGold.CompareTo(static_cast<const ICurrencyAmount*>(&fiveEssence)), -1);
    EXPECT_EQ(fiveGold.CompareTo(static_cast<const ICurrencyAmount*>(nullptr)), -1);
    // The untyped form compares values whatever the currencies.
    const CurrencyAmountInt fourDiamonds(diamond, 4);
    EXPECT_EQ(fiveGold.CompareTo(static_cast<const ICurrencyAmount*>(&fourDiamonds)), 1);
    // The typed form looks at the currency first and answers 0 for gold against diamond, although
    // 5 is less than 10. A result of 0 therefore does not prove that two amounts are equal.
    EXPECT_EQ(fiveGold.CompareTo(CurrencyAmountInt(diamond, 10)), 0);
    EXPECT_EQ(fiveGold.CompareTo(CurrencyAmountInt(gold, 10)), -1);
    EXPECT_EQ(fiveGold.CompareTo(CurrencyAmountInt(gold, 5)), 0);
    EXPECT_EQ(CurrencyAmountInt(gold, 10).CompareTo(fiveGold), 1);
    // Two amounts without a currency do not count as sharing one, so 1 against 5 is 0 and not -1.
    EXPECT_EQ(CurrencyAmountInt(NoCurrency(), 1).CompareTo(CurrencyAmountInt(NoCurrency(), 5)), 0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN sorts below the other numbers and equal to itself. With plain < and > both tests would
    // be false, and NaN would look equal to any value.
    EXPECT_EQ(CurrencyAmountDouble(essence, nan).CompareTo(CurrencyAmountDouble(essence, -1e300)), -1);
    EXPECT_EQ(CurrencyAmountDouble(essence, nan).CompareTo(CurrencyAmountDouble(essence, nan)), 0);
}

// The test is an exact comparison with no tolerance: negative zero passes because -0.0 == 0.0,
// while the smallest positive double does not, and a debt of -1 is not free either.
TEST_F(CurrencyAmounts, FreeMeansExactlyZero) {
    EXPECT_TRUE(CurrencyAmountInt(gold, 0).IsFree());
    EXPECT_FALSE(CurrencyAmountInt(gold, -1).IsFree());
    EXPECT_TRUE(CurrencyAmountDouble(essence, 0.0).IsFree());
    EXPECT_TRUE(CurrencyAmountDouble(essence, -0.0).IsFree());
    EXPECT_FALSE(CurrencyAmountDouble(essence, 0.000001).IsFree());
    EXPECT_FALSE(CurrencyAmountDouble(essence, std::numeric_limits<double>::denorm_min()).IsFree());
}

TEST_F(CurrencyAmounts, IdsAndShortTextsOfDefinedAndUndefinedAmounts) {
    const CurrencyAmountInt none;
    EXPECT_FALSE(none.IsDefined());
    EXPECT_EQ(none.GetID(), "_undef");
    // A currency can be present and still count as undefined: here its id decides, whatever the
    // value 3 says. The next line shows the reverse, a zero amount that is defined.
    EXPECT_FALSE(CurrencyAmountInt(NewCurrency<CurrencyDefinitionInt>("_undefInt"), 3).IsDefined());
    EXPECT_TRUE(CurrencyAmountInt(gold, 0).IsDefined());
    EXPECT_EQ(CurrencyAmountInt(gold, 0).GetID(), "Gold");
    EXPECT_EQ(CurrencyExtensionMethods::ToCustomString(CurrencyAmountInt(gold, 150)), "Gold:150");
    EXPECT_THROW(CurrencyExtensionMethods::ToCustomString(none), std::invalid_argument);
}

TEST_F(CurrencyAmounts, FormattedValuesWithAndWithoutSeparators) {
    EXPECT_EQ(CurrencyAmountInt(gold, 1234567).GetFormattedValue(true), "1,234,567");
    EXPECT_EQ(CurrencyAmountInt(gold, 1234567).GetFormattedValue(false), "1234567");
    EXPECT_EQ(CurrencyAmountInt(gold, -1234).GetFormattedValue(false), "-1234");
    EXPECT_EQ(CurrencyAmountDouble(essence, 1234.5).GetFormattedValue(true), "1,234.5");
    EXPECT_EQ(CurrencyAmountDouble(essence, 1234.5).GetFormattedValue(false), "1234.5");
    EXPECT_EQ(GenericCurrencyUtility::FormatNumber<float>(1234.5f, true), "1,234.5");
}

TEST_F(CurrencyAmounts, GetValueRoundsToEvenAndOverflowsOutsideTheTarget) {
    // Halves go to the even neighbour on both sides of zero: 2.5 gives 2, 3.5 gives 4 and -2.5
    // gives -2.
    EXPECT_EQ(CurrencyAmountDouble(essence, 2.5).GetValue<int>(), 2);
    EXPECT_EQ(CurrencyAmountDouble(essence, 3.5).GetValue<int>(), 4);
    EXPECT_EQ(CurrencyAmountDouble(essence, -2.5).GetValue<int>(), -2);
    EXPECT_EQ(CurrencyAmountDouble(essence, 3e9).GetValue<std::int64_t>(), 3000000000);
    // The range is that of the requested type: 3000000000 fits 64 bits but not int, -1 has no
    // unsigned form and NaN no integer form. A bare cast of these would be undefined in C++.
    EXPECT_THROW(CurrencyAmountDouble(essence, 3e9).GetValue<int>(), std::overflow_error);
    EXPECT_THROW(CurrencyAmountDouble(essence, -1.0).GetValue<std::uint32_t>(), std::overflow_error);
    EXPECT_THROW(CurrencyAmountDouble(essence, std::nan("")).GetValue<int>(), std::overflow_error);
    EXPECT_EQ(CurrencyAmountInt(gold, std::numeric_limits<int>::min()).GetValue<int>(),
              std::numeric_limits<int>::min());
    EXPECT_FLOAT_EQ(CurrencyAmountInt(gold, 7).GetValue<float>(), 7.0f);
}

// A float amount exists only to format numbers; nothing can make one, so neither can its operations.
class FloatAmount : public CurrencyAmount<float> {
public:
    using CurrencyAmount<float>::CurrencyAmount;
    std::string GetFormattedValue(bool useThousandsSeparator) const override {
        return GenericCurrencyUtility::FormatNumber(_value, useThousandsSeparator);
    }

protected:
    // Add and Copy need a new amount, and for float making one throws std::logic_error, which is
    // what the test below relies on.
    std::shared_ptr<CurrencyAmount<float>> NewAmount(std::shared_ptr<ABaseCurrencyDefinition> currency,
                                                     float value) const override {
        return CreateNew(std::move(currency), value);
    }
    // Copy() throws for float, so the six overloads end in the same error and the scalar and mode
    // go unused.
    std::shared_ptr<CurrencyAmount<float>> MultiplyTyped(double, RoundingMode) const override { return Copy(); }
    std::shared_ptr<CurrencyAmount<float>> MultiplyTyped(float, RoundingMode) const override { return Copy(); }
    std::shared_ptr<CurrencyAmount<float>> MultiplyTyped(int, RoundingMode) const override { return Copy(); }
    std::shared_ptr<CurrencyAmount<float>> MultiplyTyped(double) const override { return Copy(); }
    std::shared_ptr<CurrencyAmount<float>> MultiplyTyped(float) const override { return Copy(); }
    std::shared_ptr<CurrencyAmount<float>> MultiplyTyped(int) const override { return Copy(); }
};

TEST_F(CurrencyAmounts, AFloatAmountCannotBeMadeAndSaysSo) {
    try {
        GenericCurrencyUtility::CreateCurrencyAmount<float>(gold, 1.0f);
        ADD_FAILURE() << "a float amount was made";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("not implemented"), std::string::npos) << error.what();
    }
    const FloatAmount amount(NoCurrency(), 2.5f);
    EXPECT_EQ(amount.GetFormattedValue(false), "2.5");
    EXPECT_THROW(amount.Add(1.0f), std::logic_error);
    EXPECT_THROW(amount.Copy(), std::logic_error);
    EXPECT_THROW(static_cast<const ICurrencyAmount&>(amount).Multiply(2), std::logic_error);
}

// A save member declared as any amount.
struct AmountHolder {
    // The declared type is the interface, so the JSON must record the concrete class for reading
    // to create the right one.
    std::shared_ptr<ICurrencyAmount> price;
    template <class V>
    void JsonMembers(V& v) {
        v("price", price);
    }
};

TEST_F(CurrencyAmounts, AnAmountIsSavedAsIdAndValueAndTypedWhereTheDeclaredTypeDiffers) {
    const CurrencyAmountInt amount(gold, 150);
    // Here the declared and the actual class agree, so no $type is written.
    EXPECT_EQ(JsonFileStorageUtils::Serialize(amount), R"({"UID":"Gold","V":150})");
    const auto plain = JsonFileStorageUtils::Deserialize<CurrencyAmountInt>(R"({"UID":"Gold","V":150})");
    EXPECT_EQ(plain.CurrencyDefinition(), gold);
    EXPECT_EQ(plain.Value(), 150);

    AmountHolder holder{std::make_shared<CurrencyAmountInt>(gold, 150)};
    const std::string json = JsonFileStorageUtils::Serialize(holder);
    EXPECT_EQ(json, R"({"price":{"$type":"CAInt","UID":"Gold","V":150}})");
    const auto read = JsonFileStorageUtils::Deserialize<AmountHolder>(json);
    ASSERT_NE(std::dynamic_pointer_cast<CurrencyAmountInt>(read.price), nullptr);
    EXPECT_EQ(read.price->CurrencyDefinition(), gold);
    EXPECT_EQ(read.price->GetValue<int>(), 150);
    holder.price = std::make_shared<CurrencyAmountDouble>(essence, 2.5);
    EXPECT_EQ(JsonFileStorageUtils::Serialize(holder), R"({"price":{"$type":"CADbl","UID":"Essence","V":2.5}})");
}

// The id is looked up among the known currencies, and a match with the wrong value type leaves the
// definition null instead of throwing. Essence holds doubles, so an int amount does not take it.
TEST_F(CurrencyAmounts, TheStringConstructorTakesOnlyACurrencyOfItsValueType) {
    EXPECT_EQ(CurrencyAmountInt("Gold", 3).CurrencyDefinition(), gold);
    EXPECT_EQ(CurrencyAmountInt("Essence", 3).CurrencyDefinition(), nullptr);
    EXPECT_EQ(CurrencyAmountDouble("Essence", 3.0).CurrencyDefinition(), essence);
    EXPECT_EQ(CurrencyAmountDouble("Gold", 3.0).CurrencyDefinition(), nullptr);
}

// Loading does not fail on an id with no known currency. The placeholder is marked invalid but
// keeps the id, so writing the amount again gives the same JSON and the balance is not lost.
TEST_F(CurrencyAmounts, AnUnknownIdReadsAPlaceholderThatKeepsTheId) {
    const auto read = JsonFileStorageUtils::Deserialize<CurrencyAmountInt>(R"({"UID":"Ruby","V":5})");
    ASSERT_NE(read.CurrencyDefinition(), nullptr);
    EXPECT_EQ(read.CurrencyDefinition()->SaveID(), "Ruby");
    EXPECT_FALSE(read.CurrencyDefinition()->IsValid());
    EXPECT_EQ(read.Value(), 5);
    EXPECT_EQ(JsonFileStorageUtils::Serialize(read), R"({"UID":"Ruby","V":5})");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
