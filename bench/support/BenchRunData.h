#pragma once
// The run state of the player character's benchmarks: a classic run in its second room, at full health
// and level 1, that keeps nothing it is given.

#include "combat/units/IRunDataManager.h"

namespace bench {

class BenchRunData : public quarnis::IRunDataManager {
public:
    float PlayerHealth() const override { return 100.0f; }
    void SetPlayerHealth(float) override {}
    float PlayerMaxHealth() const override { return 100.0f; }
    void SetPlayerMaxHealth(float) override {}
    float PlayerBonusHealth() const override { return 0.0f; }
    void SetPlayerBonusHealth(float) override {}
    float PlayerCurrentExperience() const override { return 0.0f; }
    void SetPlayerCurrentExperience(float) override {}
    int PlayerLevel() const override { return 1; }
    void SetPlayerLevel(int) override {}
    float PlayerLevelUpThreshold() const override { return 1000.0f; }
    void SetPlayerLevelUpThreshold(float) override {}
    int PlayerDamageTaken() const override { return 0; }
    void SetPlayerDamageTaken(int) override {}
    int NumRevivesRemaining() const override { return 0; }
    void SetNumRevivesRemaining(int) override {}
    int NextRoomNumber() const override { return 2; }
    int CurrentRoomNumber() const override { return 1; }
    quarnis::GameModeType CurrentGameModeType() const override { return quarnis::GameModeType::Classic; }
};

} // namespace bench
