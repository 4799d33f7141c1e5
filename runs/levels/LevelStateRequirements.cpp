// The requirement checks, read from the run service at each test, and their type registrations.
#include "runs/levels/EnemyCountRequirement.h"
#include "runs/levels/LevelMode.h"
#include "runs/levels/PlayersHealthRequirement.h"
#include "runs/levels/TotalEnemyHealthRequirement.h"

#include "combat/units/APlayer.h"
#include "combat/units/IGameLevelManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

// Two of the checks turn health into a percentage and compare it with an inclusive range, and the
// third compares a count. Nothing is kept between calls, so a requirement may hold on one hit and
// fail on the next. A missing run, player or mode makes a check false, so it cannot fire a trigger
// by itself.
ENGINE_REGISTER_TYPE(LevelStateRequirement, "Quarnis.LevelStateRequirement", "Quarnis");
ENGINE_REGISTER_TYPE(PlayersHealthRequirement, "Quarnis.PlayersHealthRequirement", "Quarnis", LevelStateRequirement);
ENGINE_REGISTER_TYPE(TotalEnemyHealthRequirement, "Quarnis.TotalEnemyHealthRequirement", "Quarnis",
                     LevelStateRequirement);
ENGINE_REGISTER_TYPE(EnemyCountRequirement, "Quarnis.EnemyCountRequirement", "Quarnis", LevelStateRequirement);

std::string LevelStateRequirement::ToString() const {
    switch (Type()) {
    case LevelRequirementType::PlayersHealth: return "PlayersHealth";
    case LevelRequirementType::TotalEnemyHealth: return "TotalEnemyHealth";
    case LevelRequirementType::EnemyCount: return "EnemyCount";
    }
    // Reached only by a value outside the named cases, which prints as its number.
    return std::to_string(static_cast<int>(Type()));
}

const LevelMode* LevelStateRequirement::CurrentLevelMode() {
    IGameLevelManager* run = Service<IGameLevelManager>();
    return run != nullptr ? run->CurrentLevelMode() : nullptr;
}

bool PlayersHealthRequirement::CheckState() const {
    IGameLevelManager* run = Service<IGameLevelManager>();
    const APlayer* player = run != nullptr ? run->Player() : nullptr;
    // The division below needs a positive maximum. With 30 of 120 health the value is 25, which a
    // range of 20 to 25 accepts.
    if (player == nullptr || player->MaxHealth() <= 0.0f) return false;
    return InRange(player->CurrentHealth() / player->MaxHealth() * 100.0f, Health.x, Health.y);
}

bool TotalEnemyHealthRequirement::CheckState() const {
    const LevelMode* mode = CurrentLevelMode();
    if (mode == nullptr) return false;
    const float max = mode->TotalMaxEnemyHealth();
    // Without a positive total the answer is false, even for a range that starts at 0.
    if (max <= 0.0f) return false;
    return InRange(mode->TotalEnemyHealth() / max * 100.0f, TotalHealth.x, TotalHealth.y);
}

bool EnemyCountRequirement::CheckState() const {
    const LevelMode* mode = CurrentLevelMode();
    // The bound is exclusive: with Count at 3, two living enemies pass and three do not.
    return mode != nullptr && mode->AliveEnemyCount() < Count;
}

} // namespace quarnis
