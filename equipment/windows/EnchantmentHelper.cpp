#include "equipment/windows/EnchantmentHelper.h"

#include "equipment/items/ItemInstance.h"
#include "equipment/items/ItemRarityDefinition.h"

#include <algorithm>

namespace quarnis {

namespace {

// The fraction of a step gathered; a step that costs nothing (refused by the content check) is full.
float Fraction(float gathered, int needed) { return needed > 0 ? gathered / static_cast<float>(needed) : 1.0f; }

} // namespace

EnchantmentHelper::EnchantmentHelper(const InventorySystem::ItemInstance& item) : _baseGrade(item.Grade()) {
    _gradeHelperList.push_back({0, 0, 0});
    std::vector<GradeDefinitionItem> grades;
    if (const ItemRarityDefinition* rarity = item.Rarity().get()) grades = rarity->GradeDefinitions();
    std::stable_sort(grades.begin(), grades.end(),
                     [](const GradeDefinitionItem& a, const GradeDefinitionItem& b) { return a.grade < b.grade; });
    int sum = 0;
    _baseTotalExpTokens = item.ExtraExpTokens();
    for (const GradeDefinitionItem& grade : grades) {
        sum += grade.expTokenIncrement;
        _gradeHelperList.push_back({grade.grade, grade.expTokenIncrement, sum});
        if (grade.grade <= _baseGrade) _baseTotalExpTokens += grade.expTokenIncrement;
    }
    _currentTotalTokens = _baseTotalExpTokens;
}

void EnchantmentHelper::SetCurrentSelectedTokens(int tokens) {
    _currentSelectedTokens = tokens;
    _currentTotalTokens = _baseTotalExpTokens + tokens;
}

TokenState EnchantmentHelper::GetState(float p) const {
    const std::vector<GradeHelpItem>& list = _gradeHelperList;
    // A rarity without grades has no step to fill.
    if (list.size() < 2) return {};
    if (p < 0.0f) return {0.0f, 0.0f, list[1].NeededTokens, 0};
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        const GradeHelpItem& step = list[i + 1];
        // The entry of the item's own grade is skipped: its threshold shows no progress towards the next
        // grade rather than a full bar at the current one.
        if (p <= static_cast<float>(step.CumulativeNeededTokens) && step.Grade != _baseGrade) {
            const float progress = p - static_cast<float>(list[i].CumulativeNeededTokens);
            return {static_cast<float>(i) + Fraction(progress, step.NeededTokens), progress, step.NeededTokens,
                    step.Grade};
        }
    }
    const GradeHelpItem& last = list.back();
    const GradeHelpItem& previous = list[list.size() - 2];
    const float progress = p - static_cast<float>(previous.CumulativeNeededTokens);
    return {Fraction(progress, last.NeededTokens) + static_cast<float>(last.Grade) - 1.0f, progress, last.NeededTokens,
            last.Grade};
}

} // namespace quarnis
