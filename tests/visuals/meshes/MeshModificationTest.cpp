/*
 * Checks how mesh modifications rewrite UV channels along two paths: merged, where Apply appends
 * the transformed source to shared MeshArrays and fills a SubMeshDetail, and direct, where Apply
 * writes to a mesh or a MeshFilter. The merged path runs on offsets in MeshArrays that say where
 * the next source goes and move on after it. On the filter path a MeshModificationWrapper on the
 * same object keeps the original mesh, so repeated calls start from it. CachedMeshModifications
 * finds ready-made meshes by that same original and swaps them into the filter.
 */
#include "visuals/meshes/CachedMeshModifications.h"
#include "visuals/meshes/MeshArrays.h"
#include "visuals/meshes/MeshModificationWrapper.h"
#include "visuals/meshes/MeshUV123Modification.h"
#include "visuals/meshes/MeshUV1AndUV2Modification.h"
#include "visuals/meshes/MeshUV2Modification.h"
#include "visuals/meshes/MeshUVModification.h"
#include "visuals/meshes/MeshUVScaleModification.h"
#include "visuals/meshes/SubMeshDetail.h"

#include "tests/visuals/meshes/MeshFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using namespace Vanto::Render::MeshModification;
using Vanto::Render::MeshMerge::MeshArrays;
using Vanto::Render::MeshMerge::SubMeshDetail;

// The expected numbers follow from StoredMesh(n): vertex i lies at (i, 0, 0) with UV (i, 1), and a
// mesh of four vertices carries the three indices 0, 1, 2.
class MeshModificationTest : public MeshFixture {};

TEST_F(MeshModificationTest, UV123MergeAppendsShiftedIndicesScaledUvsAndConstantChannels) {
    auto mesh = StoredMesh(4);
    MeshArrays arrays(64, 64);
    // Ten vertices already written.
    arrays.Vertices.assign(10, {});
    // Normals and UVs are filled to the same ten entries because the lists run parallel: entry i
    // of each belongs to vertex i.
    arrays.Normals.assign(10, {});
    arrays.Uvs.assign(10, {});
    arrays.Triangles.assign(3, 0);
    // The offsets have to agree with the lists filled above, since they decide where the source
    // lands: vertex 10, index 3, mesh 1.
    arrays.VertexOffset = 10;
    arrays.TriangleOffset = 3;
    arrays.MeshOffset = 1;
    SubMeshDetail detail;
    // The arguments are UV scale, UV offset and Y offset. Channel 0 takes just the scale, while
    // channel 2 takes the offset's x and the Y offset, so the 0.5 reaches no channel.
    MeshUV123Modification modification({2.0f, 2.0f}, {0.25f, 0.5f}, 3.0f);
    const engine::Matrix4x4 place = engine::Matrix4x4::Translate({5.0f, 7.0f, -2.0f});
    modification.Apply(*mesh, &detail, &arrays, place);

    EXPECT_EQ(arrays.VertexOffset, 14);
    ASSERT_EQ(arrays.Triangles.size(), 6u);
    // Source indices 0 and 2 are raised by the ten vertices in front of them.
    EXPECT_EQ(arrays.Triangles[3], 10);
    EXPECT_EQ(arrays.Triangles[5], 12);
    ASSERT_EQ(arrays.Vertices.size(), 14u);
    // The last source vertex (3, 0, 0) moved by (5, 7, -2) gives x 8 and y 7, and its UV (3, 1)
    // times 2 gives (6, 2).
    EXPECT_FLOAT_EQ(arrays.Vertices[13].x, 8.0f);
    EXPECT_FLOAT_EQ(arrays.Vertices[13].y, 7.0f);
    EXPECT_FLOAT_EQ(arrays.Uvs[13].x, 6.0f);
    EXPECT_FLOAT_EQ(arrays.Uvs[13].y, 2.0f);
    // The earlier ten get padding, the four their constants.
    ASSERT_EQ(arrays.Uvs2().size(), 14u);
    ASSERT_EQ(arrays.Uvs3().size(), 14u);
    for (int i = 10; i < 14; ++i) {
        // Channel 1 holds x and z of the placement's translation; the height of 7 is left out.
        EXPECT_FLOAT_EQ(arrays.Uvs2()[static_cast<std::size_t>(i)].x, 5.0f);
        EXPECT_FLOAT_EQ(arrays.Uvs2()[static_cast<std::size_t>(i)].y, -2.0f);
        EXPECT_FLOAT_EQ(arrays.Uvs3()[static_cast<std::size_t>(i)].x, 0.25f);
        EXPECT_FLOAT_EQ(arrays.Uvs3()[static_cast<std::size_t>(i)].y, 3.0f);
    }
    // The record keeps the offsets as they stood before the merge, whereas MeshOffset has already
    // moved on to the next mesh.
    EXPECT_EQ(detail.VertexStart, 10);
    EXPECT_EQ(detail.IndexStart, 3);
    EXPECT_EQ(detail.MeshIndex, 1);
    EXPECT_EQ(arrays.MeshOffset, 2);
    // Normals are directions, so a pure translation must leave them unchanged.
    EXPECT_FLOAT_EQ(arrays.Normals[12].z, 1.0f);
}

TEST_F(MeshModificationTest, ASourceWithoutNormalsStillAdvancesAndIsPadded) {
    auto mesh = StoredMesh(6, false);
    MeshArrays arrays(8, 8);
    SubMeshDetail detail;
    MeshUVModification({1.0f, 1.0f}, {0.5f, 0.0f}, 7).Apply(*mesh, &detail, &arrays, engine::Matrix4x4::Identity());
    EXPECT_EQ(arrays.VertexOffset, 6);
    // The list has to grow by six even without source normals, or the normals of a later source
    // would sit beside the wrong vertices. The padding points along -z.
    ASSERT_EQ(arrays.Normals.size(), 6u);
    EXPECT_FLOAT_EQ(arrays.Normals[0].z, -1.0f);
    // Vertex 2 has UV x 2, so 2 * 1 + 0.5 = 2.5.
    EXPECT_FLOAT_EQ(arrays.Uvs[2].x, 2.5f);
    EXPECT_FALSE(arrays.IsUV2Set());
    EXPECT_FALSE(arrays.IsUV3Set());
}

TEST_F(MeshModificationTest, MergingWithoutArraysOrRecordIsAnError) {
    auto mesh = StoredMesh(3);
    MeshArrays arrays(3, 3);
    SubMeshDetail detail;
    MeshUV2Modification modification;
    // The other output stays valid in both calls, so the exception can be traced to the one null
    // argument.
    EXPECT_THROW(modification.Apply(*mesh, nullptr, &arrays, engine::Matrix4x4::Identity()), std::invalid_argument);
    EXPECT_THROW(modification.Apply(*mesh, &detail, nullptr, engine::Matrix4x4::Identity()), std::invalid_argument);
}

// The channels each class writes when merged: (channel 0 of UV (3, 1), channel 1, channel 2).
TEST_F(MeshModificationTest, EachClassWritesItsOwnChannelsWhenMerged) {
    struct Case {
        const char* name;
        IMeshModification* modification;
        engine::Vector2 uv0;
        bool uv2;
        bool uv3;
        // Read only when uv3 is true, so rows without channel 2 leave it empty.
        engine::Vector2 uv3Value;
    };
    MeshUV123Modification uv123({2.0f, 3.0f}, {0.25f, 0.5f}, 4.0f);
    MeshUV1AndUV2Modification uv1And2({2.0f, 3.0f}, {0.25f, 0.5f});
    // The switch matters to the direct form alone. Merging adds the offset anyway: 3 * 2 + 0.25 =
    // 6.25 and 1 * 3 + 0.5 = 3.5.
    uv1And2.ApplyOffset = false;
    MeshUV2Modification uv2;
    MeshUVModification uv({2.0f, 3.0f}, {0.25f, 0.5f}, 0);
    MeshUVScaleModification scale({2.0f, 3.0f}, {0.25f, 0.5f}, 0);
    const Case cases[] = {
        {"UV123", &uv123, {6.0f, 3.0f}, true, true, {0.25f, 4.0f}},
        {"UV1AndUV2 (offset always merged)", &uv1And2, {6.25f, 3.5f}, true, false, {}},
        {"UV2", &uv2, {3.0f, 1.0f}, true, false, {}},
        {"UV", &uv, {6.25f, 3.5f}, false, false, {}},
        {"UVScale", &scale, {6.0f, 3.0f}, false, true, {0.25f, 0.5f}},
    };
    auto mesh = StoredMesh(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh arrays per case keep the channel flags and offsets of one class from showing up in
        // the next.
        MeshArrays arrays(4, 6);
        SubMeshDetail detail;
        c.modification->Apply(*mesh, &detail, &arrays, engine::Matrix4x4::Translate({1.0f, 0.0f, 9.0f}));
        EXPECT_FLOAT_EQ(arrays.Uvs[3].x, c.uv0.x);
        EXPECT_FLOAT_EQ(arrays.Uvs[3].y, c.uv0.y);
        EXPECT_EQ(arrays.IsUV2Set(), c.uv2);
        EXPECT_EQ(arrays.IsUV3Set(), c.uv3);
        if (c.uv2) {
            EXPECT_FLOAT_EQ(arrays.Uvs2()[0].y, 9.0f);
        }
        if (c.uv3) {
            EXPECT_FLOAT_EQ(arrays.Uvs3()[3].x, c.uv3Value.x);
            EXPECT_FLOAT_EQ(arrays.Uvs3()[3].y, c.uv3Value.y);
        }
    }
}

TEST_F(MeshModificationTest, DirectApplyWritesChannelsAndResetRestoresChannelZeroOnly) {
    auto source = StoredMesh(4);
    auto copy = engine::Mesh::Create(*source);
    MeshUV123Modification modification({2.0f, 2.0f}, {0.25f, 0.5f}, 3.0f);
    const engine::Matrix4x4 place = engine::Matrix4x4::Translate({4.0f, 0.0f, 6.0f});
    modification.Apply(*source, *copy, &place);
    EXPECT_FLOAT_EQ(copy->UVs(0)[2].x, 4.0f);
    ASSERT_EQ(copy->UVs(1).size(), 4u);
    EXPECT_FLOAT_EQ(copy->UVs(1)[1].x, 4.0f);
    EXPECT_FLOAT_EQ(copy->UVs(1)[1].y, 6.0f);
    EXPECT_FLOAT_EQ(copy->UVs(2)[3].y, 3.0f);
    // Untouched source.
    EXPECT_FLOAT_EQ(source->UVs(0)[2].x, 2.0f);

    // Reset is static and takes no modification, so it cannot know which channels were written; it
    // copies channel 0 back and leaves channels 1 and 2 as they are.
    UVModificationBase::Reset(*source, *copy);
    EXPECT_FLOAT_EQ(copy->UVs(0)[2].x, 2.0f);
    EXPECT_FLOAT_EQ(copy->UVs(1)[1].y, 6.0f);
    EXPECT_FLOAT_EQ(copy->UVs(2)[3].y, 3.0f);
}

TEST_F(MeshModificationTest, DirectFormsWithoutMatrixAndTheOffsetSwitch) {
    auto mesh = StoredMesh(4);
    MeshUV1AndUV2Modification modification({2.0f, 2.0f}, {0.5f, 0.5f});
    EXPECT_TRUE(modification.ApplyOffset);
    modification.ApplyOffset = false;
    // With no matrix there is no translation to store, so channel 1 is still written, but with
    // zero.
    modification.Apply(*mesh, nullptr);
    EXPECT_FLOAT_EQ(mesh->UVs(0)[1].x, 2.0f);
    EXPECT_FLOAT_EQ(mesh->UVs(1)[1].x, 0.0f);
    modification.ApplyOffset = true;
    // Here the mesh is its own source, so the calls compound: x goes from 1 to 2, then to 2 * 2 +
    // 0.5 = 4.5.
    modification.Apply(*mesh, nullptr);
    EXPECT_FLOAT_EQ(mesh->UVs(0)[1].x, 4.5f);
    EXPECT_FLOAT_EQ(MeshUV123Modification({1, 1}, {7, 8}, 1).CopyWithYOffset(9).UVOffset.x, 7.0f);
    EXPECT_FLOAT_EQ(MeshUV123Modification({1, 1}, {7, 8}, 1).CopyWithYOffset(9).YOffset, 9.0f);
}

TEST_F(MeshModificationTest, TheMergeOnlyClassRefusesEveryDirectForm) {
    auto mesh = StoredMesh(3);
    auto other = engine::Mesh::Create(*mesh);
    engine::MeshFilter* filter = Source(mesh, NewMaterial());
    MeshUV2Modification modification;
    // std::invalid_argument derives from std::logic_error, so these checks would accept the merge
    // path's error type as well.
    EXPECT_THROW(modification.Apply(*mesh, *other, nullptr), std::logic_error);
    EXPECT_THROW(modification.Apply(*mesh, nullptr), std::logic_error);
    EXPECT_THROW(modification.Apply(*filter), std::logic_error);
    EXPECT_THROW(modification.Reset(*filter), std::logic_error);
}

TEST_F(MeshModificationTest, TheFilterFormWritesTheComponentsOwnCopy) {
    auto mesh = StoredMesh(4);
    engine::MeshFilter* filter = Source(mesh, NewMaterial(), {3.0f, 0.0f, 5.0f});
    MeshUV123Modification({2.0f, 2.0f}, {0.0f, 0.0f}, 0.0f).Apply(*filter);
    EXPECT_TRUE(filter->HasOwnMesh());
    EXPECT_FLOAT_EQ(filter->SharedMesh()->UVs(0)[1].x, 2.0f);
    // Without an explicit matrix the filter form takes the placement from its own object, here z
    // 5.
    EXPECT_FLOAT_EQ(filter->SharedMesh()->UVs(1)[0].y, 5.0f);
    EXPECT_FLOAT_EQ(mesh->UVs(0)[1].x, 1.0f);
}

TEST_F(MeshModificationTest, WithAWrapperTheFilterFormsReadTheOriginalSoApplyDoesNotCompoundAndResetRestores) {
    auto mesh = StoredMesh(4);
    engine::MeshFilter* filter = Source(mesh, NewMaterial());
    // The wrapper is added while the filter still holds the stored mesh, which is how that mesh
    // becomes the original.
    filter->GetSceneObject()->AddComponent<MeshModificationWrapper>();
    MeshUV123Modification modification({2.0f, 2.0f}, {0.0f, 0.0f}, 0.0f);
    modification.Apply(*filter);
    modification.Apply(*filter);
    // Twice the original x of 3 is 6; a second call that read its own result would give 12.
    EXPECT_FLOAT_EQ(filter->SharedMesh()->UVs(0)[3].x, 6.0f);
    modification.Reset(*filter);
    EXPECT_FLOAT_EQ(filter->SharedMesh()->UVs(0)[3].x, 3.0f);
    EXPECT_EQ(filter->SharedMesh()->UVs(2).size(), 4u);
    // Reset restores the UVs inside the filter's own mesh instead of putting the stored mesh back,
    // which is also why channel 2 keeps its four entries.
    EXPECT_NE(filter->SharedMesh(), mesh);
}

TEST_F(MeshModificationTest, CachesSwapMeshesByTheWrappersOriginal) {
    auto original = StoredMesh(3);
    auto modified = engine::Mesh::Create(*original);
    auto keyed = engine::Mesh::Create(*original);
    engine::MeshFilter* filter = Source(original, NewMaterial());
    auto* wrapper = filter->GetSceneObject()->AddComponent<MeshModificationWrapper>();
    EXPECT_EQ(wrapper->OriginalMesh(), original);

    // A lookup that finds nothing returns false and leaves the filter's mesh alone.
    EXPECT_FALSE(CachedMeshModifications::TrySetCachedModifiedMesh(*wrapper));
    CachedMeshModifications::CacheModifiedMesh(original, modified);
    CachedMeshModifications::CacheModifiedMeshAdvanced(original, keyed, 7);
    // The advanced cache needs both the original and the key to match, so key 8 misses the entry
    // stored under 7.
    EXPECT_FALSE(CachedMeshModifications::TrySetCachedModifiedMeshAdvanced(*wrapper, 8));
    EXPECT_EQ(filter->SharedMesh(), original);
    EXPECT_TRUE(CachedMeshModifications::TrySetCachedModifiedMesh(*wrapper));
    EXPECT_EQ(filter->SharedMesh(), modified);

    wrapper->RestoreOriginalMesh(true);
    EXPECT_EQ(filter->SharedMesh(), original);

    CachedMeshModifications::ClearCache(true);
    // The count covers the cache without keys: it is zero while the entry under key 7 still
    // exists.
    EXPECT_EQ(CachedMeshModifications::CachedCount(), 0);
    EXPECT_FALSE(CachedMeshModifications::TrySetCachedModifiedMesh(*wrapper));
    // The keyed cache survives.
    EXPECT_TRUE(CachedMeshModifications::TrySetCachedModifiedMeshAdvanced(*wrapper, 7));
    EXPECT_EQ(filter->SharedMesh(), keyed);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
