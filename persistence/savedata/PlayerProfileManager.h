#pragma once
// The account level service: the level and experience of the player profile save, levelled up through
// the level table whenever experience is added; LevelUpdated is dispatched once at the end of a frame
// in which the level changed.

#include "persistence/savedata/LevelUpTable.h"

#include "core/services/AServiceManager.h"

#include "economy/records/IRewardDefinition.h"

#include "base/signals/Signal.h"

#include <memory>

namespace quarnis {

class PlayerProfileManager : public AServiceManager<PlayerProfileManager> {
public:
    std::shared_ptr<LevelUpTable> levelUpTable;
    base::signals::Signal<> LevelUpdated;

    int CurrentLevel() const;
    void SetCurrentLevel(int value);
    int CurrentExperience() const;
    // Stores the experience, then levels up as far as it reaches.
    void SetCurrentExperience(int value);
    int HighestCelebratedLevel() const;
    void SetHighestCelebratedLevel(int value);

    // Stops, with an error logged, at a required experience of 0 or less.
    void TryLevelUp();
    int GetRequiredExp(int level) const;
    int GetRequiredExpForNextLevel() const { return GetRequiredExp(CurrentLevel() + 1); }
    std::shared_ptr<IRewardDefinition> GetReward(int level) const;

    template <class V>
    void Fields(V& v) {
        v("levelUpTable", levelUpTable);
    }
};

} // namespace quarnis
