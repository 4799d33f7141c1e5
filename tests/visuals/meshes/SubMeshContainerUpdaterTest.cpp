/*
 * Checks how SubMeshContainerUpdater packs many small meshes into the one mesh of a container's
 * MeshFilter and takes them out again. An updater is built on the container, meshes are queued
 * with TryToAddNewMesh or existing records marked for deletion, and ApplyUpdate then rewrites the
 * merged mesh in one go. The SubMeshDetail records tie the steps together: they hold where a mesh
 * starts, and they are corrected when a removal moves it. The last tests cover the downward
 * copying in MeshArrays and the pool that the records return to.
 */
#include "visuals/meshes/SubMeshContainerUpdater.h"

#include "visuals/meshes/EnqueuedMesh.h"
#include "visuals/meshes/MeshArrays.h"
#include "visuals/meshes/SubMeshContainer.h"

#include "tests/visuals/meshes/MeshFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <stdexcept>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using namespace Vanto::Render::MeshMerge;

class SubMeshContainerUpdaterTest : public MeshFixture {
protected:
    // The filter gets an empty mesh before the container is built on it, so Merged has a mesh to
    // read from the start.
    SubMeshContainerUpdaterTest() {
        engine::SceneObject* object = engine::SceneObject::Create("Container");
        filter = object->AddComponent<engine::MeshFilter>();
        filter->SetSharedMesh(engine::Mesh::Create());
        container = std::make_unique<SubMeshContainer>(filter);
    }

    // Queues bare meshes and applies them into the container.
    std::vector<std::shared_ptr<SubMeshDetail>> Add(const std::vector<std::shared_ptr<engine::Mesh>>& meshes) {
        SubMeshContainerUpdater updater(*container);
        std::vector<std::shared_ptr<SubMeshDetail>> details;
        for (const auto& mesh : meshes) {
            // The id keeps counting across calls, so a test that calls Add twice never queues the
            // same MergedMeshID again.
            entries.emplace_back(mesh, engine::Matrix4x4::Identity(), MergedMeshID(1, ++id), nullptr);
            EXPECT_TRUE(updater.TryToAddNewMesh(entries.back()));
            details.push_back(entries.back().SubMeshDetail);
        }
        updater.ApplyUpdate(nullptr, nullptr);
        return details;
    }
    // A new updater with nothing queued: only records marked beforehand give it work.
    void Rebuild() { SubMeshContainerUpdater(*container).ApplyUpdate(nullptr, nullptr); }
    const engine::Mesh& Merged() const { return *filter->SharedMesh(); }

    engine::MeshFilter* filter = nullptr;
    std::unique_ptr<SubMeshContainer> container;
    // A deque, because appending to it leaves references to earlier entries valid, which a growing
    // vector does not promise.
    std::deque<EnqueuedMesh> entries;
    std::uint32_t id = 0;
};

TEST_F(SubMeshContainerUpdaterTest, RemovingTheMiddleMeshesMovesTheLastDownAndLowersItsIndices) {
    auto a = StoredMesh(3);
    auto b = StoredMesh(6);
    auto c = StoredMesh(9);
    auto d = StoredMesh(6);
    auto details = Add({a, b, c, d});
    ASSERT_EQ(Merged().VertexCount(), 24);
    // D starts after 3 + 6 + 9 = 18 vertices, so its first index is 18 before the removal.
    EXPECT_EQ(Merged().Indices(0)[18], 18);
    details[1]->MarkForDeletion();
    details[2]->MarkForDeletion();
    Rebuild();

    EXPECT_EQ(Merged().VertexCount(), 9);
    EXPECT_EQ(container->VertexCount, 9);
    EXPECT_EQ(container->MeshCount, 2);
    ASSERT_EQ(container->SubMeshInfos->size(), 2u);
    EXPECT_EQ((*container->SubMeshInfos)[0], details[0]);
    EXPECT_EQ(details[0]->VertexStart, 0);
    EXPECT_EQ(details[3]->VertexStart, 3);
    EXPECT_EQ(details[3]->IndexStart, 3);
    EXPECT_EQ(details[3]->MeshIndex, 1);
    // The test's own shared pointer keeps the record readable after the container has let it go.
    EXPECT_TRUE(details[1]->IsReleased);
    // A unchanged, D's vertices where B began and its indices lowered by B's and C's 15 vertices.
    const std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(std::vector<int>(Merged().Indices(0).begin(), Merged().Indices(0).end()), expected);
    // Entries 3 and 8 are now D's first and last vertices, at x 0 and 5 as in its source.
    EXPECT_FLOAT_EQ(Merged().Vertices()[3].x, 0.0f);
    EXPECT_FLOAT_EQ(Merged().Vertices()[8].x, 5.0f);
    EXPECT_FLOAT_EQ(Merged().UVs(0)[8].x, 5.0f);
}

TEST_F(SubMeshContainerUpdaterTest, RemovingTheLastMeshLeavesAnEmptyMeshThatTakesMeshesLater) {
    auto details = Add({StoredMesh(3)});
    details[0]->MarkForDeletion();
    Rebuild();
    EXPECT_EQ(Merged().VertexCount(), 0);
    EXPECT_TRUE(container->SubMeshInfos->empty());
    EXPECT_EQ(container->MeshCount, 0);
    // The emptied container must start again at zero: six vertices and six indices, with nothing
    // left from the first mesh.
    Add({StoredMesh(6)});
    EXPECT_EQ(Merged().VertexCount(), 6);
    EXPECT_EQ(Merged().GetIndexCount(0), 6);
}

TEST_F(SubMeshContainerUpdaterTest, RoomCountsOnlyTheMeshesThatStay) {
    Add({StoredMesh(65000)});
    SubMeshContainerUpdater updater(*container);
    // 65000 + 600 = 65600 is refused, while 65000 + 535 = 65535 still fits. The ids 90 and 91 stay
    // clear of those that Add hands out.
    EnqueuedMesh tooBig(StoredMesh(600), engine::Matrix4x4::Identity(), MergedMeshID(1, 90), nullptr);
    EnqueuedMesh fits(StoredMesh(535), engine::Matrix4x4::Identity(), MergedMeshID(1, 91), nullptr);
    EXPECT_FALSE(updater.TryToAddNewMesh(tooBig));
    // A refused mesh must leave no trace in the queue, or ApplyUpdate would run for nothing.
    EXPECT_FALSE(updater.NeedsUpdate());
    EXPECT_TRUE(updater.TryToAddNewMesh(fits));
    EXPECT_EQ(updater.VertexCount(), 65535);
    updater.ApplyUpdate(nullptr, nullptr);
    EXPECT_EQ(Merged().VertexCount(), 65535);

    (*container->SubMeshInfos)[0]->MarkForDeletion();
    // The mark is set before this updater is built. Its counts leave out the 65000 vertices
    // although the merged mesh still holds them, so the mesh refused earlier now fits: 535 + 600 =
    // 1135.
    SubMeshContainerUpdater freed(*container);
    EXPECT_EQ(freed.RemovingVertexCount(), 65000);
    EXPECT_EQ(freed.VertexCount(), 535);
    EXPECT_TRUE(freed.TryToAddNewMesh(tooBig));
}

TEST_F(SubMeshContainerUpdaterTest, TransformsPlacementAndKeepsNormalsUnitLength) {
    auto mesh = StoredMesh(3);
    SubMeshContainerUpdater updater(*container);
    const engine::Matrix4x4 place =
        engine::Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, engine::Quaternion::Identity(), {2.0f, 2.0f, 2.0f});
    const engine::Matrix4x4 toContainer = engine::Matrix4x4::Translate({-1.0f, 0.0f, 0.0f});
    EnqueuedMesh entry(mesh, place, MergedMeshID(1, 1), nullptr);
    ASSERT_TRUE(updater.TryToAddNewMesh(entry));
    updater.ApplyUpdate(&toContainer, nullptr);
    // Placement comes first, then the container matrix: (2, 0, 0) scaled by 2 and moved by (1, 2,
    // 3) is (5, 2, 3), and minus 1 gives x 4. The reverse order would give (2 - 1) * 2 + 1 = 3.
    EXPECT_FLOAT_EQ(Merged().Vertices()[2].x, 4.0f);
    EXPECT_FLOAT_EQ(Merged().Vertices()[2].y, 2.0f);
    EXPECT_FLOAT_EQ(Merged().Vertices()[2].z, 3.0f);
    const engine::Vector3 n = Merged().Normals()[1];
    // The scale of 2 would also stretch the normal to length 2 unless it is normalised afterwards.
    EXPECT_NEAR(std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z), 1.0f, 1e-6f);
}

TEST_F(SubMeshContainerUpdaterTest, WritesNoColoursOrExtraChannelsItHasNotGotAndPadsMixedSources) {
    Add({StoredMesh(3), StoredMesh(3)});
    EXPECT_TRUE(Merged().Colors32().empty());
    EXPECT_TRUE(Merged().UVs(1).empty());
    EXPECT_TRUE(Merged().UVs(2).empty());

    // This source is the opposite of the two before it, with colours but no normals, so padding is
    // needed on both sides.
    auto coloured = StoredMesh(3, false);
    coloured->SetColors(std::vector<engine::Color32>(3, engine::Color32{10, 20, 30, 40}));
    Add({coloured});
    ASSERT_EQ(Merged().Colors32().size(), 9u);
    // Vertices 0 to 5 had no colour and are padded with 255, vertices 6 to 8 bring their own, and
    // their absent normals become -z.
    EXPECT_EQ(Merged().Colors32()[0].r, 255);
    EXPECT_EQ(Merged().Colors32()[8].g, 20);
    ASSERT_EQ(Merged().Normals().size(), 9u);
    EXPECT_FLOAT_EQ(Merged().Normals()[7].z, -1.0f);
}

TEST_F(SubMeshContainerUpdaterTest, AContainerWithoutChangesIsNotRewritten) {
    Add({StoredMesh(3)});
    filter->SharedMesh()->SetName("Kept");
    // A copy in spite of its name. Writing 42 straight into the merged mesh plants a value that
    // any rewrite from the sources would wipe out.
    std::vector<engine::Vector3> moved(Merged().Vertices());
    moved[0].x = 42.0f;
    filter->SharedMesh()->SetVertices(moved);
    SubMeshContainerUpdater updater(*container);
    EXPECT_FALSE(updater.NeedsUpdate());
    updater.ApplyUpdate(nullptr, nullptr);
    EXPECT_FLOAT_EQ(Merged().Vertices()[0].x, 42.0f);
}

TEST(MeshArraysTest, CopiesOnlyDownwards) {
    std::vector<int> list = {0, 1, 2, 3, 4, 5};
    // Three entries go from index 3 to index 1 with 10 added: 3, 4, 5 become 13, 14, 15. The
    // ranges overlap at index 3, which works because it is read before it is overwritten.
    MeshArrays::CopyDownwardsAndAdd(list, 3, 1, 3, 10);
    EXPECT_EQ(list, (std::vector<int>{0, 13, 14, 15, 4, 5}));
    // Equal start positions are allowed; only a target above the source throws.
    MeshArrays::CopyDownwards(list, 2, 2, 2);
    EXPECT_THROW(MeshArrays::CopyDownwards(list, 1, 2, 2), std::invalid_argument);
    EXPECT_THROW(MeshArrays::CopyDownwardsAndAdd(list, 1, 2, 2, 1), std::invalid_argument);
}

TEST(SubMeshDetailTest, PooledRecordsComeBackCleared) {
    auto detail = SubMeshDetail::GetMergedSubMeshInfo();
    detail->SetValues(DoubleShortID(3, 4), 1, 2, 3, 4, 5);
    EXPECT_EQ(detail->PathID.SubID2(), 4);
    // The pool is shared state that other tests may have filled, so the check is on the difference
    // and not on a fixed count.
    const int pooled = SubMeshDetail::PooledCount();
    // Taken before Dispose, so that the record can be inspected without relying on the shared
    // pointer passed in.
    SubMeshDetail* raw = detail.get();
    SubMeshDetail::Dispose(detail);
    EXPECT_TRUE(raw->IsReleased);
    EXPECT_EQ(SubMeshDetail::PooledCount(), pooled + 1);
    auto again = SubMeshDetail::GetMergedSubMeshInfo();
    // A reused record must not carry over the release mark or the values set above, or a new mesh
    // would start out as a released one.
    EXPECT_FALSE(again->IsReleased);
    EXPECT_FALSE(again->IsMerged);
    EXPECT_EQ(again->VertexCount, 0);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
