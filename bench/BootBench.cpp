// The headless boot of the shipped content: from loading the first scene of the loader settings to the
// first screen a player can use. On a fresh data folder (a first start: every storage writes its
// defaults) that is the tutorial's room, playing with the character in it; on the saves of a player who
// has finished the tutorial it is the play screen, shown. Wall time per boot, the frames it took and its
// heap allocations.

#include "bench/support/AllocationCounter.h"
#include "bench/support/Iterations.h"

#include "tests/services/support/ConsentAnswered.h"
#include "tests/view/backend/RegistrationDeclined.h"

#include "persistence/startup/LoaderSettings.h"

#include "runs/run/GameLevelManager.h"
#include "runs/worlds/GameModeManager.h"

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
#include <functional>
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

// The tutorial's room plays and the character stands in it: the joystick moves it from now on. (The
// tutorial is not a run that counts as playing: only its room does.)
bool TutorialRoomPlaying() {
    quarnis::GameLevelManager* run = quarnis::Service<quarnis::GameLevelManager>();
    return run != nullptr && run->IsLevelPlaying() && run->Player() != nullptr;
}

struct Boots {
    const char* firstScreen;
    std::function<bool()> usable;
};

void Prepare() {
    engine::World::Reset();
    engine::Resources::SetAssetsRoot(kAssets);
    engine::Application::SetPersistentDataPath(Folder().string());
    engine::Application::SetIsPlaying(true);
    // The consent questions and the registration offer of a first start count as answered: no player
    // taps them here.
    quarnis::test::AnswerConsentQuestions();
    quarnis::test::DeclineRegistrationOffers();
}

// From loading the first scene to the first usable screen; the frames it took.
int Boot(engine::HeadlessDriver& driver, const Boots& boots) {
    engine::SceneManager::LoadScene(quarnis::LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    int frames = 0;
    while (!boots.usable()) {
        if (++frames > kFrameLimit)
            throw std::runtime_error(std::string("the boot did not reach ") + boots.firstScreen);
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

// The saves of a player who has played the tutorial: a first start, the tutorial marked completed.
void WriteSavesPastTheTutorial() {
    EmptyFolder();
    Prepare();
    engine::HeadlessDriver driver;
    Boot(driver, Boots{"the tutorial's room", TutorialRoomPlaying});
    quarnis::Service<quarnis::GameModeManager>()->SetTutorialCompleted();
    // The completion is a dirty save: written within two seconds.
    for (int i = 0; i < 120; ++i) driver.Step();
    Finish(driver);
}

void Run(benchmark::State& state, bool fresh) {
    engine::Log::SetSink([](const engine::LogEntry&) {});
    const Boots boots =
        fresh ? Boots{"the tutorial's room", TutorialRoomPlaying} : Boots{"the play screen", PlayScreenShown};
    if (!fresh) WriteSavesPastTheTutorial();
    int frames = 0;
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (fresh) EmptyFolder();
        Prepare();
        engine::HeadlessDriver driver;
        bench::ResetAllocations();
        state.ResumeTiming();
        frames = Boot(driver, boots);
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

BENCHMARK(BootFresh)
    ->Name("Boot/FreshFolder")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(bench::FixedIterations(10));
BENCHMARK(BootOnSaves)
    ->Name("Boot/OnSaves")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(bench::FixedIterations(10));

BENCHMARK_MAIN();
