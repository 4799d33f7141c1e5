/*
 * Checks a value paired with an on/off switch, and the helpers that read such values singly or as
 * sequences. Direct access ignores the switch, while the evaluating helpers give an empty result
 * for a value that is switched off. The sequence tests build a range once, change the source list
 * and walk the same range again, so the ranges must refer to the source and the list must outlive
 * them.
 */
#include "core/data/ToggleableField.h"
#include "core/data/ToggleableFieldExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quarnis::Vanto::DataStructures;

namespace {
template <class Range>
std::vector<std::string> Walk(const Range& range) {
    std::vector<std::string> out;
    for (const auto& value : range) out.push_back(value);
    return out;
}
} // namespace

TEST(ToggleableField, DefaultIsOnWithTheDefaultValue) {
    ToggleableField<std::string> field;
    EXPECT_TRUE(field.IsToggled());
    EXPECT_EQ(field.Field(), "");
    ToggleableField<int> number;
    EXPECT_EQ(number.Field(), 0);
}

TEST(ToggleableField, EvaluateHonoursTheSwitchWhileConversionDoesNot) {
    ToggleableField<std::string> off("title", false);
    EXPECT_EQ(ToggleableFieldExtensions::EvaluateField(off), "");
    const std::string& stored = off;
    // The conversion hands out the stored text even while the switch is off.
    EXPECT_EQ(stored, "title");
    off.SetIsToggled(true);
    EXPECT_EQ(ToggleableFieldExtensions::EvaluateField(off), "title");
    EXPECT_EQ(ToggleableFieldExtensions::ToNullable(ToggleableField<int>(4, true)), 4);
    // Off gives an empty optional and not 0, so a caller can tell it from a stored zero.
    EXPECT_FALSE(ToggleableFieldExtensions::ToNullable(ToggleableField<int>(4, false)).has_value());
}

TEST(ToggleableField, SequencesAreLazyAndReadTheListOnEveryWalk) {
    std::vector<ToggleableField<std::string>> list{{"a", true}, {"b", false}, {"c", true}, {"d", false}};
    const auto all = ToggleableFieldExtensions::ToValueList(list);
    const auto off = ToggleableFieldExtensions::ToValueListFiltered(list, false);
    const auto on = ToggleableFieldExtensions::ToValueListFiltered(list, true);
    EXPECT_EQ(Walk(all), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(Walk(off), (std::vector<std::string>{"b", "d"}));
    EXPECT_EQ(Walk(on), (std::vector<std::string>{"a", "c"}));

    list[0].SetIsToggled(false); // the first element changes: a cached begin would miss it
    list[3].SetIsToggled(true);
    EXPECT_EQ(Walk(off), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Walk(on), (std::vector<std::string>{"c", "d"}));
    // Growing the vector may move its elements, so iterators taken when the range was built would
    // no longer be valid here.
    list.push_back({"e", false});
    EXPECT_EQ(Walk(all).size(), 5u);
}

TEST(ToggleableField, ToToggleableListMakesNewSwitchedOnFieldsEachWalk) {
    std::vector<int> values{1, 2};
    const auto fields = ToggleableFieldExtensions::ToToggleableList(values);
    std::vector<int> seen;
    for (ToggleableField<int> field : fields) {
        EXPECT_TRUE(field.IsToggled());
        seen.push_back(field.Field());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    values[1] = 5;
    // The 5 was written after the range was built, so values are wrapped during the walk.
    auto it = fields.begin();
    ++it;
    EXPECT_EQ((*it).Field(), 5);
}
