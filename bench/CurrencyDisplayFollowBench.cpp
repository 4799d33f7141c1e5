// The path of every landing fly-in chunk: a displayed-value change of a followed int pocket reaches a
// controller, its display and a letter formatter, which write the label. Reports the time and the heap
// allocations per change (the amount copy and the text are expected to allocate, nothing else).

#include "bench/support/AllocationCounter.h"
#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/currencies/CurrencyPocketInt.h"
#include "economy/ui/CurrencyController.h"
#include "economy/ui/CurrencyDisplay.h"
#include "economy/ui/SimpleLetterSuffixedCurrencyFormatter.h"
#include "view/behaviours/ParentViewBehaviour.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kChanges = 1000;

void BM_CurrencyDisplayFollowsDisplayedValue(benchmark::State& state) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    auto gold = engine::Asset::CreateInstance<quarnis::CurrencyDefinitionInt>();
    gold->SetUniqueID("Gold");
    // The cast is unchecked and relies on an int definition making an int pocket. This shared
    // pointer must stay alive through the loop, since the controller is handed only the raw
    // pointer.
    auto pocket = std::static_pointer_cast<quarnis::CurrencyPocketInt>(gold->CreateNewCurrencyPocket(nullptr));
    auto* root = engine::SceneObject::Create("Root")->AddComponent<quarnis::ParentViewBehaviour>();
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("Currency");
    object->GetTransform()->SetParent(root->GetTransform());
    auto* label =
        engine::SceneObject::CreateWith<engine::RectTransform>("Label")->AddComponent<engine::RichTextLabel>();
    auto* display = object->AddComponent<quarnis::CurrencyDisplay>();
    display->_ValueText.SetField(label);
    display->_CurrencyFormatter = engine::Asset::CreateInstance<quarnis::SimpleLetterSuffixedCurrencyFormatter>();
    auto* controller = object->AddComponent<quarnis::CurrencyController>();
    controller->SetCurrencyDefinition(gold);
    controller->LinkCurrencyPocket(pocket.get());
    // No driver steps frames here, so the view is shown by hand, once the currency object is under
    // the root and its controller is linked.
    root->OnShowView(nullptr);
    pocket->SetDisplayValue(999000);

    long long changes = 0;
    // Taken after the set-up and the first displayed value, so only the loop's allocations enter
    // the difference.
    const long long before = bench::Allocations();
    for (auto _ : state) {
        // Steps of 7 from 999,000 end at 1,006,000 and pass a million at the 143rd change
        // (1,000,001), so the formatter meets values on both sides of it.
        for (int i = 0; i < kChanges; ++i) pocket->AddDisplayValue(7);
        // Going back to the start gives every iteration the same values, however many the library
        // runs. It is a displayed change too, hence the + 1 below: 1,001 changes an iteration.
        pocket->SetDisplayValue(999000);
        changes += kChanges + 1;
        benchmark::ClobberMemory();
    }
    const long long allocations = bench::Allocations() - before;
    state.SetItemsProcessed(changes);
    state.counters["allocs_per_change"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(changes));
    // An empty label would mean that the changes never got through the controller and display, and
    // the figures would describe a broken chain. The check has to come before the world is reset,
    // while the label still exists.
    if (label->GetText().empty()) state.SkipWithError("the label was not written");
    engine::World::Reset();
}
BENCHMARK(BM_CurrencyDisplayFollowsDisplayedValue);

} // namespace

BENCHMARK_MAIN();
