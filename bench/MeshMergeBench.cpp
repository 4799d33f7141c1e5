// The mesh mergers on their hot paths: (a) 100 meshes of 600 vertices queued and applied into one
// material's containers, (b) a steady frame of one removal and one addition in a full container,
// (c) the one-shot merge of the same 100 meshes (vertices per second, time, heap allocations).
#include "bench/support/AllocationCounter.h"

#include "visuals/meshes/MeshMerger.h"
#include "visuals/meshes/merged/MergedMesh.h"

#include "engine/assets/Resources.h"
#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scenes/Scenes.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using quarnis::Vanto::Render::MergedMesh;
using quarnis::Vanto::Render::MeshMerge::MergedMeshID;
using quarnis::Vanto::Render::MeshMerge::MeshMerger;
using quarnis::Vanto::Render::MeshMerge::OnMergeAction;

// Measures two ways of merging meshes: MeshMerger, which queues additions and removals and applies
// them later, and MergedMesh, which merges a list of filters in one call. Fill gives every source
// mesh the same grid of vertices, and Place spreads the queued copies out. Each benchmark starts
// from a reset world and resets it again at its end. Allocations are sampled around single phases,
// and the counters show one sample, not an average.
constexpr int kMeshes = 100;
// Fill relies on this number: 600 vertices make 20 full rows of 30 and 200 whole triangles.
// Another value needs the 30 and 20 there checked again.
constexpr int kVertices = 600;

void Fill(engine::Mesh& mesh) {
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector2> uvs;
    std::vector<int> indices;
    for (int i = 0; i < kVertices; ++i) {
        vertices.push_back({static_cast<float>(i % 30), static_cast<float>(i / 30), 0.0f});
        normals.push_back({0.0f, 0.0f, -1.0f});
        uvs.push_back({static_cast<float>(i % 30) / 30.0f, static_cast<float>(i / 30) / 20.0f});
    }
    // No vertex is shared between triangles. The condition stops at i = 597, whose triangle is
    // 597, 598, 599, so no index passes the end.
    for (int i = 0; i + 2 < kVertices; i += 3) indices.insert(indices.end(), {i, i + 1, i + 2});
    mesh.SetVertices(vertices);
    mesh.SetNormals(normals);
    mesh.SetUVs(0, uvs);
    mesh.SetSubMeshCount(1);
    mesh.SetTriangles(indices, 0);
}

// A mesh as read from a file (positive instance id), which both mergers accept from components.
std::shared_ptr<engine::Mesh> StoredMesh() {
    // The process id in the folder's name keeps two runs at the same time from deleting each
    // other's files.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("meshmerge-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Meshes");
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // the load below reads it. The file holds only the type; the geometry comes from Fill
    // afterwards.
    std::ofstream(root / "Meshes" / "Source.json") << R"({"$type": "Mesh"})";
    engine::Resources::SetAssetsRoot(root);
    std::shared_ptr<engine::Mesh> mesh = engine::Resources::Load<engine::Mesh>("Meshes/Source");
    Fill(*mesh);
    // The assets root still names this folder after it is gone, so a later load from it would find
    // no file.
    std::filesystem::remove_all(root);
    return mesh;
}

// For i = 9 the mesh moves by 9 along x and by 9 % 7 = 2 along z.
engine::Matrix4x4 Place(int i) {
    return engine::Matrix4x4::Translate({static_cast<float>(i), 0.0f, static_cast<float>(i % 7)});
}

void BM_QueueAndApply100Meshes(benchmark::State& state) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    auto mesh = engine::Mesh::Create();
    Fill(*mesh);
    auto material = engine::Material::Create(nullptr);
    long long queueing = 0;
    long long application = 0;
    for (auto _ : state) {
        // Each iteration gets a new world and a new merger, built with the timer paused, so all
        // 100 meshes go into an empty merger. The source mesh and the material are made once and
        // used again.
        state.PauseTiming();
        engine::World::Reset();
        engine::Scenes::CreateScene("Bench");
        auto* merger = engine::SceneObject::Create("Merger")->AddComponent<MeshMerger>();
        // No driver runs in this benchmark, so the queue is worked off by the explicit Apply
        // below.
        merger->AutoApply = false;
        bench::ResetAllocations();
        state.ResumeTiming();
        for (int i = 0; i < kMeshes; ++i) merger->EnqueueMesh(material, mesh, Place(i));
        // Reading and resetting the counter here separates the queueing from the application. Both
        // variables are overwritten in each iteration, so the last one is reported.
        queueing = bench::Allocations();
        bench::ResetAllocations();
        merger->Apply(OnMergeAction::None);
        state.PauseTiming();
        application = bench::Allocations();
        state.ResumeTiming();
    }
    // One iteration handles 100 * 600 = 60,000 vertices, and the library divides the total by the
    // measured time: 50 iterations in 0.1 s would show as 30 million per second.
    state.counters["vertices_per_second"] =
        benchmark::Counter(static_cast<double>(kMeshes * kVertices) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
    // Queueing makes each mesh's record and id entry; the application allocates per group, not per mesh.
    state.counters["allocations_queueing_100"] = static_cast<double>(queueing);
    state.counters["allocations_per_application"] = static_cast<double>(application);
    engine::World::Reset();
}

void BM_SteadyFrameOfOneRemovalAndOneAddition(benchmark::State& state) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    engine::HeadlessDriver driver(0.02f);
    auto mesh = engine::Mesh::Create();
    Fill(*mesh);
    auto material = engine::Material::Create(nullptr);
    auto* merger = engine::SceneObject::Create("Merger")->AddComponent<MeshMerger>();
    std::vector<MergedMeshID> ids;
    // 109 meshes of 600 vertices: one container holding 65,400.
    for (int i = 0; i < 109; ++i) ids.push_back(merger->EnqueueMesh(material, mesh, Place(i)));
    driver.Step();
    std::size_t next = 0;
    auto frame = [&] {
        merger->EnqueueMeshRemoval(ids[next]);
        // The new id must replace the old one in the same slot, because the next round removes the
        // mesh by it. One out and one in keeps the number of meshes at 109.
        ids[next] = merger->EnqueueMesh(material, mesh, Place(static_cast<int>(next)));
        // After slot 108 it returns to 0, so each mesh is replaced once before any is replaced
        // again.
        next = (next + 1) % ids.size();
        driver.Step();
    };
    // The first change frame goes uncounted, so buffers that grow only once don't appear in the
    // count of the second.
    frame();
    bench::ResetAllocations();
    frame();
    const long long changeFrame = bench::Allocations();
    bench::ResetAllocations();
    // A step with nothing queued: what a frame allocates without any change, to set beside the
    // change frame.
    driver.Step();
    const long long quietFrame = bench::Allocations();
    for (auto _ : state) frame();
    state.counters["allocations_per_change_frame"] = static_cast<double>(changeFrame);
    state.counters["allocations_per_quiet_frame"] = static_cast<double>(quietFrame);
    engine::World::Reset();
}

void BM_OneShotMergeOf100Meshes(benchmark::State& state) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    engine::HeadlessDriver driver(0.02f);
    std::shared_ptr<engine::Mesh> mesh = StoredMesh();
    auto material = engine::Material::Create(nullptr);
    auto* merger = engine::SceneObject::Create("Merged")->AddComponent<MergedMesh>();
    std::vector<engine::MeshFilter*> filters;
    for (int i = 0; i < kMeshes; ++i) {
        engine::SceneObject* object = engine::SceneObject::Create("Source");
        object->GetTransform()->SetPosition({static_cast<float>(i), 0.0f, 0.0f});
        auto* filter = object->AddComponent<engine::MeshFilter>();
        // All the sources share one mesh and one material, so the vertices exist once however many
        // objects use them.
        filter->SetSharedMesh(mesh);
        object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        filters.push_back(filter);
    }
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Empties the merger and lets a frame pass before the next merge, with the timer paused.
        // The source objects stay, and the same filters are merged in each iteration.
        merger->Clear();
        driver.Step();
        bench::ResetAllocations();
        state.ResumeTiming();
        // The enum is written in full because the short name OnMergeAction in this file is the one
        // from MeshMerge.
        merger->MergeCustomOldschool(filters, quarnis::Vanto::Render::OnMergeAction::None);
        state.PauseTiming();
        allocations = bench::Allocations();
        state.ResumeTiming();
    }
    state.counters["vertices_per_second"] =
        benchmark::Counter(static_cast<double>(kMeshes * kVertices) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
    state.counters["allocations_per_merge"] = static_cast<double>(allocations);
    engine::World::Reset();
}

} // namespace

BENCHMARK(BM_QueueAndApply100Meshes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SteadyFrameOfOneRemovalAndOneAddition)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneShotMergeOf100Meshes)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
