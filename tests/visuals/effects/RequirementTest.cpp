/*
 * Checks when int, double, float and bool requirements unlock and what progress they report. Small
 * subclasses return a public field as the source value, so a test can move the source between
 * calls. The numeric kinds compare the source minus its start with the activation value. A
 * successful CheckUnlocked is remembered, so checks that expect false must come before the one
 * that succeeds, or use a new object.
 */
#include "visuals/effects/ABoolRequirement.h"
#include "visuals/effects/ADoubleRequirement.h"
#include "visuals/effects/AFloatRequirement.h"
#include "visuals/effects/AIntRequirement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Rule = ComparisonActivationRule;

// Requirements whose source the test sets.
class IntSource : public AIntRequirement {
public:
    IntSource(Rule rule, int activation, int start) : AIntRequirement(rule, activation, start) {}
    int Source = 0;
    int SourceValue() const override { return Source; }
    // The copy constructor takes the source and the state of the base along, including whether the
    // requirement is already unlocked.
    std::shared_ptr<IRequirement> GetCopy() const override { return std::make_shared<IntSource>(*this); }
};

class DoubleSource : public ADoubleRequirement {
public:
    DoubleSource(Rule rule, double activation, double start) : ADoubleRequirement(rule, activation, start) {}
    double Source = 0;
    double SourceValue() const override { return Source; }
    std::shared_ptr<IRequirement> GetCopy() const override { return std::make_shared<DoubleSource>(*this); }
};

class FloatSource : public AFloatRequirement {
public:
    FloatSource(Rule rule, float activation, float start) : AFloatRequirement(rule, activation, start) {}
    float Source = 0;
    float SourceValue() const override { return Source; }
    std::shared_ptr<IRequirement> GetCopy() const override { return std::make_shared<FloatSource>(*this); }
    // Fixed texts, which none of the tests compares.
    std::string GetActivationDisplayValue() const override { return "a"; }
    std::string GetCurrentDisplayValue() const override { return "c"; }
};

class BoolSource : public ABoolRequirement {
public:
    explicit BoolSource(BoolActivationRule rule) : ABoolRequirement(rule) {}
    bool Source = false;
    bool SourceValue() const override { return Source; }
    std::shared_ptr<IRequirement> GetCopy() const override { return std::make_shared<BoolSource>(*this); }
};

TEST(RequirementTest, AnIntRequirementComparesTheProgressSinceItsStartAndLatches) {
    // Counting starts at 10 and needs 5 more: source 14 is a progress of 4 and fails, source 15 is
    // 5 and unlocks.
    IntSource requirement(Rule::GreaterOrEqualsTo, 5, 10);
    requirement.Source = 14;
    EXPECT_FALSE(requirement.CheckUnlocked(false));
    requirement.Source = 12;
    // (12 - 10) / 5 = 0.4.
    EXPECT_FLOAT_EQ(requirement.GetUnlockedRatio(), 0.4f);
    EXPECT_EQ(requirement.GetCurrentDisplayValue(), "2");
    EXPECT_EQ(requirement.GetActivationDisplayValue(), "5");
    requirement.Source = 15;
    EXPECT_TRUE(requirement.CheckUnlocked(false));
    requirement.Source = 30;
    EXPECT_EQ(requirement.GetCurrentDisplayValue(), "5") << "never above the activation value";
    // The progress is now -10, which would fail the rule, so only the remembered unlock can make
    // the next check true.
    requirement.Source = 0;
    EXPECT_TRUE(requirement.CheckUnlocked(false));
    EXPECT_TRUE(requirement.Unlocked());
    EXPECT_FLOAT_EQ(requirement.GetUnlockedRatio(), 1.0f);
    requirement.Source = 8;
    // With source 8 the progress is -2, so the full ratio can come only from the unlock carried
    // into the copy.
    EXPECT_FLOAT_EQ(dynamic_cast<IntSource&>(*requirement.GetCopy()).GetUnlockedRatio(), 1.0f);
}

TEST(RequirementTest, EveryRuleComparesTheProgressWithTheActivationValue) {
    const struct {
        Rule rule;
        int progress;
        // Each rule is tried at the activation value and one step beside it, where a mix-up such
        // as > for >= would show.
        bool unlocked;
    } cases[] = {{Rule::GreaterOrEqualsTo, 5, true}, {Rule::GreaterOrEqualsTo, 4, false}, {Rule::GreaterThan, 5, false},
                 {Rule::GreaterThan, 6, true},       {Rule::EqualsTo, 5, true},           {Rule::EqualsTo, 6, false},
                 {Rule::LessOrEqualsTo, 5, true},    {Rule::LessOrEqualsTo, 6, false},    {Rule::LessThan, 5, false},
                 {Rule::LessThan, 4, true}};
    for (const auto& c : cases) {
        // A new object per case keeps an earlier unlock from leaking in. The start of 100 makes a
        // comparison of the raw source with 5 give wrong answers.
        IntSource requirement(c.rule, 5, 100);
        requirement.Source = 100 + c.progress;
        EXPECT_EQ(requirement.CheckUnlocked(true), c.unlocked) << static_cast<int>(c.rule) << " " << c.progress;
    }
}

TEST(RequirementTest, ARuleOutsideTheEnumerationIsAnArgumentOutOfRangeError) {
    // The constructor accepts the bad rule; the error comes only when the rule is evaluated.
    IntSource numeric(static_cast<Rule>(5), 1, 0);
    EXPECT_THROW(numeric.CheckUnlocked(false), std::out_of_range);
    BoolSource boolean(static_cast<BoolActivationRule>(2));
    EXPECT_THROW(boolean.CheckUnlocked(false), std::out_of_range);
}

TEST(RequirementTest, DoublesAreEqualWithinAThousandthAndShowTheirProgressUncapped) {
    DoubleSource requirement(Rule::EqualsTo, 1.0, 0.0);
    // Off by 0.002 is outside the tolerance, and 0.0005 below is inside it.
    requirement.Source = 1.002;
    EXPECT_FALSE(requirement.CheckUnlocked(false));
    requirement.Source = 1.0005;
    EXPECT_TRUE(requirement.CheckUnlocked(false));

    DoubleSource large(Rule::GreaterOrEqualsTo, 1000000.0, 0.0);
    large.Source = 2500000.0;
    EXPECT_EQ(large.GetActivationDisplayValue(), "1,000,000");
    // Unlike the int form, the progress isn't capped at the activation value; both texts group
    // their thousands.
    EXPECT_EQ(large.GetCurrentDisplayValue(), "2,500,000");
    large.Source = 250000.0;
    // CheckUnlocked was never called on this object, so the ratio still follows the source: 250000
    // / 1000000.
    EXPECT_FLOAT_EQ(large.GetUnlockedRatio(), 0.25f);
}

TEST(RequirementTest, FloatsCompareExactlyAndNotANumberNeverUnlocksNorShowsAsProgress) {
    FloatSource requirement(Rule::EqualsTo, 1.0f, 0.0f);
    // A gap of 0.0005 counts as equal for doubles but not for floats.
    requirement.Source = 1.0005f;
    EXPECT_FALSE(requirement.CheckUnlocked(false));
    requirement.Source = std::nanf("");
    EXPECT_FALSE(requirement.CheckUnlocked(false));
    // NaN / 1 would be NaN, which is reported as 0.
    EXPECT_FLOAT_EQ(requirement.GetUnlockedRatio(), 0.0f);
    FloatSource atZero(Rule::LessThan, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(atZero.GetUnlockedRatio(), 0.0f) << "0 over 0 is no progress";
    // The earlier NaN leaves nothing behind: a proper value still unlocks.
    requirement.Source = 1.0f;
    EXPECT_TRUE(requirement.CheckUnlocked(false));
}

TEST(RequirementTest, ABooleanRequirementIsMetByTheSourceItsRuleNames) {
    BoolSource isFalse(BoolActivationRule::IsFalse);
    isFalse.Source = true;
    EXPECT_FALSE(isFalse.CheckUnlocked(false));
    EXPECT_FLOAT_EQ(isFalse.GetUnlockedRatio(), 0.0f);
    // The text shows the source itself, not whether the rule is met: 1 here while unmet, and 0
    // below once IsFalse is met.
    EXPECT_EQ(isFalse.GetCurrentDisplayValue(), "1");
    isFalse.Source = false;
    EXPECT_TRUE(isFalse.CheckUnlocked(false));
    EXPECT_EQ(isFalse.GetActivationDisplayValue(), "1");
    EXPECT_EQ(isFalse.GetCurrentDisplayValue(), "0");
    EXPECT_FLOAT_EQ(isFalse.GetUnlockedRatio(), 1.0f);
    BoolSource isTrue(BoolActivationRule::IsTrue);
    // The source field starts as false, so this requirement is unmet until the test sets it.
    EXPECT_FALSE(isTrue.CheckUnlocked(false));
    isTrue.Source = true;
    EXPECT_TRUE(isTrue.CheckUnlocked(false));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
