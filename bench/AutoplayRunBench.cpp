// The shipped game played headless by the scripted player: booted on a fresh data folder, the tutorial
// marked completed and the game rebooted, the play screen's start button pressed, then the classic run
// on the first world played for 3,600 frames of 1/60 s (a minute of game time) or until the run ends.
// Reported: the speed as game seconds per wall-clock second (the aim: 200 or more) and per second of
// the thread's CPU time, the frames' p50/p99/max, the heap allocations per frame, the root canvases
// and graphics recorded per frame, and what the run got to (rooms prepared, windows opened, the
// player's taps, whether it ended). With QUARNIS_ALLOCATION_SITES set in the environment it prints
// where the measured frames allocated.
//
// A frame is timed by the monotonic clock, which is read without entering the kernel. The thread's CPU
// clock is a system call, of some microseconds on a virtual machine: read twice a frame it cost a tenth
// of the run's time, so it is read only at the run's start and end.
#include "bench/support/AllocationCounter.h"
#include "bench/support/AllocationSites.h"
#include "bench/support/FrameTimes.h"
#include "bench/support/Iterations.h"

#include "tests/app/autoplay/AutoplayGame.h"

#include "engine/core/Log.h"
#include "engine/render/RenderRecord.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <exception>
#include <memory>
#include <vector>

namespace {

using quarnis::autoplay::test::AutoplayGame;

constexpr int kFrames = 3600;

long long g_logged = 0;

void BM_AutoplayRun(benchmark::State& state) {
    engine::Log::SetSink([](const engine::LogEntry&) { ++g_logged; });
    AutoplayGame game(AutoplayGame::Options{});
    try {
        game.ReachPlayScreenAfterTutorial();
        AutoplayGame::PressStartRun();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    g_logged = 0;

    std::vector<double> frames;
    frames.reserve(kFrames);
    long long allocations = 0;
    long long graphics = 0;
    long long canvases = 0;
    double wallSeconds = 0.0;
    const std::unique_ptr<bench::AllocationSites> sites = bench::AllocationSites::FromEnvironment();
    if (sites) sites->Start();
    double cpuMilliseconds = 0.0;
    for (auto _ : state) {
        const double cpuBegin = bench::ThreadMilliseconds();
        const auto wallBegin = std::chrono::steady_clock::now();
        for (int i = 0; i < kFrames && game.Results().empty(); ++i) {
            bench::ResetAllocations();
            const auto begin = std::chrono::steady_clock::now();
            game.Step();
            const auto end = std::chrono::steady_clock::now();
            allocations += bench::Allocations();
            canvases += static_cast<long long>(engine::RenderRecord::Last().Canvases().size());
            for (const engine::CanvasRecord& c : engine::RenderRecord::Last().Canvases()) graphics += c.graphicCount;
            frames.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
        }
        wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBegin).count();
        cpuMilliseconds = bench::ThreadMilliseconds() - cpuBegin;
    }
    if (sites) {
        sites->Stop();
        sites->Report(12);
    }

    const auto count = static_cast<double>(frames.size());
    const double gameSeconds = count * static_cast<double>(AutoplayGame::FrameTime);
    state.counters["frames"] = count;
    state.counters["game_s_per_wall_s"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
    state.counters["game_s_per_cpu_s"] = cpuMilliseconds > 0.0 ? gameSeconds / (cpuMilliseconds * 1e-3) : 0.0;
    state.counters["allocs_per_frame"] = count > 0.0 ? static_cast<double>(allocations) / count : 0.0;
    state.counters["canvases_per_frame"] = count > 0.0 ? static_cast<double>(canvases) / count : 0.0;
    state.counters["graphics_per_frame"] = count > 0.0 ? static_cast<double>(graphics) / count : 0.0;
    state.counters["rooms_prepared"] = static_cast<double>(game.Count("LevelPrepared"));
    state.counters["windows_opened"] = static_cast<double>(game.Windows().size());
    state.counters["taps"] = game.Player().Taps();
    state.counters["run_ended"] = game.Results().empty() ? 0.0 : 1.0;
    state.counters["log_entries"] = static_cast<double>(g_logged);
    bench::ReportFrameTimes(state, frames);
}
BENCHMARK(BM_AutoplayRun)->Iterations(bench::FixedIterations(1))->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
