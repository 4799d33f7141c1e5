#pragma once
// The figures of this device's save that the cloud backup shows beside another account's: both
// currencies, the completed worlds and the player's attack and health, read from the services that own
// them (0 for any not yet registered). The game's start-up hands them to the migration service.

#include "persistence/backend/SaveDataPreviewSelection.h"

namespace quarnis {

class SaveDataPreviewFigures {
public:
    // Premium and soft currency, the reached normal and hard worlds' indices added, and the attack and
    // health attributes rounded; the account level is the migration service's own.
    static SaveDataPreviewSelection Read();
    // Gives the migration service its source whenever one registers.
    static void GiveToMigration();
};

} // namespace quarnis
