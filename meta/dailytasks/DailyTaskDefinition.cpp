/*
 * Builds the run of a daily task and tracks how many of its paid starts are used.
 * GenerateGameBundle picks a weighted flow preset for the highest reached world and takes the
 * difficulty from that world's own flow. The start count lives in the events save, keyed by the
 * task's id; UpdateState derives the state from it and has to run after the count or the current
 * task changes. Remote configuration can replace the price list, whose length is also the number
 * of starts.
 */
#include "meta/dailytasks/DailyTaskDefinition.h"

#include "meta/dailytasks/DailyTaskGameBundle.h"
#include "meta/events/EventsDataSO.h"

#include "runs/levels/LevelFlowInstance.h"
#include "runs/worlds/GameModeManager.h"

#include "persistence/remote/RemoteUpdateResolveResult.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/storage/TypeAllowList.h"

#include "core/random/WeightedRandomBag.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(DailyTaskDefinition, "Quarnis.DailyTaskDefinition", "Quarnis", EventDefinition);

namespace {

constexpr const char* kLog = "[DailyTaskDefinition] ";
// The room and wave segment of the highest world's flow whose difficulty the task's run takes.
constexpr int kDifficultyStage = 10;
constexpr int kDifficultySegment = 0;

int IncrementOf(float multiplier) { return static_cast<int>(std::lround((multiplier - 1.0f) * 100.0f)); }

} // namespace

std::shared_ptr<IGameBundle> DailyTaskDefinition::GenerateGameBundle() { return GenerateGameBundle(nullptr); }

// Returns null, with an error logged, when there is no reached world or no preset can be drawn for
// it. A given generator is consumed by the bag, which lets a caller make the draw repeatable.
std::shared_ptr<DailyTaskGameBundle>
DailyTaskDefinition::GenerateGameBundle(std::unique_ptr<base::runtime::SystemRandom> random) {
    auto* worlds = Service<GameModeManager>();
    const std::shared_ptr<GameWorld> world = worlds ? worlds->GetHighestReachedWorld() : nullptr;
    if (!world) {
        engine::Log::Error(std::string(kLog) + "No highest reached world to build the bundle of " + ToString(), this);
        return nullptr;
    }
    using Bag = Vanto::Utils::Helpers::Random::WeightedRandomBag<const FlowDefinitionPreset*>;
    Bag bag = random ? Bag(std::move(random)) : Bag();
    // The bag holds pointers into flowPool, so the pool must not change until the draw is used.
    for (const FlowDefinitionPreset& preset : flowPool)
        if (preset.worldRange.Contains(world.get())) bag.AddEntry(&preset, preset.weight);
    const FlowDefinitionPreset* preset = nullptr;
    if (!bag.TryGetRandom(preset) || preset == nullptr) {
        engine::Log::Error(std::string(kLog) + "No flow preset of " + ToString() + " is for world " + world->UniqueID(),
                           this);
        return nullptr;
    }
    // The preset supplies the layout, while the increments below come from the world, so the same
    // preset gets harder as the player advances.
    auto flow = std::make_shared<EventLevelFlowInstance>(preset->flow);
    if (const std::shared_ptr<LevelFlowDefinition>& own = world->levelFlowDefinition) {
        flow->baseHpIncrement = IncrementOf(own->GetHpMultiplier(kDifficultyStage, kDifficultySegment));
        flow->baseDmgIncrement = IncrementOf(own->GetDmgMultiplier(kDifficultyStage, kDifficultySegment));
    } else {
        engine::Log::Warning(std::string(kLog) + "World " + world->UniqueID() + " has no flow: no increments", this);
    }
    // Unlike shared_from_this, this does not throw when no shared pointer owns the task; the
    // bundle then gets a null definition.
    auto self = std::dynamic_pointer_cast<DailyTaskDefinition>(weak_from_this().lock());
    return std::make_shared<DailyTaskGameBundle>(std::move(self), preset->Skin(), std::move(flow));
}

void DailyTaskDefinition::OnRunStarted() {
    // With three prices, the third start brings the count to 3, and the update then makes the task
    // Completed.
    SetCurrentStartCount(CurrentStartCount() + 1);
    UpdateState();
}

void DailyTaskDefinition::ClearData() {
    SetCurrentStartCount(0);
    UpdateState();
}

void DailyTaskDefinition::UpdateState() {
    // The check for an empty id keeps a task without one from matching a save that names no
    // current task.
    const bool current =
        SaveData::IsLoaded() && !UniqueID().empty() && SaveData::EventsData()->CurrentDailyTaskID() == UniqueID();
    // A task that is not current is Locked even when its starts are used up. A current task with
    // no prices is Completed at once, since 0 >= 0.
    _currentState = !current ? DailyTaskState::Locked : Completed() ? DailyTaskState::Completed : DailyTaskState::Ready;
    // Sent on every update, even when the state is the same, so listeners can also follow the
    // start count.
    _stateChanged.Dispatch();
}

platform::localisation::LocalizedString DailyTaskDefinition::DescriptionLocalized() const {
    // The reference is asked on each call, so a change of skin shows at the next read.
    return descriptionLocalized && descriptionLocalized->HasCurrent() ? descriptionLocalized->Current()
                                                                      : descriptionLocalizedDefault;
}

std::shared_ptr<engine::Sprite> DailyTaskDefinition::BigImage() const {
    return bigImage && bigImage->HasCurrent() ? bigImage->Current() : bigImageDefault;
}

int DailyTaskDefinition::CurrentStartCount() const {
    return SaveData::IsLoaded() ? SaveData::EventsData()->DailyTaskStartCount(UniqueID()) : 0;
}

void DailyTaskDefinition::SetCurrentStartCount(int value) {
    if (SaveData::IsLoaded()) SaveData::EventsData()->SetDailyTaskStartCount(UniqueID(), value);
}

std::shared_ptr<IUniversalPrice> DailyTaskDefinition::GetStartPrice(int index) const {
    if (startPricing.empty()) return nullptr;
    // Tested before the cast below, which would turn a negative index into a huge one and quietly
    // yield the last price.
    if (index < 0)
        throw std::out_of_range(std::string(kLog) + "index: no start price at " + std::to_string(index) + " of " +
                                ToString());
    const auto last = startPricing.size() - 1;
    // With three prices, index 1 gives the second and index 5 is capped at 2, the third.
    return startPricing[std::min(static_cast<std::size_t>(index), last)];
}

std::vector<std::shared_ptr<SkillDefinition>> DailyTaskDefinition::GetRandomSkills() const {
    std::vector<std::shared_ptr<SkillDefinition>> skills;
    // Each entry draws on its own, so two entries whose tables share a skill may both return it.
    for (const SkillDropTableSelectionItem& item : skillSelectionPack) {
        if (!item.dropTable) continue;
        for (std::shared_ptr<SkillDefinition>& skill :
             item.dropTable->GetRandomSkills(item.count, false, false, nullptr))
            skills.push_back(std::move(skill));
    }
    return skills;
}

void DailyTaskDefinition::OnRemoteUpdate() {
    using Prices = std::vector<std::shared_ptr<IUniversalPrice>>;
    // The callback holds the task weakly: it neither keeps the task alive nor touches it once it
    // is gone. As shared_from_this is used here, the task must already be owned by a shared
    // pointer.
    remoteStartPricingDefinition.UpdateValue<Prices>(
        [self = std::weak_ptr<DailyTaskDefinition>(std::static_pointer_cast<DailyTaskDefinition>(shared_from_this()))](
            const Prices& prices, RemoteUpdateResolveResult result) {
            const std::shared_ptr<DailyTaskDefinition> task = self.lock();
            // The new list also changes TotalAvailableStarts, while the stored state stays as it
            // is until the next UpdateState.
            if (task && result == RemoteUpdateResolveResult::Success && !prices.empty()) task->startPricing = prices;
        },
        TypeAllowList::Of<IUniversalPrice>(), false);
}

bool DailyTaskDefinition::TryGetRewardForWorld(const GameWorld* world,
                                               std::shared_ptr<IRewardDefinition>& reward) const {
    if (!rewardDefinition) {
        // Cleared so that a caller reusing its variable does not keep an earlier reward.
        reward = nullptr;
        return false;
    }
    return rewardDefinition->TryGetReward(world, reward);
}

} // namespace quarnis
