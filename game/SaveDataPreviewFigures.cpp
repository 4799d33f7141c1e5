/*
 * Collects a small summary of the current save from the currency, world and attribute services and
 * offers it to the backup migration. GiveToMigration passes on the Read function itself; Read then
 * asks each service in turn and leaves a figure at its default when its source is absent.
 */
#include "game/SaveDataPreviewFigures.h"

#include "persistence/backend/BackendMigrationManager.h"

#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"

#include "combat/units/PlayerAttributesStatic.h"

#include "economy/currencies/QuarnisCurrencyManager.h"

#include "core/services/AGame.h"
#include "core/services/Services.h"

#include <cmath>

namespace quarnis {

namespace {
// An unset definition or a missing pocket both count as 0.
int Amount(QuarnisCurrencyManager& currencies, const QuarnisCurrencyManager::Definition& definition) {
    ACurrencyPocketOf<int>* pocket = definition ? currencies.GetCurrencyPocket<int>(definition) : nullptr;
    return pocket ? pocket->Value() : 0;
}

// Rounds to the nearest whole number, halves away from zero: 12.5 shows as 13.
int Rounded(const PlayerAttributesStatic::Float& attribute) {
    return attribute ? static_cast<int>(std::lround(attribute->CurrentValue())) : 0;
}
} // namespace

SaveDataPreviewSelection SaveDataPreviewFigures::Read() {
    SaveDataPreviewSelection preview;
    if (auto* currencies = Service<QuarnisCurrencyManager>()) {
        preview.PremiumCurrencyStanding = Amount(*currencies, currencies->DiamondCD);
        preview.SoftCurrencyStanding = Amount(*currencies, currencies->GoldCD);
    }
    if (const auto* modes = Service<GameModeManager>()) {
        // Either world may be null and then adds nothing: normal index 7 with hard index 3 gives
        // 10, normal alone gives 7.
        for (const auto& world : {modes->HighestReachedNormalWorld(), modes->HighestReachedHardWorld()})
            if (world) preview.NumberOfCompletedWorlds += world->WorldIndex();
    }
    if (const auto attributes = PlayerAttributesStatic::Instance()) {
        preview.TotalPlayerAttack = Rounded(attributes->Damage());
        preview.TotalPlayerHealth = Rounded(attributes->Health());
    }
    return preview;
}

void SaveDataPreviewFigures::GiveToMigration() {
    // The address of Read is stored, not its result, so the figures are those at the moment the
    // migration calls it.
    AGame::WhenService<BackendMigrationManager>()->Then(AGame::ServiceCallback<BackendMigrationManager>::FromLambda(
        [](BackendMigrationManager* migration) { migration->previewSource = &SaveDataPreviewFigures::Read; }));
}

} // namespace quarnis
