// A reward window's cycle: a multi reward definition of ten currency leaves is shown through pooled
// presets (the multi display and every leaf taken from the display pool), then hidden again (all of
// them released to the pool). Reports the time and the heap allocations per cycle after a warm-up
// cycle; the leaves' texts and their compared amounts are expected to allocate, nothing else.

#include "bench/support/AllocationCounter.h"
#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/rewards/MultiRewardDefinition.h"
#include "economy/rewards/RandomMode.h"
#include "economy/ui/AvailableRewardDefinitionDisplays.h"
#include "economy/ui/CurrencyDisplay.h"
#include "economy/ui/CurrencyRewardDefinitionDisplay.h"
#include "economy/ui/MultiRewardDefinitionDisplay.h"
#include "economy/ui/RewardDefinitionDisplayController.h"
#include "economy/ui/RewardDefinitionDisplayPreset.h"
#include "economy/ui/RewardDisplaysPool.h"
#include "view/behaviours/ParentViewBehaviour.h"

#include "core/services/DefaultGame.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Times showing and hiding a reward of ten leaves whose displays come from a pool. The setup
// builds two display templates, wraps each in a pooled preset, and hands the same presets to the
// pool and to the window's controller. One untimed round then fills the pool and lets the buffers
// grow, after which the loop repeats SetRewardDefinition and Hide. At the end the pool must hold
// the ten leaves again, or the run is reported as an error.
constexpr int kLeaves = 10;

// A null parent leaves the new object without one.
engine::SceneObject* NewObject(const std::string& name, engine::Transform* parent) {
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    if (parent != nullptr) object->GetTransform()->SetParent(parent, false);
    return object;
}

engine::RichTextLabel* NewLabel(const std::string& name, engine::Transform* parent) {
    return NewObject(name, parent)->AddComponent<engine::RichTextLabel>();
}

void BM_RewardDisplayShowAndHide(benchmark::State& state) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
    auto gold = engine::Asset::CreateInstance<quarnis::CurrencyDefinitionInt>();
    gold->SetUniqueID("Gold");

    // The templates lie under an inactive holder, never woken; their copies are.
    engine::SceneObject* templates = engine::SceneObject::Create("Templates");
    templates->SetActive(false);
    engine::SceneObject* leafObject = NewObject("Leaf", templates->GetTransform());
    auto* leaf = leafObject->AddComponent<quarnis::CurrencyRewardDefinitionDisplay>();
    leaf->ProbabilityText = NewLabel("Chance", leafObject->GetTransform());
    leaf->RandomAmountDisplay._exactAmountText = NewLabel("Amount", leafObject->GetTransform());
    // The currency display sits on a child of the leaf with its own value label, so a leaf is a
    // small tree of objects and three labels, not a single one.
    engine::SceneObject* currencyObject = NewObject("Currency", leafObject->GetTransform());
    auto* currency = currencyObject->AddComponent<quarnis::CurrencyDisplay>();
    currency->_ValueText.SetField(NewLabel("Value", currencyObject->GetTransform()));
    leaf->CurrencyDisplay = currency;
    engine::SceneObject* multiObject = NewObject("Multi", templates->GetTransform());
    auto* multi = multiObject->AddComponent<quarnis::MultiRewardDefinitionDisplay>();
    multi->CustomMainTransform = NewObject("Main", multiObject->GetTransform())->GetTransform();

    auto multiPreset = engine::Asset::CreateInstance<quarnis::RewardDefinitionDisplayPreset>();
    multiPreset->SetDisplayTemplate(multiObject);
    multiPreset->Pooled = true;
    multiPreset->InitInstances = 1;
    auto leafPreset = engine::Asset::CreateInstance<quarnis::RewardDefinitionDisplayPreset>();
    leafPreset->SetDisplayTemplate(leafObject);
    leafPreset->Pooled = true;
    // Ten at the start and ten at most, matching the leaves of the reward. The check at the end
    // expects exactly this number back, so kLeaves has to drive both.
    leafPreset->InitInstances = kLeaves;
    leafPreset->MaxPoolSize = kLeaves;

    auto* pool = engine::SceneObject::Create("Pool")->AddComponent<quarnis::RewardDisplaysPool>();
    // The controller below gets the same two presets. The final count asks the pool by the leaf
    // preset's id, so both sides have to share them.
    pool->RewardDisplayPresets = {multiPreset, leafPreset};
    auto* root = engine::SceneObject::Create("Root")->AddComponent<quarnis::ParentViewBehaviour>();
    engine::SceneObject* window = NewObject("Window", root->GetTransform());
    auto* controller = window->AddComponent<quarnis::RewardDefinitionDisplayController>();
    controller->parentTransform = NewObject("Content", window->GetTransform())->GetTransform();
    controller->_availableDisplays = engine::Asset::CreateInstance<quarnis::AvailableRewardDefinitionDisplays>();
    controller->_availableDisplays->Displays = {multiPreset, leafPreset};
    // The parent view is shown before the first reward is set, so the window's cycles run under a
    // shown view.
    root->OnShowView(nullptr);

    auto reward = std::make_shared<quarnis::MultiRewardDefinition>();
    // The amounts run from 100 to 1000 in steps of 100, so no two leaves show the same one.
    for (int i = 0; i < kLeaves; ++i) {
        reward->RewardDefinitions->push_back(std::make_shared<quarnis::CurrencyIntRewardDefinition>(
            gold, 100 * (i + 1), quarnis::RandomMode::PercentChance, 12.5f));
    }
    // Warm-up: the pool's stacks, the lists and the labels reach their sizes.
    controller->SetRewardDefinition(reward.get());
    controller->Hide();

    long long cycles = 0;
    // Read after the warm-up round, so the setup and the first growth of the buffers are left out.
    const long long before = bench::Allocations();
    for (auto _ : state) {
        // The controller is given a raw pointer; the shared pointer above keeps the definition
        // alive until the function ends.
        controller->SetRewardDefinition(reward.get());
        controller->Hide();
        ++cycles;
        // Makes the compiler treat memory as read and changed here, so it cannot drop or merge the
        // writes of a round.
        benchmark::ClobberMemory();
    }
    // Taken before the counters are filled in, as their names and map entries may allocate too.
    const long long allocations = bench::Allocations() - before;
    state.SetItemsProcessed(cycles);
    // Already divided by the rounds, so the counter carries no averaging flag: 400 allocations in
    // 20 rounds are reported as 20.
    state.counters["allocs_per_cycle"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(cycles));
    state.counters["pooled_leaves"] = static_cast<double>(pool->PooledCount(leafPreset->GetPoolID()));
    // Fewer than ten would mean that Hide did not give the leaves back, and the timing would no
    // longer be that of a pooled round.
    if (pool->PooledCount(leafPreset->GetPoolID()) != kLeaves) state.SkipWithError("the leaves were not pooled");
    engine::World::Reset();
}
BENCHMARK(BM_RewardDisplayShowAndHide);

} // namespace

BENCHMARK_MAIN();
