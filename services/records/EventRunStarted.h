#pragma once
// Triggered on the game's event aggregator when a new classic run starts: what the player took into it.

#include "core/services/IEvent.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quarnis {

namespace InventorySystem {
class ItemInstance;
}
class TalentDefinition;
enum class WorldDifficultySetting;

class EventRunStarted : public IEvent {
public:
    using Items = std::vector<std::shared_ptr<InventorySystem::ItemInstance>>;
    using Talents = std::vector<std::shared_ptr<TalentDefinition>>;

    EventRunStarted(Items equippedGear, Talents leveledTalents, float totalHealth, float totalDamage,
                    std::vector<std::string> allAttributeStatistics, WorldDifficultySetting worldDiff)
        : EquippedGear(std::move(equippedGear)), LeveledTalents(std::move(leveledTalents)), TotalHealth(totalHealth),
          TotalDamage(totalDamage), AllAttributeStatistics(std::move(allAttributeStatistics)), WorldDiff(worldDiff) {}

    Items EquippedGear;
    Talents LeveledTalents;
    float TotalHealth = 0.0f;
    float TotalDamage = 0.0f;
    // The player's stat lines.
    std::vector<std::string> AllAttributeStatistics;
    WorldDifficultySetting WorldDiff;
};

} // namespace quarnis
