// The cost of the UI in a steady frame: 500 graphics (images and labels) under 5 overlay canvases with
// raycasters, a mouse resting over them. Each frame lays the root canvases out, the event system
// raycasts the mouse once through every raycaster, and the render record takes every graphic.
// Reports the time per graphic per frame and the heap allocations of one steady frame.
#include "bench/support/AllocationCounter.h"
#include "bench/support/NoRegistry.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderRecord.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kCanvases = 5;
constexpr int kGraphicsPerCanvas = 100;
constexpr int kGraphics = kCanvases * kGraphicsPerCanvas;

engine::SceneObject* NewUiObject(const std::string& name, engine::SceneObject* parent) {
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
    return object;
}

void BuildWorld() {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    for (int c = 0; c < kCanvases; ++c) {
        engine::SceneObject* root = NewUiObject("Canvas", nullptr);
        root->AddComponent<engine::Canvas>()->SetSortingOrder(c);
        root->AddComponent<engine::GraphicRaycaster>();
        engine::SceneObject* panel = NewUiObject("Panel", root);
        panel->AddComponent<engine::CanvasGroup>()->SetAlpha(0.9f);
        for (int g = 0; g < kGraphicsPerCanvas; ++g) {
            engine::SceneObject* item = NewUiObject("Item", panel);
            auto* rect = static_cast<engine::RectTransform*>(item->GetTransform());
            rect->SetSizeDelta({100, 50});
            rect->SetAnchoredPosition({static_cast<float>((g % 10) * 100 - 450), static_cast<float>((g / 10) * 50)});
            if (g % 5 == 0) {
                item->AddComponent<engine::RichTextLabel>()->SetText("<b>Level " + std::to_string(g) + "</b>");
            } else {
                item->AddComponent<engine::Image>();
            }
        }
    }
    engine::Input::InjectMouseMove({540, 1000});
}

void BM_UiFrame(benchmark::State& state) {
    BuildWorld();
    engine::HeadlessDriver driver(0.02f);
    driver.Run(10); // both records and every list have grown
    bench::ResetAllocations();
    driver.Step();
    const long long allocations = bench::Allocations();
    for (auto _ : state) driver.Step();
    state.counters["allocations_per_frame"] = static_cast<double>(allocations);
    state.counters["ns_per_graphic"] = benchmark::Counter(static_cast<double>(state.iterations()) * kGraphics,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    std::size_t recorded = 0;
    for (const engine::CanvasRecord& c : engine::RenderRecord::Last().Canvases()) recorded += c.graphicCount;
    state.counters["recorded_graphics"] = static_cast<double>(recorded);
    engine::World::Reset();
}

// One raycast of the resting mouse through the five raycasters, on its own.
void BM_RaycastAll(benchmark::State& state) {
    BuildWorld();
    engine::HeadlessDriver driver(0.02f);
    driver.Run(2);
    engine::EventSystem* events = engine::EventSystem::Current();
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll({540, 1000}, hits);
    bench::ResetAllocations();
    events->RaycastAll({540, 1000}, hits);
    const long long allocations = bench::Allocations();
    for (auto _ : state) {
        events->RaycastAll({540, 1000}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["allocations_per_raycast"] = static_cast<double>(allocations);
    state.counters["hits"] = static_cast<double>(hits.size());
    engine::World::Reset();
}

BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaycastAll)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
