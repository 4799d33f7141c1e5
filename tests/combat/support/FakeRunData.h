/*
 * Backs the run-data interface with plain public fields: setters store exactly what they are given
 * and getters read it back, with no clamping, no signals and no effect of one field on another.
 * Keeping the values consistent is left to the code that writes them.
 */
#pragma once
// A run state for combat tests and benchmarks: registers itself under IRunDataManager while alive and
// keeps what the player character writes, starting from a full 100 health at level 1 in a classic run.

#include "combat/units/IRunDataManager.h"

#include "core/services/Services.h"

namespace quarnis::test {

class FakeRunData : public IRunDataManager {
public:
    FakeRunData() { RegisterService<IRunDataManager>(this); }
    ~FakeRunData() override { UnregisterService<IRunDataManager>(this); }
    FakeRunData(const FakeRunData&) = delete;
    FakeRunData& operator=(const FakeRunData&) = delete;

    // Health may exceed maxHealth or drop below zero here, and passing the threshold raises no
    // level: 1200 experience against 1000 leaves the level at 1 until SetPlayerLevel is called.
    float health = 100.0f, maxHealth = 100.0f, bonus = 0.0f, experience = 0.0f, threshold = 1000.0f;
    int level = 1, damageTaken = 0, revives = 0, nextRoom = 2;
    GameModeType mode = GameModeType::Classic;

    float PlayerHealth() const override { return health; }
    void SetPlayerHealth(float value) override { health = value; }
    float PlayerMaxHealth() const override { return maxHealth; }
    void SetPlayerMaxHealth(float value) override { maxHealth = value; }
    float PlayerBonusHealth() const override { return bonus; }
    void SetPlayerBonusHealth(float value) override { bonus = value; }
    float PlayerCurrentExperience() const override { return experience; }
    void SetPlayerCurrentExperience(float value) override { experience = value; }
    int PlayerLevel() const override { return level; }
    void SetPlayerLevel(int value) override { level = value; }
    float PlayerLevelUpThreshold() const override { return threshold; }
    void SetPlayerLevelUpThreshold(float value) override { threshold = value; }
    int PlayerDamageTaken() const override { return damageTaken; }
    void SetPlayerDamageTaken(int value) override { damageTaken = value; }
    int NumRevivesRemaining() const override { return revives; }
    void SetNumRevivesRemaining(int value) override { revives = value; }
    int NextRoomNumber() const override { return nextRoom; }
    // Derived from nextRoom and not stored: the default of 2 gives room 1. Setting nextRoom in a
    // test moves both answers.
    int CurrentRoomNumber() const override { return nextRoom - 1; }
    GameModeType CurrentGameModeType() const override { return mode; }
};

} // namespace quarnis::test
