#pragma once
// The grade ladder of one item for the enchant window: per grade of its rarity the tokens it costs
// and the running sum from grade 0, the item's own progress from grade 0 (its extra tokens and the
// increments up to its grade; the rarity's base value is not part of it), and the selection on top.

#include "equipment/windows/GradeHelpItem.h"
#include "equipment/windows/TokenState.h"

#include <vector>

namespace quarnis {

namespace InventorySystem {
class ItemInstance;
}

class EnchantmentHelper {
public:
    explicit EnchantmentHelper(const InventorySystem::ItemInstance& item);

    const std::vector<GradeHelpItem>& Grades() const { return _gradeHelperList; }
    int BaseTotalExpTokens() const { return _baseTotalExpTokens; }
    int CurrentSelectedTokens() const { return _currentSelectedTokens; }
    void SetCurrentSelectedTokens(int tokens);
    int CurrentTotalTokens() const { return _currentTotalTokens; }
    const GradeHelpItem& LastGradeItem() const { return _gradeHelperList.back(); }
    bool CanAddTokens() const { return _currentTotalTokens < LastGradeItem().CumulativeNeededTokens; }

    TokenState GetState(float totalTokenProgress) const;
    TokenState GetCurrentState() const { return GetState(static_cast<float>(_currentTotalTokens)); }

private:
    std::vector<GradeHelpItem> _gradeHelperList;
    int _baseTotalExpTokens = 0;
    int _baseGrade = 0;
    int _currentSelectedTokens = 0;
    int _currentTotalTokens = 0;
};

} // namespace quarnis
