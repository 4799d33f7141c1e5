// The cost of a canvas mesh renderer's rebuild, which runs every frame: a 5,000-triangle model
// transformed, sorted back to front and appended to the UI mesh (time per rebuild, heap allocations
// of a steady rebuild and of a whole engine frame around it).
#include "bench/support/AllocationCounter.h"
#include "bench/support/NoRegistry.h"

#include "menus/canvasmesh/CanvasMeshProvider.h"
#include "menus/canvasmesh/CanvasMeshRenderer.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using quarnis::Vanto::CustomUI::CanvasMeshRendering::CanvasMeshProvider;
using quarnis::Vanto::CustomUI::CanvasMeshRendering::CanvasMeshRenderer;

// A bumpy sheet of 50 x 50 cells, two triangles each: 5,000 triangles.
std::shared_ptr<engine::Mesh> Sheet() {
    constexpr int kCells = 50;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<int> indices;
    // Both loops include the far edge, so 50 cells need 51 points a side: 2,601 vertices in all.
    for (int y = 0; y <= kCells; ++y) {
        for (int x = 0; x <= kCells; ++x) {
            // Maps 0..50 to -1..1, with x = 25 at 0. The cast comes before the division, which
            // would otherwise drop the fraction.
            const float u = static_cast<float>(x) / kCells * 2.0f - 1.0f;
            const float v = static_cast<float>(y) / kCells * 2.0f - 1.0f;
            vertices.push_back({u, v, 0.2f * std::sin(u * 7.0f) * std::cos(v * 5.0f)});
            normals.push_back({0.0f, 0.0f, -1.0f});
        }
    }
    for (int y = 0; y < kCells; ++y) {
        for (int x = 0; x < kCells; ++x) {
            // A row holds 51 vertices, so a + 51 is the point one row further on. The first cell
            // gives the triangles 0, 51, 52 and 0, 52, 1, which share the diagonal from 0 to 52.
            const int a = y * (kCells + 1) + x;
            for (int i : {a, a + kCells + 1, a + kCells + 2, a, a + kCells + 2, a + 1}) indices.push_back(i);
        }
    }
    auto mesh = engine::Mesh::Create();
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetSubMeshCount(1);
    mesh->SetTriangles(indices, 0);
    return mesh;
}

// The returned renderer belongs to the world, so the pointer is good only until the next
// World::Reset.
CanvasMeshRenderer* Populate(engine::HeadlessDriver& driver) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
    root->AddComponent<engine::Canvas>();
    engine::SceneObject* model = engine::SceneObject::CreateWith<engine::RectTransform>("Model");
    model->GetTransform()->SetParent(root->GetTransform(), false);
    static_cast<engine::RectTransform*>(model->GetTransform())->SetSizeDelta({300, 300});
    auto* renderer = model->AddComponent<CanvasMeshRenderer>();
    auto* provider = model->AddComponent<CanvasMeshProvider>();
    provider->_mesh = Sheet();
    renderer->MeshProviders().emplace_back(provider);
    // The tilt makes depth change across the sheet as well as with its bumps, which gives the sort
    // differing depths to order.
    renderer->SetEulerRotation({20.0f, 30.0f, 0.0f});
    for (int i = 0; i < 3; ++i) driver.Step();
    return renderer;
}

void BM_RebuildOf5000Triangles(benchmark::State& state) {
    engine::HeadlessDriver driver(0.02f);
    CanvasMeshRenderer* renderer = Populate(driver);
    // An unmeasured rebuild first, so that buffers which grow on first use are not charged to the
    // steady rebuild counted next.
    renderer->SetVerticesDirty();
    renderer->GeneratedMesh();
    bench::ResetAllocations();
    renderer->SetVerticesDirty();
    benchmark::DoNotOptimize(renderer->GeneratedMesh().CurrentIndexCount());
    const long long rebuildAllocations = bench::Allocations();
    // The counter starts again here, so the frame's figure does not contain the rebuild counted
    // just before.
    bench::ResetAllocations();
    driver.Step();
    const long long frameAllocations = bench::Allocations();
    for (auto _ : state) {
        // Marking the vertices dirty is what makes the next GeneratedMesh call do the work again.
        // Without it the loop would time the reading of a finished mesh.
        renderer->SetVerticesDirty();
        benchmark::DoNotOptimize(renderer->GeneratedMesh().CurrentIndexCount());
    }
    state.counters["allocations_per_rebuild"] = static_cast<double>(rebuildAllocations);
    state.counters["allocations_per_frame"] = static_cast<double>(frameAllocations);
    // Three indices make a triangle, so the full sheet of 15,000 indices reports 5,000. A lower
    // figure means that part of the model was not drawn and the timing covers less work. It is
    // read before the reset that ends the renderer's life.
    state.counters["triangles_drawn"] = static_cast<double>(renderer->GeneratedMesh().CurrentIndexCount() / 3);
    engine::World::Reset();
}

} // namespace

BENCHMARK(BM_RebuildOf5000Triangles)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
