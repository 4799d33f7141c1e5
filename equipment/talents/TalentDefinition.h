#pragma once
// A talent: a permanent upgrade with a level from 0 to its maximum, referred to by its save id. Its
// level record is shared with the talents save once saved.

#include "equipment/talents/TalentData.h"

#include "persistence/definitions/SavedDefinition.h"

#include <memory>

namespace quarnis {

class TalentDefinition : public SavedDefinition {
public:
    float randomWeight = 1.0f;
    int maxLevel = 1;

    // The record's level; a level-0 record is made when there is none.
    int CurrentLevel();
    void SetCurrentLevel(int level);
    bool IsMaxLevel() { return CurrentLevel() >= maxLevel; }
    const std::shared_ptr<TalentData>& Data() const { return _data; }
    void SetData(std::shared_ptr<TalentData> data) { _data = std::move(data); }
    // A new level-0 record.
    void ClearData() { _data = std::make_shared<TalentData>(); }

    template <class V>
    void Fields(V& v) {
        SavedDefinition::Fields(v);
        v("randomWeight", randomWeight);
        v("maxLevel", maxLevel);
    }

private:
    std::shared_ptr<TalentData> _data;
};

} // namespace quarnis
