// The HUD bar's fly-in in steady play: gains of 1,000 into ten currencies at once, each flown as ten
// pooled chunks that land on their slot and raise the global wallet's displayed value, stepped on
// real-time frames until every chunk has landed. After a warm-up that fills the pools and the flights,
// reports the time per chunk and the heap allocations per gain (each gain's promise, group and routine
// are expected to allocate; the chunks, pools and tweens should not).

#include "bench/support/AllocationCounter.h"
#include "bench/support/NoRegistry.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/currencies/ICurrencyManager.h"
#include "economy/ui/CurrencyChunk.h"
#include "economy/ui/GlobalMultiCurrencyChunksManager.h"
#include "view/behaviours/ParentViewBehaviour.h"

#include "core/services/DefaultGame.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds a headless world in which one currency service holds ten int currencies and one chunk
// manager, placed under a parent view, flies the gains to a single slot. The round closure starts
// the flights and steps the driver until they are over, so rounds do not overlap. Two rounds run
// before measuring starts, and the final check counts them too. The currencies are loaded before
// the manager is used, and the parent view is shown only once its child is wired.
constexpr int kCurrencies = 10;
constexpr int kGain = 1000;
// Used for the report only and not passed to the manager, so it has to stay equal to the number of
// chunks the manager flies for a gain of kGain.
constexpr int kChunksPerGain = 10;
// The last chunk lands 1.47 s after the first starts.
constexpr int kFramesPerRound = 80;

engine::SceneObject* NewChunkTemplate(const std::string& name) {
    engine::SceneObject* chunk = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    auto* component = chunk->AddComponent<quarnis::CurrencyChunk>();
    engine::SceneObject* icon = engine::SceneObject::CreateWith<engine::RectTransform>("Icon");
    icon->GetTransform()->SetParent(chunk->GetTransform());
    component->icon = icon->AddComponent<engine::Image>();
    chunk->SetActive(false);
    return chunk;
}

void BM_GainsFlyIntoTenCurrencies(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quarnis-flyin-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::Application::SetPersistentDataPath(folder.string());
    // The temporary stream is closed at the end of this statement, so the id is in the file before
    // the services are created.
    std::ofstream(folder / "device-id") << "benchdevice0001\n";
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
    std::vector<std::shared_ptr<quarnis::ABaseCurrencyDefinition>> currencies;
    for (int i = 0; i < kCurrencies; ++i) {
        auto currency = engine::Asset::CreateInstance<quarnis::CurrencyDefinitionInt>();
        currency->SetUniqueID("Currency" + std::to_string(i));
        currencies.push_back(currency);
    }
    auto* service = engine::SceneObject::Create("Currencies")->AddComponent<quarnis::CurrencyManager>();
    service->CurrencyDefinitions = currencies;
    service->StartRoutine(service->LoadingRoutine());
    engine::HeadlessDriver driver(0.02f);
    driver.Step();

    auto* root = engine::SceneObject::Create("Root")->AddComponent<quarnis::ParentViewBehaviour>();
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("FlyIn");
    object->GetTransform()->SetParent(root->GetTransform());
    auto* manager = object->AddComponent<quarnis::GlobalMultiCurrencyChunksManager>();
    manager->AdditionPoolUniqueID = "Add";
    manager->AdditionChunkTemplate = NewChunkTemplate("Chunk");
    manager->SubtractionPoolUniqueID = "Sub";
    manager->SubtractionChunkTemplate = NewChunkTemplate("Spent");
    engine::SceneObject* slot = engine::SceneObject::CreateWith<engine::RectTransform>("Slot");
    slot->GetTransform()->SetPosition({0.0f, 10.0f, 0.0f});
    root->OnShowView(nullptr);

    // Ten gains start in the same frame, then 80 frames of 0.02 s pass. That is 1.6 s, longer than
    // the 1.47 s the flights need, so no chunk is still in the air when the next round starts.
    auto round = [&] {
        for (const auto& currency : currencies)
            manager->AnimateCurrency(kGain, slot->GetTransform(), currency, engine::Vector3{-3.0f, -4.0f, 0.0f}, 0.0f);
        for (int frame = 0; frame < kFramesPerRound; ++frame) driver.Step();
    };
    round();
    round();

    long long gains = 0;
    // Whole frames are counted from here, so allocations a frame makes for other reasons are
    // charged to the gains as well.
    const long long before = bench::Allocations();
    for (auto _ : state) {
        round();
        gains += kCurrencies;
    }
    const long long allocations = bench::Allocations() - before;
    state.SetItemsProcessed(gains * kChunksPerGain);
    state.counters["allocs/gain"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(gains));
    // Rate and invert together turn chunks per second into seconds per chunk: 100 chunks in 0.01 s
    // are 10,000 per second, reported as 0.0001 s.
    state.counters["s/chunk"] = benchmark::Counter(static_cast<double>(gains * kChunksPerGain),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    quarnis::ACurrencyPocketOf<int>* pocket = service->GetCurrencyPocket<int>(currencies[0]);
    // The two warm-up rounds raised the displayed value as well, hence the + 2: after 3 timed
    // rounds gains is 30, and 1000 * (30 / 10 + 2) gives 5000. Only the first currency is checked.
    if (pocket == nullptr || pocket->DisplayValue() != kGain * static_cast<int>(gains / kCurrencies + 2))
        state.SkipWithError("the chunks did not all land");
    engine::World::Reset();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}
BENCHMARK(BM_GainsFlyIntoTenCurrencies)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
