/*
 * Checks the arithmetic of float and fixed-point modifiers and of the integer modifications, using
 * plain objects without an engine fixture. The edge cases matter most: float division follows IEEE
 * rules, fixed-point results stop at the limits of their range, and integer results are cut,
 * rounded or clamped. One test also runs a value through a priority-ordered list, where the order
 * changes the result.
 */
#include "visuals/effects/Fixed64Modifier.h"
#include "visuals/effects/FloatModifier.h"
#include "visuals/effects/IntModificationAdd.h"
#include "visuals/effects/IntModificationMultiply.h"

#include "core/data/PriorityList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Vanto::DataStructures::Fixed64;
using Float = FloatModifier::ModificationType;
using Fixed = Fixed64Modifier::ModificationType;
using RoundingMode = Vanto::Utils::Helpers::MathHelper::RoundingMode;

TEST(ModifierTest, FloatModifiersApplyTheirOperationToTheCurrentValue) {
    const struct {
        Float type;
        float value;
        // The current value is the left operand, which matters for two of the operations: 5 - 2 =
        // 3 and 2 / 4 = 0.5.
        float current;
        float result;
    } cases[] = {{Float::Addition, 2, 5, 7},
                 {Float::Subtraction, 2, 5, 3},
                 {Float::Multiplication, 3, 5, 15},
                 {Float::Division, 4, 2, 0.5f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(FloatModifier(c.type, c.value).ApplyModification(c.current), c.result)
            << static_cast<int>(c.type);
    }
    // Float division by zero gives infinity and doesn't throw, while the fixed-point form throws
    // std::domain_error.
    EXPECT_TRUE(std::isinf(FloatModifier(Float::Division, 0).ApplyModification(1)));
}

TEST(ModifierTest, NoneOrAnUnknownOperationIsAnArgumentOutOfRangeErrorInBothForms) {
    // A default-constructed modifier has no usable operation, and this shows only when it is
    // applied, not when it is built.
    EXPECT_THROW(FloatModifier().ApplyModification(1), std::out_of_range);
    EXPECT_THROW(FloatModifier(static_cast<Float>(9), 1).ApplyModification(1), std::out_of_range);
    EXPECT_THROW(Fixed64Modifier().ApplyModification(Fixed64(1)), std::out_of_range);
    EXPECT_THROW(Fixed64Modifier(static_cast<Fixed>(-1), Fixed64(1)).ApplyModification(Fixed64(1)), std::out_of_range);
}

TEST(ModifierTest, FixedPointModifiersSaturateAndRefuseADivisionByZero) {
    EXPECT_EQ(Fixed64Modifier(Fixed::Addition, Fixed64(2)).ApplyModification(Fixed64(5)), Fixed64(7));
    EXPECT_EQ(Fixed64Modifier(Fixed::Subtraction, Fixed64(2)).ApplyModification(Fixed64(5)), Fixed64(3));
    EXPECT_EQ(Fixed64Modifier(Fixed::Multiplication, Fixed64(3)).ApplyModification(Fixed64(5)), Fixed64(15));
    EXPECT_EQ(Fixed64Modifier(Fixed::Division, Fixed64(4)).ApplyModification(Fixed64(2)), Fixed64::FromDouble(0.5));
    // One below the maximum, so adding 5 or doubling must pass the limit and show the clamping.
    const Fixed64 nearMax = Fixed64::MaxValue - Fixed64(1);
    EXPECT_EQ(Fixed64Modifier(Fixed::Addition, Fixed64(5)).ApplyModification(nearMax), Fixed64::MaxValue);
    EXPECT_EQ(Fixed64Modifier(Fixed::Subtraction, Fixed64(5)).ApplyModification(Fixed64::MinValue + Fixed64(1)),
              Fixed64::MinValue);
    EXPECT_EQ(Fixed64Modifier(Fixed::Multiplication, Fixed64(2)).ApplyModification(nearMax), Fixed64::MaxValue);
    EXPECT_THROW(Fixed64Modifier(Fixed::Division, Fixed64::Zero).ApplyModification(Fixed64(1)), std::domain_error);
}

TEST(ModifierTest, AListOfModifiersKeepsThemInPriorityOrder) {
    auto third = std::make_shared<FloatModifier>(Float::Multiplication, 2.0f);
    auto first = std::make_shared<FloatModifier>(Float::Addition, 1.0f);
    auto second = std::make_shared<FloatModifier>(Float::Subtraction, 4.0f);
    third->SetItemPriority(3);
    first->SetItemPriority(1);
    second->SetItemPriority(2);
    // The items go in as 3, 1, 2, so the loop sees 1, 2, 3 only if the list orders them itself.
    PriorityList<std::shared_ptr<IModifier<float>>> modifiers{third, first, second};
    std::vector<int> order;
    float value = 10.0f;
    for (const auto& modifier : modifiers) {
        order.push_back(modifier->ItemPriority());
        value = modifier->ApplyModification(value);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    // In priority order (10 + 1 - 4) * 2 = 14; in the order given it would be 10 * 2 + 1 - 4 = 17.
    EXPECT_FLOAT_EQ(value, 14.0f);
    // A modifier of another value type is no order at all.
    Fixed64Modifier other;
    // By priority alone -5 would come before 1, so the result 0 shows that the value type is
    // checked first.
    other.SetItemPriority(-5);
    EXPECT_EQ(first->CompareTo(&other), 0);
    EXPECT_LT(first->CompareTo(static_cast<const IComparable<>*>(second.get())), 0);
}

TEST(ModifierTest, IntegerModificationsRoundTheDifferenceByTheirMode) {
    const IntModificationMultiply ceil(1.5f, RoundingMode::Ceil);
    EXPECT_EQ(ceil.ApplyToValue(5), 7);
    EXPECT_EQ(ceil.GetValueDiff(5), 3);
    // -7.5 becomes -7, where rounding down would give -8. The Ceil mode plays no part in
    // ApplyToValue.
    EXPECT_EQ(ceil.ApplyToValue(-5), -7) << "truncated toward zero";
    EXPECT_EQ(IntModificationMultiply(1.5f).GetValueDiff(5), 2);
    EXPECT_EQ(IntModificationMultiply(1.5f, RoundingMode::Nearest).GetValueDiff(5), 2) << "halves to even";
    // Two halves are needed to prove rounding to even: 2.5 goes down to 2 above, and 7 * 0.5 = 3.5
    // goes up to 4 here.
    EXPECT_EQ(IntModificationMultiply(1.5f, RoundingMode::Nearest).GetValueDiff(7), 4);
    const auto copy = std::dynamic_pointer_cast<IntModificationMultiply>(ceil.GetCopy());
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->Value, 1.5f);
    EXPECT_EQ(copy->RoundingMode, RoundingMode::Ceil);
    EXPECT_EQ(IntModificationAdd(4).ApplyToValue(3), 7);
    // The difference of an addition is the added number, whatever value is passed.
    EXPECT_EQ(IntModificationAdd(4).GetValueDiff(100), 4);
}

TEST(ModifierTest, IntegerModificationsStopAtTheIntLimitsInsteadOfWrapping) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Plain int arithmetic would overflow here, which is undefined behaviour in C++, so the sum
    // has to be limited before it is an int.
    EXPECT_EQ(IntModificationAdd(10).ApplyToValue(kMax - 1), kMax);
    EXPECT_EQ(IntModificationAdd(-10).ApplyToValue(kMin + 1), kMin);
    EXPECT_EQ(IntModificationMultiply(3.0f).ApplyToValue(kMax / 2), kMax);
    EXPECT_EQ(IntModificationMultiply(-3.0f).ApplyToValue(kMax / 2), kMin);
    // Converting NaN to int is undefined as well; the modification gives 0 instead.
    EXPECT_EQ(IntModificationMultiply(std::nanf("")).ApplyToValue(5), 0);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
