/*
 * Turns stored experience into account levels. The values live in the player profile save, reached
 * anew through SaveData on each call, so this service keeps no copy that could go stale; the level
 * table supplies costs and rewards.
 */
#include "persistence/savedata/PlayerProfileManager.h"

#include "persistence/savedata/PlayerProfileSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/SignalExtensions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(PlayerProfileManager, "Quarnis.PlayerProfileManager", "Quarnis", engine::ScriptBehaviour);

int PlayerProfileManager::CurrentLevel() const { return SaveData::PlayerProfile()->CurrentPlayerLevel(); }

void PlayerProfileManager::SetCurrentLevel(int value) {
    SaveData::PlayerProfile()->SetCurrentPlayerLevel(value);
    // Deferred to the end of the frame, so a gain that crosses several levels signals once.
    SignalExtensions::DispatchOnEOF(LevelUpdated);
}

int PlayerProfileManager::CurrentExperience() const { return SaveData::PlayerProfile()->CurrentPlayerExperience(); }

void PlayerProfileManager::SetCurrentExperience(int value) {
    SaveData::PlayerProfile()->SetCurrentPlayerExperience(value);
    TryLevelUp();
}

int PlayerProfileManager::HighestCelebratedLevel() const {
    return SaveData::PlayerProfile()->HighestCelebratedPlayerLevel();
}

void PlayerProfileManager::SetHighestCelebratedLevel(int value) {
    SaveData::PlayerProfile()->SetHighestCelebratedPlayerLevel(value);
}

// With 250 experience at level 1 and costs of 100, 120 and 150, two passes reach level 3 and leave
// 30.
void PlayerProfileManager::TryLevelUp() {
    int experience = CurrentExperience();
    while (true) {
        // Asked again on each pass, because the cost depends on the level just raised.
        const int need = GetRequiredExpForNextLevel();
        // Without a table the cost is 0 and this branch ends the loop, which could otherwise run
        // forever.
        if (need <= 0) {
            engine::Log::Error("[PlayerProfileManager] Level " + std::to_string(CurrentLevel() + 1) + " needs " +
                                   std::to_string(need) + " experience; the level-up stops",
                               this);
            break;
        }
        if (experience < need) break;
        SetCurrentLevel(CurrentLevel() + 1);
        experience -= need;
    }
    // Written straight to the profile: SetCurrentExperience would call back into this method.
    SaveData::PlayerProfile()->SetCurrentPlayerExperience(experience);
}

int PlayerProfileManager::GetRequiredExp(int level) const {
    return levelUpTable ? levelUpTable->GetRequiredExp(level) : 0;
}

std::shared_ptr<IRewardDefinition> PlayerProfileManager::GetReward(int level) const {
    return levelUpTable ? levelUpTable->GetReward(level) : nullptr;
}

} // namespace quarnis
