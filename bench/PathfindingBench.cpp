// Path-finding in a room: 50 agents on a 40 × 70 grid with walls, each re-pathing every 0.5 s to a
// target that moves. Reports the mean and p99 time per frame and the allocations of one steady frame,
// and, in a second benchmark, the time of one A* search across the grid.
#include "bench/support/AllocationCounter.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scenes/Scenes.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/PathAgent.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

using namespace engine;
using platform::pathfinding::GridGraph;
using platform::pathfinding::Path;
using platform::pathfinding::PathAgent;

constexpr int kAgents = 50;

GridGraph* BuildRoom() {
    World::Reset();
    Scenes::CreateScene("Bench");
    // Walls: rows of pillars with gaps, so that paths bend.
    for (int row = 0; row < 6; ++row) {
        for (int i = 0; i < 3; ++i) {
            SceneObject* wall = SceneObject::Create("Wall");
            wall->SetLayer(8);
            const float x = 6.0f + 13.0f * static_cast<float>(i) + (row % 2 ? 4.0f : 0.0f);
            wall->GetTransform()->SetPosition({x, 8.0f + 10.0f * static_cast<float>(row), 0.0f});
            wall->AddComponent<BoxCollider2D>()->SetSize({8.0f, 1.0f});
        }
    }
    auto* graph = SceneObject::Create("Map")->AddComponent<GridGraph>();
    graph->center = {20.0f, 35.0f, 0.0f};
    graph->width = 40;
    graph->depth = 70;
    graph->obstacleMask = 1 << 8;
    graph->collisionDiameter = 0.8f;
    graph->Scan();
    return graph;
}

Vector3 Target(int frame) {
    const float t = static_cast<float>(frame) * 0.02f;
    return {20.0f + 15.0f * std::cos(t * 0.3f), 35.0f + 30.0f * std::sin(t * 0.2f), 0.0f};
}

void BM_AgentsFrame(benchmark::State& state) {
    BuildRoom();
    std::vector<PathAgent*> agents;
    for (int i = 0; i < kAgents; ++i) {
        SceneObject* o = SceneObject::Create("Agent");
        o->GetTransform()->SetPosition(
            {1.5f + static_cast<float>(i % 10) * 4.0f, 1.5f + static_cast<float>(i / 10), 0.0f});
        auto* agent = o->AddComponent<PathAgent>();
        agent->SetMaxSpeed(3.0f);
        agents.push_back(agent);
    }
    HeadlessDriver driver(0.02f);
    int frame = 0;
    auto step = [&] {
        ++frame;
        // Agent i starts searching at frame i % 25, so that searches spread over the interval.
        for (int i = 0; i < kAgents; ++i) {
            if (frame > i % 25) agents[static_cast<std::size_t>(i)]->SetDestination(Target(frame));
        }
        driver.Step();
    };
    for (int i = 0; i < 1000; ++i) step(); // pools and lists reach their size
    bench::ResetAllocations();
    constexpr int kCounted = 250; // ten repath intervals
    for (int i = 0; i < kCounted; ++i) step();
    const double allocations = static_cast<double>(bench::Allocations()) / kCounted;
    std::vector<double> times;
    times.reserve(1 << 20);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step();
        const auto end = std::chrono::steady_clock::now();
        if (times.size() < times.capacity())
            times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    double sum = 0.0;
    for (double t : times) sum += t;
    state.counters["allocations_per_frame"] = allocations;
    state.counters["mean_ms"] = times.empty() ? 0.0 : sum / static_cast<double>(times.size());
    state.counters["p99_ms"] = times.empty() ? 0.0 : times[times.size() * 99 / 100];
    state.counters["p90_ms"] = times.empty() ? 0.0 : times[times.size() * 90 / 100];
    state.counters["p50_ms"] = times.empty() ? 0.0 : times[times.size() / 2];
    World::Reset();
}

void BM_SearchAcrossTheGrid(benchmark::State& state) {
    GridGraph* graph = BuildRoom();
    Path& path = Path::Take();
    path.Claim();
    const int start = graph->NodeIndex(1, 1);
    const int end = graph->NodeIndex(38, 68);
    for (auto _ : state) {
        graph->FindPath(start, end, path);
        benchmark::DoNotOptimize(path.Cost());
    }
    state.counters["path_nodes"] = static_cast<double>(path.Nodes().size());
    path.Release();
    World::Reset();
}

BENCHMARK(BM_AgentsFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchAcrossTheGrid)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
