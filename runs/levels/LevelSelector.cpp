#include "runs/levels/LevelSelector.h"

#include "runs/rundata/RunDataManager.h"
#include "runs/worlds/GameModeManager.h"

#include "services/records/EventTutorial.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/extensions/ListExtensions.h"
#include "core/services/AGame.h"
#include "core/services/IGlobalEventAggregator.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <stdexcept>

namespace quarnis {

ENGINE_REGISTER_TYPE(LevelSelector, "Quarnis.LevelSelector", "Quarnis", engine::ScriptBehaviour);

namespace {

using Variant = std::shared_ptr<LevelVariantSO>;

// Candidates of the requested type whose range holds the room.
std::vector<Variant> Fitting(const std::vector<LevelDefinition>& pool, RoomType type, int room) {
    std::vector<Variant> found;
    for (const LevelDefinition& definition : pool)
        if (definition.levelVariant && definition.levelVariant->GetRoomType() == type && definition.ContainsStage(room))
            found.push_back(definition.levelVariant);
    return found;
}

Variant AnyOf(const std::vector<LevelDefinition>& pool) {
    if (pool.empty()) throw std::out_of_range("levelVariants is empty");
    return pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))].levelVariant;
}

} // namespace

const ILevelFlow* LevelSelector::FlowDefinition() const {
    const auto* modes = Service<GameModeManager>();
    return modes != nullptr ? modes->CurrentFlow() : nullptr;
}

std::shared_ptr<LevelVariantSO> LevelSelector::GetRandomVariantByType(RoomType type, int currentRoomNumber,
                                                                      int maxRoomReachedInWorld) const {
    const ILevelFlow* flow = FlowDefinition();
    if (flow == nullptr) return nullptr;
    switch (type) {
    case RoomType::CombatRoom:
    case RoomType::TutorialRoom: {
        std::vector<Variant> candidates;
        const VariantsOverride& early = flow->VariantsOverride();
        if (early.minLevelReachedToBeRemoved >= maxRoomReachedInWorld)
            candidates = Fitting(early.overrideDefinitions, type, currentRoomNumber);
        if (candidates.empty()) candidates = Fitting(flow->LevelVariants(), type, currentRoomNumber);
        if (candidates.empty()) return AnyOf(flow->LevelVariants());
        // The least used variant wins; the shuffle breaks ties at random.
        Utils::ListExtensions::Shuffle(candidates);
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Variant& a, const Variant& b) { return a->startingPriority < b->startingPriority; });
        ++candidates.front()->startingPriority;
        return candidates.front();
    }
    case RoomType::BossRoom: return flow->GetBossVariant(currentRoomNumber);
    case RoomType::WaveRoom: return flow->GetRandomWaveVariant(currentRoomNumber);
    default: {
        std::vector<Variant> shared;
        std::copy_if(sharedLevelVariants.begin(), sharedLevelVariants.end(), std::back_inserter(shared),
                     [type](const Variant& v) { return v && v->GetRoomType() == type; });
        if (shared.empty()) return AnyOf(flow->LevelVariants());
        return shared[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(shared.size())))];
    }
    }
}

void LevelSelector::LoadNextLevel() {
    auto* runData = Service<RunDataManager>();
    const auto* modes = Service<GameModeManager>();
    const ILevelFlow* flow = FlowDefinition();
    if (runData == nullptr || modes == nullptr || flow == nullptr) return;
    const int next = runData->NextRoomNumber();
    const RoomType type = flow->GetLevelDefinition(next);
    int maxRoomReached = 0;
    if (!flow->VariantsOverride().overrideDefinitions.empty() &&
        runData->CurrentGameModeType() == GameModeType::Classic) {
        const std::shared_ptr<GameWorld> world = modes->GetCurrentWorld();
        if (GameWorldProgressDataAdapter* progress = world ? world->ProgressData() : nullptr)
            maxRoomReached = progress->MaxRoomReached();
    }
    std::shared_ptr<LevelVariantSO> variant = GetRandomVariantByType(type, next, maxRoomReached);
    if (!variant) return;
    runData->SetNextRoomNumber(next + 1);
    if (variant->GetRoomType() == RoomType::TutorialRoom) {
        SaveData::AppData()->SetLastTutorialRoomEntered(runData->NextRoomNumber());
        if (IGlobalEventAggregator* events = AGame::GlobalEventAggregator()) events->Trigger(EventTutorial());
    }
    LoadVariant(std::move(variant));
}

} // namespace quarnis
