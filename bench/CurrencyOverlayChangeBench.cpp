// The HUD bar's path of every landing chunk: a displayed-value change of a watched currency whose slot
// is shown reaches the overlay, the slot's controller and display, its "Flash" trigger and the
// particle burst at the slot. Reports the time and heap allocations per change (the number's text is
// expected to allocate, nothing else).

#include "bench/support/AllocationCounter.h"
#include "bench/support/NoRegistry.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/ui/CurrencyChangeParticles.h"
#include "economy/ui/CurrencyDisplay.h"
#include "economy/ui/CurrencyOverlaySlots.h"
#include "economy/ui/DynamicCurrencyOverlay.h"
#include "economy/ui/DynamicCurrencyOverlayItem.h"
#include "economy/ui/GlobalCurrencyController.h"
#include "view/behaviours/ParentViewBehaviour.h"

#include "core/services/DefaultGame.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Builds one currency, one overlay and one slot template, has the overlay show the slot, and then
// changes the pocket's displayed value directly, without chunks or a gain. Each timed iteration
// makes 1,000 small additions, sets the value back and steps one frame. The order of the setup
// matters: the currency is loaded first, the overlay gets its fields while it is inactive, and the
// window's currencies are set only after the parent view is shown. The last check makes sure that
// a slot was really there to react.
constexpr int kChanges = 1000;

engine::SceneObject* NewSlotTemplate() {
    engine::SceneObject* slot = engine::SceneObject::CreateWith<engine::RectTransform>("Slot");
    // Switched off before the components are added, so that they are wired to each other while the
    // template is inactive.
    slot->SetActive(false);
    engine::SceneObject* target = engine::SceneObject::CreateWith<engine::RectTransform>("Target");
    target->GetTransform()->SetParent(slot->GetTransform());
    engine::SceneObject* label = engine::SceneObject::CreateWith<engine::RectTransform>("Label");
    label->GetTransform()->SetParent(slot->GetTransform());
    auto* display = slot->AddComponent<quarnis::CurrencyDisplay>();
    display->_ValueText.SetField(label->AddComponent<engine::RichTextLabel>());
    auto* controller = slot->AddComponent<quarnis::GlobalCurrencyController>();
    auto* item = slot->AddComponent<quarnis::DynamicCurrencyOverlayItem>();
    item->CurrencyController = controller;
    item->_animationTarget = target->GetTransform();
    // The slot's authored controller: the two triggers a change sets.
    auto triggers = engine::AnimatorController::Create("Slot");
    for (const char* trigger : {"Flash", "Spent"})
        triggers->AddParameter(trigger, engine::AnimatorControllerParameterType::Trigger);
    engine::AnimatorStateMachine& base = triggers->AddLayer("Base").stateMachine;
    base.defaultState = "Idle";
    // This is the only state and it has no transitions, so a trigger can be set but leads nowhere,
    // and the animator's share of the cost stays the same from change to change.
    base.AddState("Idle");
    item->animator = slot->AddComponent<engine::Animator>();
    item->animator->SetController(triggers);
    return slot;
}

void BM_DisplayedChangeOfAShownSlot(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quarnis-overlay-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::Application::SetPersistentDataPath(folder.string());
    std::ofstream(folder / "device-id") << "benchdevice0001\n";
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
    auto gold = engine::Asset::CreateInstance<quarnis::CurrencyDefinitionInt>();
    gold->SetUniqueID("Gold");
    auto* service = engine::SceneObject::Create("Currencies")->AddComponent<quarnis::CurrencyManager>();
    service->CurrencyDefinitions = {gold};
    service->StartRoutine(service->LoadingRoutine());
    engine::HeadlessDriver driver(0.02f);
    driver.Step();

    auto* root = engine::SceneObject::Create("Root")->AddComponent<quarnis::ParentViewBehaviour>();
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("Overlay");
    // Stays inactive until the parent transform, the slot template, the watched currencies and the
    // particles are assigned, so the overlay does not become active with empty fields.
    object->SetActive(false);
    object->GetTransform()->SetParent(root->GetTransform());
    auto* overlay = object->AddComponent<quarnis::DynamicCurrencyOverlay>();
    auto* particles = object->AddComponent<quarnis::CurrencyChangeParticles>();
    particles->Particles = engine::SceneObject::Create("Burst")->AddComponent<engine::ParticleSystem>();
    overlay->UpParentTransform = object->GetTransform();
    overlay->OverlayItemTemplate = NewSlotTemplate();
    overlay->UpCurrencies = {gold};
    object->SetActive(true);
    root->OnShowView(nullptr);
    // The overlay is handed a pointer to this list, which lives until the end of the function and
    // so outlasts the frames stepped below.
    const quarnis::ACurrencyOverlay::Currencies asked{gold};
    overlay->SetWindowCurrencies(&asked);
    // 50 frames of 0.02 s give the slot one second to appear before anything is measured.
    for (int frame = 0; frame < 50; ++frame) driver.Step();

    quarnis::ACurrencyPocketOf<int>* pocket = service->GetCurrencyPocket<int>(gold);
    // From here the additions of 7 pass one million: after 142 of them the value is 999,994, after
    // 143 it is 1,000,001. The text is therefore built for six and for seven digits.
    pocket->SetDisplayValue(999000);
    long long changes = 0;
    const long long before = bench::Allocations();
    for (auto _ : state) {
        for (int i = 0; i < kChanges; ++i) pocket->AddDisplayValue(7);
        // Brings the value back from 1,006,000, so each iteration goes through the same numbers
        // and the value does not grow with the iteration count. It is a change too, hence kChanges
        // + 1.
        pocket->SetDisplayValue(999000);
        changes += kChanges + 1;
        // One frame is shared by 1,001 changes, so its time and allocations add little to the
        // figure for a single change.
        driver.Step();
        benchmark::ClobberMemory();
    }
    const long long allocations = bench::Allocations() - before;
    state.SetItemsProcessed(changes);
    state.counters["allocs/change"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(changes));
    // Without a shown slot the changes would skip the path to be measured and the figures would
    // look too good, so the run is reported as an error.
    if (quarnis::CurrencyOverlaySlots::ActiveItems(*overlay).size() != 1) state.SkipWithError("the slot was not shown");
    engine::World::Reset();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}
BENCHMARK(BM_DisplayedChangeOfAShownSlot);

} // namespace

BENCHMARK_MAIN();
