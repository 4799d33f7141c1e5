#pragma once
// What the player character reads and writes of the run state, which lives in the run-state service of
// the runs (built later; it registers itself under this interface in the service registry). Everything
// a character must carry from room to room is kept there.

#include "persistence/savedata/GameModeType.h"

namespace quarnis {

class IRunDataManager {
public:
    virtual ~IRunDataManager() = default;

    virtual float PlayerHealth() const = 0;
    virtual void SetPlayerHealth(float value) = 0;
    virtual float PlayerMaxHealth() const = 0;
    virtual void SetPlayerMaxHealth(float value) = 0;
    virtual float PlayerBonusHealth() const = 0;
    virtual void SetPlayerBonusHealth(float value) = 0;
    virtual float PlayerCurrentExperience() const = 0;
    virtual void SetPlayerCurrentExperience(float value) = 0;
    virtual int PlayerLevel() const = 0;
    virtual void SetPlayerLevel(int value) = 0;
    // The experience the next level-up needs.
    virtual float PlayerLevelUpThreshold() const = 0;
    virtual void SetPlayerLevelUpThreshold(float value) = 0;
    virtual int PlayerDamageTaken() const = 0;
    virtual void SetPlayerDamageTaken(int value) = 0;
    virtual int NumRevivesRemaining() const = 0;
    virtual void SetNumRevivesRemaining(int value) = 0;
    // The number of the room to be loaded next; the room being played is one less.
    virtual int NextRoomNumber() const = 0;
    virtual int CurrentRoomNumber() const = 0;
    virtual GameModeType CurrentGameModeType() const = 0;
};

} // namespace quarnis
