// The window service: opening and closing a pooled window again and again, with a number of views in
// the window and a number of other windows already open. Time and heap allocations per cycle. With
// QUARNIS_ALLOCATION_SITES set in the environment it prints where the cycles allocated.

#include "bench/support/AllocationCounter.h"
#include "bench/support/AllocationSites.h"
#include "bench/support/NoRegistry.h"

#include "view/behaviours/AViewBehaviour.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

#include "core/services/DefaultGame.h"

#include "engine/assets/Asset.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/Resources.h"
#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

namespace {

// Measures a window service by opening and closing one window over and over while a chosen number
// of others stay open. The windows come from JSON templates that the program writes into a
// temporary folder, which also serves as the asset root. Each run writes its template, builds the
// service with its three layers, opens the standing windows, and opens and closes the measured one
// once to fill the pool. Only then does the counting start. No frame is stepped between cycles, so
// the timed work is all done within the two calls.
class BenchView : public quarnis::AViewBehaviour {
public:
    int shows = 0;
    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
    }

protected:
    void OnShow() override { ++shows; }
};
// The written templates name this view as a component type, so it has to be registered before one
// of them is loaded.
ENGINE_REGISTER_TYPE(BenchView, "Bench.Windows.BenchView", "Bench", quarnis::AViewBehaviour);

// The window templates of one run of the program, removed at its end.
class Folder {
public:
    // The process id in the name keeps two programs running at once from sharing, and at the end
    // deleting, the same folder.
    Folder() : _root(std::filesystem::temp_directory_path() / ("window-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_root / "Windows");
        engine::Resources::SetAssetsRoot(_root);
    }
    // The error code form reports a failed removal without throwing, as a destructor must not
    // throw.
    ~Folder() {
        std::error_code error;
        std::filesystem::remove_all(_root, error);
    }
    // A window whose root controller has `views` views below it.
    std::string Window(int views) const {
        const std::string path = "Windows/Views" + std::to_string(views);
        std::string children;
        for (int i = 0; i < views; ++i) {
            // A comma goes before each child but the first, so no views give an empty list and two
            // give one comma, which keeps the JSON valid.
            if (i > 0) children += ",";
            children += R"({"name": "View)" + std::to_string(i) +
                        R"(", "transform": {"$type": "RectTransform"}, "components": [{"$type": "BenchView"}]})";
        }
        std::ofstream(_root / (path + ".json"))
            << R"({"$type": "Template", "root": {"name": "Window", "transform": {"$type": "RectTransform"},
                 "components": [{"$type": "BaseWindowController"}], "children": [)"
            << children << "]}}";
        return path;
    }

private:
    std::filesystem::path _root;
};

// Made on the first call and destroyed at normal program exit, so all runs share one folder and it
// outlives each of them.
Folder& Files() {
    static Folder folder;
    return folder;
}

// The object is created with a RectTransform as its transform, which is what makes the static cast
// at the end valid. The parent must not be null.
engine::RectTransform* Layer(const char* name, engine::SceneObject* parent) {
    engine::SceneObject* layer = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    layer->GetTransform()->SetParent(parent->GetTransform(), false);
    return static_cast<engine::RectTransform*>(layer->GetTransform());
}

// Every call makes a separate definition, even for the same path; two of them share ID and
// template but are different objects.
std::shared_ptr<quarnis::WindowDefinition> Definition(const std::string& path) {
    auto definition = engine::Asset::CreateInstance<quarnis::WindowDefinition>();
    definition->ID = path;
    definition->ResourcePath = path;
    definition->PreloadSetting = quarnis::WindowPreloadSetting::LoadAndStore;
    return definition;
}

void BM_OpenAndClosePooledWindow(benchmark::State& state) {
    const int views = static_cast<int>(state.range(0));
    const int alreadyOpen = static_cast<int>(state.range(1));
    const std::string path = Files().Window(views);
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    engine::HeadlessDriver driver(0.02f);
    engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
    engine::SceneObject* object = engine::SceneObject::Create("Windows");
    auto* service = object->AddComponent<quarnis::WindowManager>();
    service->_DestroyProtectionType = quarnis::DestroyProtectionType::None;
    service->PreloadWindowsOnStart = false;
    // The layers are hung in before the loading routine starts, and the single step after it is
    // all the time the routine gets before windows are opened.
    service->TopUI = Layer("TopUI", object);
    service->MainUI = Layer("MainUI", object);
    service->BottomUI = Layer("BottomUI", object);
    service->StartRoutine(service->LoadingRoutine());
    driver.Step();

    const auto others = Definition(path);
    // These are opened through a definition of their own and are not closed again, so they stand
    // open throughout the timed loop.
    for (int i = 0; i < alreadyOpen; ++i) service->OpenWindowOnRoot(others, {});
    const auto definition = Definition(path);
    // The first opening loads and instantiates; the cycles reuse the pooled instance.
    service->CloseWindowImmediately(service->OpenWindowOnRoot(definition, {}));

    const std::unique_ptr<bench::AllocationSites> sites = bench::AllocationSites::FromEnvironment();
    if (sites) sites->Start();
    // Reset after the site recording has started, so that whatever starting it allocates is not
    // counted.
    bench::ResetAllocations();
    for (auto _ : state) {
        // The record returned by the opening names the very window to close, which matters when
        // others from the same template are open.
        const quarnis::WindowDetail::Ptr record = service->OpenWindowOnRoot(definition, {});
        service->CloseWindowImmediately(record);
    }
    if (sites) {
        sites->Stop();
        sites->Report(12);
    }
    // The total since the reset; the benchmark library divides it by the number of iterations.
    state.counters["allocations/cycle"] =
        benchmark::Counter(static_cast<double>(bench::Allocations()), benchmark::Counter::kAvgIterations);
    // Every cycle must leave the service as it found it: with 4 standing windows the list must
    // hold 4 again, or the run is reported as an error.
    if (service->OpenedWindows().size() != static_cast<std::size_t>(alreadyOpen)) state.SkipWithError("not closed");
    engine::World::Reset();
}
BENCHMARK(BM_OpenAndClosePooledWindow)
    ->ArgNames({"views", "open"})
    ->Args({1, 0})
    ->Args({20, 0})
    ->Args({20, 4})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
