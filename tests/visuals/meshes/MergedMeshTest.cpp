/*
 * Checks how MergedMesh copies source meshes into containers, grouped by material, with at most
 * 65535 vertices in one. Sources arrive through MergeChildren, which takes the merger's children,
 * or through EnqueueFilter followed by MergeEnqueued. The tests then read the containers by
 * material and compare vertex counts, bone indices and positions. Clear drops the groups and
 * destroys their containers, which is complete only after a frame.
 */
#include "visuals/meshes/merged/MergedMesh.h"

#include "tests/visuals/meshes/MeshFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using namespace Vanto::Render;

class MergedMeshTest : public MeshFixture {
protected:
    MergedMeshTest() { merger = engine::SceneObject::Create("Merged")->AddComponent<MergedMesh>(); }

    // The parent is set with the world position kept, so `position` holds in the world as well.
    engine::MeshFilter* Child(int vertices, engine::Vector3 position = {0.0f, 0.0f, 0.0f}) {
        engine::MeshFilter* filter = Source(StoredMesh(vertices), material, position);
        filter->GetTransform()->SetParent(merger->GetTransform(), true);
        return filter;
    }
    // FindGroup is dereferenced unchecked, so call this only once something with `material` has
    // been queued or merged.
    std::vector<int> Counts() const {
        std::vector<int> counts;
        for (const auto& container : merger->FindGroup(material)->SubMeshContainers)
            counts.push_back(container->MeshFilter.Get()->SharedMesh()->VertexCount());
        return counts;
    }

    MergedMesh* merger = nullptr;
    std::shared_ptr<engine::Material> material = NewMaterial();
};

TEST_F(MergedMeshTest, TwoLargeMeshesOpenTwoContainersThatClearDestroys) {
    // 80000 vertices exceed one container's 65535, so the second mesh needs its own.
    Child(40000);
    Child(40000);
    merger->MergeChildren();
    EXPECT_EQ(Counts(), (std::vector<int>{40000, 40000}));
    // A Ref reads null once its object is destroyed, so it can still be asked after Clear.
    const engine::Ref<engine::MeshFilter> container = merger->FindGroup(material)->SubMeshContainers[1]->MeshFilter;
    EXPECT_EQ(container.Get()->GetTransform()->Parent(), merger->GetTransform());
    merger->Clear();
    driver.Run(1);
    EXPECT_TRUE(merger->Groups().empty());
    EXPECT_EQ(container.Get(), nullptr);
}

TEST_F(MergedMeshTest, BonesAndBindPosesFollowTheSourcesPositionInTheContainer) {
    Child(30000);
    // 30000 + 35535 is exactly 65535, the largest sum that still fits one container.
    Child(35535, {1.0f, 0.0f, 0.0f});
    merger->MergeChildren();
    ASSERT_EQ(Counts(), std::vector<int>{65535});
    const engine::Mesh& mesh = *merger->FindGroup(material)->SubMeshContainers[0]->MeshFilter.Get()->SharedMesh();
    ASSERT_EQ(mesh.Bindposes().size(), 2u);
    EXPECT_TRUE(mesh.Bindposes()[1].IsIdentity());
    // Each source gets one bone, in the order of merging, so the index changes from 0 to 1 at
    // vertex 30000.
    EXPECT_EQ(mesh.BoneWeights()[29999].boneIndex0, 0);
    EXPECT_EQ(mesh.BoneWeights()[30000].boneIndex0, 1);
    EXPECT_FLOAT_EQ(mesh.BoneWeights()[30000].weight0, 1.0f);
    // Vertex 2 of the second source: x = 2 plus the source's offset of 1.
    EXPECT_FLOAT_EQ(mesh.Vertices()[30002].x, 3.0f);
    // The first source fills indices 0 to 29999; the second's first index, 0, is shifted by the
    // 30000 vertices before it.
    EXPECT_EQ(mesh.Indices(0)[30000], 30000);
    EXPECT_EQ(mesh.Normals().size(), 65535u);
}

TEST_F(MergedMeshTest, NormalsKeepTheSourcesScale) {
    engine::MeshFilter* filter = Child(3);
    filter->GetTransform()->SetLocalScale({3.0f, 3.0f, 3.0f});
    merger->MergeChildren();
    const engine::Vector3 n =
        merger->FindGroup(material)->SubMeshContainers[0]->MeshFilter.Get()->SharedMesh()->Normals()[0];
    // The stored normal has z = 2 and the scale is 3, so 6 shows that it is scaled and not
    // normalised.
    EXPECT_FLOAT_EQ(n.z, 6.0f);
}

TEST_F(MergedMeshTest, ASecondMergeSkipsItsContainersAndAppendsTheSourcesAgain) {
    Child(3);
    merger->MergeChildren();
    // The container is now a child with a mesh too. Merging it as well would give 9 vertices
    // instead of 6.
    merger->MergeChildren();
    EXPECT_EQ(Counts(), std::vector<int>{6});
}

TEST_F(MergedMeshTest, ClearThenMergeMakesNewContainers) {
    Child(3);
    merger->MergeChildren();
    engine::MeshFilter* first = merger->FindGroup(material)->SubMeshContainers[0]->MeshFilter.Get();
    merger->Clear();
    // Lets the old container disappear before the children are collected again.
    driver.Run(1);
    merger->MergeChildren();
    engine::MeshFilter* second = merger->FindGroup(material)->SubMeshContainers[0]->MeshFilter.Get();
    EXPECT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(Counts(), std::vector<int>{3});
}

TEST_F(MergedMeshTest, LimitsAndBadActionsChangeNothing) {
    engine::MeshFilter* big = Source(StoredMesh(65536), material);
    EXPECT_THROW(merger->EnqueueFilter(*big), std::runtime_error);
    // The size is checked before a group is made.
    EXPECT_TRUE(merger->Groups().empty());
    // A null filter is passed over, and the merger still returns itself for chaining.
    EXPECT_EQ(&merger->EnqueueFilter(nullptr), merger);

    merger->EnqueueFilter(*Source(StoredMesh(65535), material));
    EXPECT_THROW(merger->MergeEnqueued(static_cast<OnMergeAction>(9)), std::out_of_range);
    // The bad action is refused before any vertex is copied. The empty container exists and the
    // source stays queued, so the next merge places it.
    EXPECT_EQ(Counts(), std::vector<int>{0});
    merger->MergeEnqueued(OnMergeAction::None);
    EXPECT_EQ(Counts(), std::vector<int>{65535});
    // Nothing was queued twice.
    merger->MergeEnqueued(OnMergeAction::None);
    EXPECT_EQ(Counts(), std::vector<int>{65535});
}

TEST_F(MergedMeshTest, ASourceGoneBeforeTheMergeLeavesNoGap) {
    merger->EnqueueFilter(*Source(StoredMesh(3), material));
    engine::MeshFilter* gone = Source(StoredMesh(6), material);
    merger->EnqueueFilter(*gone);
    merger->EnqueueFilter(*Source(StoredMesh(3), material));
    // The middle source goes away while queued. The third must move up: vertices 3 to 5 and bone
    // 1, not bone 2.
    engine::Object::DestroyImmediate(gone);
    merger->MergeEnqueued(OnMergeAction::None);
    EXPECT_EQ(Counts(), std::vector<int>{6});
    const engine::Mesh& mesh = *merger->FindGroup(material)->SubMeshContainers[0]->MeshFilter.Get()->SharedMesh();
    EXPECT_EQ(mesh.Bindposes().size(), 2u);
    EXPECT_EQ(mesh.BoneWeights()[5].boneIndex0, 1);
    // TriCount counts indices: two triangles make 6.
    EXPECT_EQ(merger->FindGroup(material)->SubMeshContainers[0]->TriCount, 6);
}

TEST_F(MergedMeshTest, TheMergeActionsTouchTheSources) {
    engine::MeshFilter* a = Child(3);
    merger->MergeChildrenAndDisableRenderer();
    EXPECT_FALSE(a->GetComponent<engine::MeshRenderer>()->Enabled());
    engine::MeshFilter* b = Child(3);
    engine::SceneObject* object = b->GetSceneObject();
    // The child's object is kept above because its filter will be gone. Only the filter is
    // destroyed; the object stays active.
    merger->MergeChildrenAndDestroy();
    driver.Run(1);
    EXPECT_EQ(object->GetComponent<engine::MeshFilter>(), nullptr);
    EXPECT_TRUE(object->ActiveSelf());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
