#pragma once
// The save object of the "playerdata" storage: the account level, its experience, the highest level
// whose level-up was celebrated, and the migration check (written as "_numOfCraftedItems": a new save
// holds -3, one left by an older version 0 or more, which the update refunds lower to -1 and -2).

#include "persistence/storage/AJsonSaveObjectDirty.h"
#include "persistence/storage/DirtyFlag.h"

namespace quarnis {

class PlayerProfileSO : public AJsonSaveObjectDirty {
public:
    void WriteDefaults() override {
        _currentPlayerLevel = 1;
        _currentPlayerExperience = 0;
        _highestCelebratedPlayerLevel = 1;
        _migrationCheck = -3;
    }

    int CurrentPlayerLevel() const { return _currentPlayerLevel; }
    void SetCurrentPlayerLevel(int value) { Set(_currentPlayerLevel, value); }
    int CurrentPlayerExperience() const { return _currentPlayerExperience; }
    void SetCurrentPlayerExperience(int value) { Set(_currentPlayerExperience, value); }
    int HighestCelebratedPlayerLevel() const { return _highestCelebratedPlayerLevel; }
    void SetHighestCelebratedPlayerLevel(int value) { Set(_highestCelebratedPlayerLevel, value); }
    int MigrationCheck() const { return _migrationCheck; }
    void SetMigrationCheck(int value) { Set(_migrationCheck, value); }

    template <class V>
    void JsonMembers(V& v) {
        v("_currentPlayerLevel", _currentPlayerLevel);
        v("_currentPlayerExperience", _currentPlayerExperience);
        v("_highestCelebratedPlayerLevel", _highestCelebratedPlayerLevel);
        v("_numOfCraftedItems", _migrationCheck);
    }

private:
    void Set(int& field, int value) {
        field = value;
        SetDirty(DirtyFlag::OnEndOfFrame);
    }

    int _currentPlayerLevel = 0;
    int _currentPlayerExperience = 0;
    int _highestCelebratedPlayerLevel = 0;
    int _migrationCheck = 0;
};

} // namespace quarnis
