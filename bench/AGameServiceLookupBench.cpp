// The most frequent call of the program: AGame::Service<T>() on a registry of a few dozen services.
// Reports the time per look-up (present key, absent key, and a component service whose liveness is
// checked) beside one std::unordered_map look-up by type, and the heap allocations of the look-ups.
#include "bench/support/AllocationCounter.h"

#include "core/services/AGame.h"
#include "core/services/DefaultGame.h"
#include "core/services/IService.h"

#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace {

template <int N>
class IKeyed : public quarnis::IService {};

template <int N>
class Keyed final : public IKeyed<N> {};

class IAbsent : public quarnis::IService {};

class ComponentService final : public engine::ScriptBehaviour, public quarnis::IService {};

std::vector<std::shared_ptr<quarnis::IService>> g_owned;

template <int... N>
void RegisterMany(std::integer_sequence<int, N...>) {
    (
        [] {
            auto service = std::make_shared<Keyed<N>>();
            quarnis::AGame::RegisterService<IKeyed<N>>(std::shared_ptr<IKeyed<N>>(service));
            g_owned.push_back(service);
        }(),
        ...);
}

void BuildWorld() {
    engine::World::Reset();
    g_owned.clear();
    engine::Scenes::CreateScene("Bench");
    engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
    RegisterMany(std::make_integer_sequence<int, 40>{});
    auto* component = engine::SceneObject::Create("Component")->AddComponent<ComponentService>();
    quarnis::AGame::RegisterService<ComponentService>(component);
}

template <class T>
void Lookup(benchmark::State& state) {
    BuildWorld();
    bench::ResetAllocations();
    for (auto _ : state) {
        T* service = quarnis::AGame::Service<T>();
        benchmark::DoNotOptimize(service);
    }
    state.counters["allocations"] = static_cast<double>(bench::Allocations());
    engine::World::Reset();
    g_owned.clear();
}

void BM_ServicePresent(benchmark::State& state) { Lookup<IKeyed<17>>(state); }
void BM_ServiceAbsent(benchmark::State& state) { Lookup<IAbsent>(state); }
void BM_ServiceComponent(benchmark::State& state) { Lookup<ComponentService>(state); }

template <int... N>
void FillMap(std::unordered_map<std::type_index, void*>& map, std::integer_sequence<int, N...>) {
    static int value = 0;
    (map.emplace(typeid(IKeyed<N>), &value), ...);
}

// The yardstick: one hash-map look-up by type, as a plain registry would do it.
void BM_UnorderedMapByType(benchmark::State& state) {
    std::unordered_map<std::type_index, void*> map;
    FillMap(map, std::make_integer_sequence<int, 40>{});
    bench::ResetAllocations();
    for (auto _ : state) {
        auto it = map.find(typeid(IKeyed<17>));
        void* found = it != map.end() ? it->second : nullptr;
        benchmark::DoNotOptimize(found);
    }
    state.counters["allocations"] = static_cast<double>(bench::Allocations());
}

BENCHMARK(BM_ServicePresent);
BENCHMARK(BM_ServiceAbsent);
BENCHMARK(BM_ServiceComponent);
BENCHMARK(BM_UnorderedMapByType);

} // namespace

BENCHMARK_MAIN();
