// The headless boot of the shipped content: from loading the first scene of the loader settings to the
// play screen shown, on a fresh data folder (a first start: every storage writes its defaults) and on
// the saves a first start left. Wall time per boot, the frames it took and its heap allocations.

#include "bench/support/AllocationCounter.h"

#include "persistence/startup/LoaderSettings.h"

#include "view/screens/ScreenDetail.h"
#include "view/screens/ScreenManager.h"

#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/backends/HeadlessDriver.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scenes/SceneManager.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

const std::filesystem::path kAssets = QUARNIS_ASSETS_DIR;
constexpr int kFrameLimit = 600;

std::filesystem::path Folder() {
    return std::filesystem::temp_directory_path() / ("quarnis-boot-bench-" + std::to_string(::getpid()));
}

void EmptyFolder() {
    std::error_code error;
    std::filesystem::remove_all(Folder(), error);
    std::filesystem::create_directories(Folder());
    std::ofstream(Folder() / "device-id") << "benchdevice0001\n";
}

bool PlayScreenShown() {
    const quarnis::ScreenManager* screens = quarnis::Service<quarnis::ScreenManager>();
    if (screens == nullptr || screens->IsChanging()) return false;
    const quarnis::ScreenDetail* active = screens->ActiveScreen();
    return active != nullptr && active->ScreenName == "PlayScreen";
}

void Prepare() {
    engine::World::Reset();
    engine::Resources::SetAssetsRoot(kAssets);
    engine::Application::SetPersistentDataPath(Folder().string());
    engine::Application::SetIsPlaying(true);
}

// From loading the first scene to the play screen shown; the frames it took.
int Boot(engine::HeadlessDriver& driver) {
    engine::SceneManager::LoadScene(quarnis::LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    int frames = 0;
    while (!PlayScreenShown()) {
        if (++frames > kFrameLimit) throw std::runtime_error("the boot did not reach the play screen");
        driver.Step();
    }
    return frames;
}

// The saves of the start are written at the end of a frame or a second later; then the world goes.
void Finish(engine::HeadlessDriver& driver) {
    for (int i = 0; i < 90; ++i) driver.Step();
    engine::World::Reset();
    engine::Application::SetIsPlaying(false);
}

void Run(benchmark::State& state, bool fresh) {
    engine::Log::SetSink([](const engine::LogEntry&) {});
    EmptyFolder();
    if (!fresh) {
        Prepare();
        engine::HeadlessDriver driver;
        Boot(driver);
        Finish(driver);
    }
    int frames = 0;
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (fresh) EmptyFolder();
        Prepare();
        engine::HeadlessDriver driver;
        bench::ResetAllocations();
        state.ResumeTiming();
        frames = Boot(driver);
        state.PauseTiming();
        allocations += bench::Allocations();
        Finish(driver);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["allocs/boot"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    std::error_code error;
    std::filesystem::remove_all(Folder(), error);
    engine::Log::SetSink({});
}

void BootFresh(benchmark::State& state) { Run(state, true); }
void BootOnSaves(benchmark::State& state) { Run(state, false); }

} // namespace

BENCHMARK(BootFresh)->Name("Boot/FreshFolder")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BootOnSaves)->Name("Boot/OnSaves")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

BENCHMARK_MAIN();
