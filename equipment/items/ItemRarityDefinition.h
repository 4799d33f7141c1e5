#pragma once
// An item rarity: its save id, its rank among the rarities (compare value) and its caps.

#include "persistence/definitions/ASavedDefinition.h"

#include <string>

namespace quarnis {

class ItemRarityDefinition : public ASavedDefinition {
public:
    std::string SaveID() const override { return _SaveID; }
    void SetSaveID(const std::string& value) override { _SaveID = value; }

    int compareValue = 0;
    int MaxGrade = 0;
    int maxLevel = 1;

    template <class V>
    void Fields(V& v) {
        v("_SaveID", _SaveID);
        v("compareValue", compareValue);
        v("MaxGrade", MaxGrade);
        v("maxLevel", maxLevel);
    }

private:
    std::string _SaveID;
};

} // namespace quarnis
