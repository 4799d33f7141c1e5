// The cost of one 2D physics step in a room: 30 wall boxes, 50 kinematic solid circles (units) and
// 300 kinematic trigger circles (projectiles), every body moved by MovePosition at every step.
// Reports the mean and p99 time per step and the heap allocations of one steady step; a second
// benchmark prints the physics golden hash, so that the release build can be checked against it.
#include "bench/support/AllocationCounter.h"
#include "bench/support/Iterations.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scenes/Scenes.h"
#include "tests/engine/physics/PhysicsGoldenScenario.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using namespace engine;

// Fills a walled room with moving circles and times the physics step that carries them. BuildRoom
// resets the world and returns the movers; MoveAll then advances each mover's own position and
// hands it to its body, and Physics2D::Simulate does the work being measured. MoveAll has to run
// before each Simulate, or the bodies would get no new target for that step. The golden hash
// benchmark uses none of this room and only runs the shared scenario.
constexpr float kHalfRoom = 10.0f;

struct Mover {
    Rigidbody2D* body;
    Vector2 position;
    Vector2 velocity; // units per step
};

// Shared by all draws and not rewound by BuildRoom, so a second room built in the same process
// goes on with the sequence and gets other positions.
std::uint32_t g_seed = 7u;
// Returns a number from 0 up to but not including 1. The unsigned product wraps modulo 2^32, and
// the shift keeps the upper 24 bits, which a float holds exactly. From the seed 7 the state
// becomes 1025555898, shifted 4006077, and the result is about 0.2388.
float Next() {
    g_seed = g_seed * 1664525u + 1013904223u;
    return static_cast<float>(g_seed >> 8) / 16777216.0f;
}

Mover MakeMover(const char* name, float radius, bool trigger, float speed) {
    SceneObject* o = SceneObject::Create(name);
    // Braces evaluate from left to right, so x takes the first draw and y the second. Each lies
    // within 9 of the centre: a draw of 0.2388 gives (0.4776 - 1) * 9, about -4.7.
    const Vector2 at{(Next() * 2.0f - 1.0f) * (kHalfRoom - 1.0f), (Next() * 2.0f - 1.0f) * (kHalfRoom - 1.0f)};
    o->GetTransform()->SetPosition({at.x, at.y, 0.0f});
    auto* body = o->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    auto* circle = o->AddComponent<CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetIsTrigger(trigger);
    return {body, at, Vector2(Next() * 2.0f - 1.0f, Next() * 2.0f - 1.0f) * speed};
}

std::vector<Mover> BuildRoom() {
    World::Reset();
    Scenes::CreateScene("Bench");
    Physics2D::SetGravity({0.0f, 0.0f});
    // 30 walls: the four sides cut into pieces, and pillars inside.
    for (int i = 0; i < 30; ++i) {
        SceneObject* wall = SceneObject::Create("Wall");
        Vector2 at;
        Vector2 size{2.0f, 2.0f};
        if (i < 20) {
            // Five pieces 4 long sit at -8, -4, 0, 4 and 8, which covers a side from -10 to 10
            // without gaps. For i = 7 this gives along 0 and side 10, the middle piece of the top
            // wall.
            const float along = -kHalfRoom + 2.0f * static_cast<float>(i % 5) * 2.0f + 2.0f;
            const float side = (i / 5) % 2 ? kHalfRoom : -kHalfRoom;
            at = i < 10 ? Vector2(along, side) : Vector2(side, along);
            size = i < 10 ? Vector2(4.0f, 1.0f) : Vector2(1.0f, 4.0f);
        } else {
            // Two rows of five pillars: x runs over -6, -3, 0, 3 and 6, with y at -3 for i from 20
            // to 24 and at 3 from 25 on.
            at = {-6.0f + 3.0f * static_cast<float>((i - 20) % 5), (i < 25 ? -3.0f : 3.0f)};
            size = {0.8f, 0.8f};
        }
        wall->GetTransform()->SetPosition({at.x, at.y, 0.0f});
        wall->AddComponent<BoxCollider2D>()->SetSize(size);
    }
    std::vector<Mover> movers;
    movers.reserve(350);
    for (int i = 0; i < 50; ++i) movers.push_back(MakeMover("Unit", 0.4f, false, 0.02f));
    for (int i = 0; i < 300; ++i) movers.push_back(MakeMover("Projectile", 0.1f, true, 0.15f));
    return movers;
}

void MoveAll(std::vector<Mover>& movers) {
    for (Mover& m : movers) {
        m.position += m.velocity;
        // The position is not clamped; turning the velocity brings it back on the next step. With
        // x at 8.95 and 0.1 per step it reaches 9.05, turns, and returns to 8.95. The limit of 9
        // keeps a unit of radius 0.4 off the side walls, whose inner faces are at 9.5.
        if (std::abs(m.position.x) > kHalfRoom - 1.0f) m.velocity.x = -m.velocity.x;
        if (std::abs(m.position.y) > kHalfRoom - 1.0f) m.velocity.y = -m.velocity.y;
        m.body->MovePosition(m.position);
    }
}

void BM_RoomStep(benchmark::State& state) {
    std::vector<Mover> movers = BuildRoom();
    for (int i = 0; i < 100; ++i) { // scratch lists reach their size
        MoveAll(movers);
        Physics2D::Simulate(0.02f);
    }
    // Done before the reset, so that the count covers Simulate alone.
    MoveAll(movers);
    bench::ResetAllocations();
    Physics2D::Simulate(0.02f);
    const long long allocations = bench::Allocations();
    std::vector<double> times;
    times.reserve(1 << 20);
    for (auto _ : state) {
        MoveAll(movers);
        const auto start = std::chrono::steady_clock::now();
        Physics2D::Simulate(0.02f);
        const auto end = std::chrono::steady_clock::now();
        // Recording stops at the reserved 1048576 samples, so the vector never reallocates inside
        // the loop. Later steps still run but do not enter the mean or the p99.
        if (times.size() < times.capacity())
            times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    state.counters["allocations_per_step"] = static_cast<double>(allocations);
    // The index needs the sorted order and stays below the size: 1000 samples give index 990, a
    // single sample gives 0.
    state.counters["p99_ms"] = times.empty() ? 0.0 : times[times.size() * 99 / 100];
    state.counters["mean_ms"] = times.empty() ? 0.0 : [&] {
        double sum = 0.0;
        for (double t : times) sum += t;
        return sum / static_cast<double>(times.size());
    }();
    World::Reset();
}

void BM_GoldenHash(benchmark::State& state) {
    std::uint64_t value = 0;
    for (auto _ : state) value = physics_golden::Run().value;
    // Seven characters of prefix, at most 20 digits of a 64-bit number and the terminator make 28,
    // which fits.
    char text[32];
    std::snprintf(text, sizeof text, "golden=%llu", static_cast<unsigned long long>(value));
    state.SetLabel(text);
}

BENCHMARK(BM_RoomStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GoldenHash)->Iterations(bench::FixedIterations(1))->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
