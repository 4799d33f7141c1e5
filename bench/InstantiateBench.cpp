// The cost of one instance of a template of 50 objects with 4 components each (fields, a reference
// between components of the tree, wake and enable), read from its data or copied from its built
// prototype, and of a copy of a live instance; beside them the same copies made the old way (the
// data read with no plan, and a snapshot of the original built again), so each figure is a ratio.

#include "bench/support/AllocationCounter.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/Json.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/InstantiationPlan.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateFile.h"
#include "engine/templates/TreeBuilder.h"
#include "engine/templates/TreeSnapshot.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

struct Stats : engine::ScriptBehaviour {
    int health = 0;
    float speed = 0.0f;
    engine::Vector3 offset;
    template <class V>
    void Fields(V& v) {
        v("health", health);
        v("speed", speed);
        v("offset", offset);
    }
};
struct Targeting : engine::ScriptBehaviour {
    engine::Ref<Stats> stats;
    std::string label;
    template <class V>
    void Fields(V& v) {
        v("stats", stats);
        v("label", label);
    }
};

ENGINE_REGISTER_TYPE(Stats, "Bench.Stats", "Bench", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(Targeting, "Bench.Targeting", "Bench", engine::ScriptBehaviour);

// A root with 7 children of 7 children each: 1 + 7 + 42 = 50 objects.
engine::Json Object(const std::string& name, const std::string& path, int depth) {
    engine::Json components = engine::Json::array();
    for (int i = 0; i < 2; ++i) {
        components.push_back(
            {{"$type", "Stats"}, {"health", 10 + i}, {"speed", 1.5}, {"offset", {{"x", 1}, {"y", 2}, {"z", 3}}}});
        components.push_back(
            {{"$type", "Targeting"}, {"stats", path + "#Stats[" + std::to_string(i) + "]"}, {"label", name}});
    }
    engine::Json children = engine::Json::array();
    const int count = depth == 0 ? 7 : (depth == 1 ? 6 : 0);
    for (int i = 0; i < count; ++i) {
        std::string child = "Node" + std::to_string(i);
        children.push_back(Object(child, path + "/" + child, depth + 1));
    }
    return {{"name", name},
            {"transform", {{"localPosition", {{"x", 1}, {"y", 0}, {"z", 0}}}}},
            {"components", components},
            {"children", children}};
}

engine::Template& FiftyObjects() {
    static const engine::Json file = {{"$type", "Template"}, {"root", Object("Root", "Root", 0)}};
    static std::unique_ptr<engine::ObjectTree> tree = engine::TemplateFile::Decode(file, "bench", false);
    return static_cast<engine::Template&>(*tree);
}

// Times each copy; destroying it is not counted.
template <class Copy>
void TimeCopies(benchmark::State& state, const Copy& make) {
    const long long before = bench::Allocations();
    for (auto _ : state) {
        engine::SceneObject* copy = make();
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        engine::Object::DestroyImmediate(copy);
        state.ResumeTiming();
    }
    state.counters["allocations/instance"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
    state.counters["objects"] = 50;
    engine::World::Reset();
}

engine::SceneObject* Rebuilt(const engine::ObjectTreeData& data) {
    return engine::TreeBuilder::Build(
               data, [](engine::SceneObject& root, std::size_t) { root.SetName(root.Name() + "(Clone)"); })
        .front();
}

void BM_InstantiateTemplateOf50Objects(benchmark::State& state) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    TimeCopies(state, [] { return engine::Instantiate(FiftyObjects()); });
}
BENCHMARK(BM_InstantiateTemplateOf50Objects)->Unit(benchmark::kMicrosecond);

void BM_InstantiateTemplateOf50ObjectsOldPath(benchmark::State& state) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    TimeCopies(state, [] { return Rebuilt(FiftyObjects().Data()); });
}
BENCHMARK(BM_InstantiateTemplateOf50ObjectsOldPath)->Unit(benchmark::kMicrosecond);

// Once a prototype is built, the copies copy it.
void BM_InstantiateBuiltTemplateOf50Objects(benchmark::State& state) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    FiftyObjects().Prototype();
    TimeCopies(state, [] { return engine::Instantiate(FiftyObjects()); });
}
BENCHMARK(BM_InstantiateBuiltTemplateOf50Objects)->Unit(benchmark::kMicrosecond);

void BM_InstantiateLiveObjectOf50Objects(benchmark::State& state) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    const engine::SceneObject* original = engine::Instantiate(FiftyObjects());
    TimeCopies(state, [original] { return engine::Instantiate(original); });
}
BENCHMARK(BM_InstantiateLiveObjectOf50Objects)->Unit(benchmark::kMicrosecond);

// A pool's copies: the plan kept from one copy to the next.
void BM_InstantiateLiveObjectOf50ObjectsKeptPlan(benchmark::State& state) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    const engine::SceneObject* original = engine::Instantiate(FiftyObjects());
    std::unique_ptr<engine::InstantiationPlan> plan;
    TimeCopies(state, [original, &plan] {
        return engine::Instantiate(original, {}, engine::Quaternion::Identity(), nullptr, plan);
    });
}
BENCHMARK(BM_InstantiateLiveObjectOf50ObjectsKeptPlan)->Unit(benchmark::kMicrosecond);

void BM_InstantiateLiveObjectOf50ObjectsOldPath(benchmark::State& state) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    const engine::SceneObject* original = engine::Instantiate(FiftyObjects());
    TimeCopies(state, [original] { return Rebuilt(engine::TreeSnapshot::Of(*original)); });
}
BENCHMARK(BM_InstantiateLiveObjectOf50ObjectsOldPath)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
