/*
 * Checks how MeshMerger queues meshes, places them in containers per material and removes them
 * again by id. EnqueueFilter and EnqueueMesh only note the work and return an id; Apply, or the
 * late update when AutoApply is on, carries it out. Removals go first, then each mesh goes into
 * the first container with room below the limit of 65535 vertices. Group ids come from a counter
 * shared by all mergers, which the fixture resets so that tests can expect fixed ids.
 */
#include "visuals/meshes/MeshMerger.h"

#include "visuals/meshes/MaterialMeshGroup.h"
#include "visuals/meshes/MeshUV123Modification.h"

#include "engine/core/Log.h"
#include "tests/visuals/meshes/MeshFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using namespace Vanto::Render::MeshMerge;

class MeshMergerTest : public MeshFixture {
protected:
    MeshMergerTest() {
        // Without this reset, group ids would depend on the tests run before, and checks such as
        // "GID: 1, ID: 1" would fail.
        MaterialMeshGroup::SetCurrentGroupID(0);
        merger = engine::SceneObject::Create("Merger")->AddComponent<MeshMerger>();
    }

    // The vertex count of each container of the material, in order.
    std::vector<int> Counts(const std::shared_ptr<engine::Material>& m) const {
        std::vector<int> counts;
        // The result is empty for a material that has no containers yet; the caller then gets an
        // empty list of counts.
        const MeshMerger::FilterList filters = merger->GetMergedMeshForMaterial(m, std::nullopt);
        if (filters)
            for (engine::MeshFilter* f : *filters) counts.push_back(f->SharedMesh()->VertexCount());
        return counts;
    }

    MeshMerger* merger = nullptr;
    std::shared_ptr<engine::Material> material = NewMaterial();
};

TEST_F(MeshMergerTest, IdsStartAtOneAndReadAsText) {
    const MergedMeshID first = merger->EnqueueFilter(*Source(StoredMesh(3), material));
    EXPECT_EQ(first.GroupID(), 1u);
    EXPECT_EQ(first.ID(), 1u);
    EXPECT_TRUE(first.IsValid());
    // The same material means the same group, so only the mesh id goes up.
    EXPECT_EQ(merger->EnqueueFilter(*Source(StoredMesh(3), material)).ID(), 2u);
    EXPECT_EQ(MergedMeshID(3, 9).ToString(), "GID: 3, ID: 9");
    // The group sits above bit 24: 3 << 24 is 50331648, and with 9 this gives 50331657.
    EXPECT_EQ(MergedMeshID(3, 9).GetHashCode(), static_cast<int>(9u ^ (3u << 24)));
    EXPECT_FALSE(MergedMeshID::GetInvalid().IsValid());
    EXPECT_EQ(MergedMeshID::GetInvalid().GroupID(), 0u);
    // An id of 0 is invalid even in a valid group, which is why counting starts at 1.
    EXPECT_FALSE(MergedMeshID(1, 0).IsValid());
    EXPECT_NE(MergedMeshID(1, 2), MergedMeshID(2, 1));
}

// The step after 65535 would give 0, the group id of the invalid id. A group numbered 0 would hand
// out ids that look invalid, so the counter goes on to 1.
TEST_F(MeshMergerTest, TheGroupCounterSkipsZeroWhenItWraps) {
    MaterialMeshGroup::SetCurrentGroupID(65535);
    MaterialMeshGroup group(material, nullptr, {}, false);
    EXPECT_EQ(group.ID(), 1);
    EXPECT_TRUE(group.GetNewMeshID().IsValid());
}

TEST_F(MeshMergerTest, RunTimeMeshesAndObjectsWithoutRendererAreSkipped) {
    // A mesh made at run time is not a stored one, so it is turned away with the invalid id and
    // not with an exception.
    EXPECT_EQ(merger->EnqueueFilter(*Source(engine::Mesh::Create(), material)), MergedMeshID::GetInvalid());
    // This mesh is a stored one, so the lacking renderer, and with it the lacking material, is the
    // sole reason for the refusal.
    engine::SceneObject* bare = engine::SceneObject::Create("Bare");
    auto* filter = bare->AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(StoredMesh(3));
    EXPECT_EQ(merger->EnqueueFilter(*filter), MergedMeshID::GetInvalid());
    EXPECT_FALSE(merger->IsDirty());
    EXPECT_FALSE(merger->GetMergedMeshes(std::nullopt).has_value());
}

TEST_F(MeshMergerTest, TheLimitIs65535VerticesInBothQueueingForms) {
    // Exactly 65535 vertices still fit; one more is refused when queueing, before Apply is
    // reached.
    merger->EnqueueFilter(*Source(StoredMesh(65535), material));
    merger->Apply(OnMergeAction::None);
    EXPECT_EQ(Counts(material), std::vector<int>{65535});
    auto tooBig = StoredMesh(65536);
    engine::MeshFilter* source = Source(tooBig, material);
    merger->Apply(OnMergeAction::None);
    try {
        merger->EnqueueFilter(*source);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Model is too large (>65,535)");
    }
    EXPECT_THROW(merger->EnqueueMesh(NewMaterial(), tooBig, engine::Matrix4x4::Identity()), std::runtime_error);
    EXPECT_FALSE(merger->IsDirty());
    // The refused EnqueueMesh used a material of its own. One group shows that the size is checked
    // before a group is made for it.
    EXPECT_EQ(merger->Groups().size(), 1u);
}

TEST_F(MeshMergerTest, PlacementIsFirstFitAndReusesFreedRoomInTheSameApplication) {
    const MergedMeshID a = merger->EnqueueFilter(*Source(StoredMesh(30000), material));
    merger->EnqueueFilter(*Source(StoredMesh(30000), material));
    merger->EnqueueFilter(*Source(StoredMesh(30000), material));
    merger->Apply(OnMergeAction::None);
    // The first two share a container with 60000 vertices; a third would make 90000, so it opens
    // the next.
    EXPECT_EQ(Counts(material), (std::vector<int>{60000, 30000}));

    EXPECT_TRUE(merger->EnqueueMeshRemoval(a));
    // Removal and addition wait for the same Apply. With the removal done first, container one
    // drops to 30000 and takes the new mesh. The other order would put it in container two and
    // give 30000 and 60000.
    merger->EnqueueFilter(*Source(StoredMesh(30000), material));
    merger->Apply(OnMergeAction::None);
    EXPECT_EQ(Counts(material), (std::vector<int>{60000, 30000}));
    // The id was used up by the first removal.
    EXPECT_FALSE(merger->EnqueueMeshRemoval(a));
}

TEST_F(MeshMergerTest, RemovalOfAnotherMergersIdOrAnUnknownIdAnswersFalse) {
    auto* other = engine::SceneObject::Create("Other")->AddComponent<MeshMerger>();
    // This merger's group takes the first number from the shared counter, so the group made next
    // has a different one and the foreign id cannot match it by chance.
    const MergedMeshID theirs = other->EnqueueFilter(*Source(StoredMesh(3), NewMaterial()));
    merger->EnqueueFilter(*Source(StoredMesh(3), material));
    merger->Apply(OnMergeAction::None);
    EXPECT_FALSE(merger->EnqueueMeshRemoval(theirs));
    EXPECT_FALSE(merger->EnqueueMeshRemoval(MergedMeshID(1, 77)));
    // A refused removal must not leave work behind for the next update.
    EXPECT_FALSE(merger->IsDirty());
}

TEST_F(MeshMergerTest, RemovingAQueuedMeshKeepsItOutOfTheContainer) {
    const MergedMeshID id = merger->EnqueueFilter(*Source(StoredMesh(6), material));
    merger->EnqueueFilter(*Source(StoredMesh(3), material));
    // The mesh is still waiting, so it is taken from the queue; the result is 3 vertices, not 9.
    EXPECT_TRUE(merger->EnqueueMeshRemoval(id));
    merger->Apply(OnMergeAction::None);
    EXPECT_EQ(Counts(material), std::vector<int>{3});
}

// Also shows that the transform is taken when queueing: the source moves away before anything is
// placed.
TEST_F(MeshMergerTest, AutoApplyWaitsForTheLateUpdateAndOffWaitsForApply) {
    engine::MeshFilter* source = Source(StoredMesh(3), material, {1.0f, 0.0f, 0.0f});
    merger->EnqueueFilter(*source);
    // Moved after queueing: the copy stays where it was queued.
    source->GetTransform()->SetPosition({50.0f, 0.0f, 0.0f});
    // Nothing placed before the frame's late update.
    EXPECT_TRUE(Counts(material).empty());
    EXPECT_TRUE(merger->IsDirty());
    driver.Run(1);
    auto mesh = merger->GetMergedMeshForMaterial(material, std::nullopt).value().front()->SharedMesh();
    EXPECT_EQ(mesh->VertexCount(), 3);
    // Vertex 2 has x = 2 and the source stood at 1, which gives 3. Using the later position would
    // give 52.
    EXPECT_FLOAT_EQ(mesh->Vertices()[2].x, 3.0f);
    EXPECT_FALSE(merger->IsDirty());

    merger->AutoApply = false;
    merger->EnqueueFilter(*Source(StoredMesh(3), material));
    driver.Run(2);
    // Two frames pass without a change, since the late update no longer applies. `mesh` stays
    // usable because the container keeps filling the same mesh.
    EXPECT_EQ(mesh->VertexCount(), 3);
    merger->Apply(OnMergeAction::None);
    EXPECT_EQ(mesh->VertexCount(), 6);
}

// The action is carried out on the source, while the merged copy remains, so the vertex count
// grows by 3 with each step.
TEST_F(MeshMergerTest, OnMergeActionsTouchTheSourceAndABadOneChangesNothing) {
    engine::MeshFilter* disabled = Source(StoredMesh(3), material);
    merger->EnqueueFilter(*disabled);
    merger->Apply(OnMergeAction::DisableRenderer);
    EXPECT_FALSE(disabled->GetComponent<engine::MeshRenderer>()->Enabled());

    engine::MeshFilter* deactivated = Source(StoredMesh(3), material);
    merger->EnqueueFilter(*deactivated);
    merger->Apply(OnMergeAction::DeactivateParentGO);
    EXPECT_FALSE(deactivated->GetSceneObject()->ActiveSelf());

    engine::MeshFilter* destroyed = Source(StoredMesh(3), material);
    // Kept now, because the filter must not be used once it is destroyed.
    engine::SceneObject* object = destroyed->GetSceneObject();
    merger->EnqueueFilter(*destroyed);
    merger->Apply(OnMergeAction::DestroyParentGO);
    driver.Run(1);
    // Only the filter is destroyed under this action; the object and its renderer live on.
    EXPECT_EQ(object->GetComponent<engine::MeshFilter>(), nullptr);
    EXPECT_NE(object->GetComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_TRUE(object->ActiveSelf());

    merger->AutoApply = false;
    merger->EnqueueFilter(*Source(StoredMesh(3), material));
    // An unknown action is refused before the queue is worked through. The 9 vertices are those of
    // the three sources above, and the fourth follows with the next valid Apply.
    EXPECT_THROW(merger->Apply(static_cast<OnMergeAction>(7)), std::out_of_range);
    EXPECT_TRUE(merger->IsDirty());
    EXPECT_EQ(Counts(material), std::vector<int>{9});
    merger->Apply(OnMergeAction::None);
    EXPECT_EQ(Counts(material), std::vector<int>{12});
}

// Queueing looks at the source's own 3 vertices and accepts it. The size after modification,
// 70000, matters only at placement, where no container could hold it. The entry is dropped and the
// rest of the queue goes on.
TEST_F(MeshMergerTest, AnEntryLargerThanAContainerIsDroppedWithAnError) {
    struct Growing : Vanto::Render::MeshModification::MeshUV123Modification {
        int GetFinalVertexCount(const engine::Mesh&) const override { return 70000; }
    } growing;
    merger->EnqueueFilter(*Source(StoredMesh(3), material), &growing);
    merger->EnqueueFilter(*Source(StoredMesh(6), material));
    // Created after queueing, so exactly one entry means one message from Apply.
    engine::LogCapture capture;
    merger->Apply(OnMergeAction::None);
    EXPECT_EQ(Counts(material), std::vector<int>{6});
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_TRUE(capture.Contains("GID: 1, ID: 1"));
    EXPECT_TRUE(capture.Contains("70000"));
}

TEST_F(MeshMergerTest, ContainersTakeTheirMaterialsCustomSettingsFirst) {
    auto custom = NewMaterial();
    auto replacement = NewMaterial();
    // These settings apply to any material without an entry in CustomSettings.
    merger->RendererSettings = RendererSettings(true, true, engine::ShadowCastingMode::TwoSided, true);
    merger->CustomSettings.emplace_back(
        custom, RendererSettings(false, false, engine::ShadowCastingMode::Off, false, replacement));
    // Makes an empty container without a source, so that settings can be checked before there is
    // anything to merge.
    merger->InitializeMaterialMergedMesh(material);
    merger->InitializeMaterialMergedMesh(custom);
    auto plain = merger->GetMergedMeshForMaterial(material, std::nullopt).value();
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0]->SharedMesh()->VertexCount(), 0);
    EXPECT_TRUE(plain[0]->SharedMesh()->IsDynamic());
    // The container's mesh is named after the merger's object.
    EXPECT_EQ(plain[0]->SharedMesh()->Name(), "Merger");
    auto* r = plain[0]->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(r->SharedMaterial(), material);
    EXPECT_EQ(r->ShadowCasting(), engine::ShadowCastingMode::TwoSided);
    EXPECT_EQ(r->LightProbeUsage(), engine::LightProbeUsage::BlendProbes);
    EXPECT_TRUE(r->ReceiveShadows());
    // The container is still found under the original material, although its renderer draws with
    // the replacement.
    auto* c = merger->GetMergedMeshForMaterial(custom, std::nullopt).value()[0]->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(c->SharedMaterial(), replacement);
    EXPECT_EQ(c->ShadowCasting(), engine::ShadowCastingMode::Off);
    EXPECT_EQ(c->ReflectionProbeUsage(), engine::ReflectionProbeUsage::Off);
    EXPECT_FALSE(c->AllowOcclusionWhenDynamic());
    EXPECT_EQ(plain[0]->GetTransform()->Parent(), merger->GetTransform());
    EXPECT_EQ(merger->GetMergedMeshes(std::nullopt)->size(), 2u);
    // Asking for an unknown material gives no value and not an empty list.
    EXPECT_FALSE(merger->GetMergedMeshForMaterial(NewMaterial(), std::nullopt).has_value());
}

TEST_F(MeshMergerTest, VerticesAreInTheTargetsSpaceOrInWorldSpace) {
    merger->GetTransform()->SetPosition({10.0f, 0.0f, 0.0f});
    merger->EnqueueMesh(material, StoredMesh(3), engine::Matrix4x4::Translate({12.0f, 0.0f, 0.0f}));
    merger->Apply(OnMergeAction::None);
    auto mesh = merger->GetMergedMeshForMaterial(material, std::nullopt).value()[0]->SharedMesh();
    // The merger stands at x = 10 and the mesh at 12, so in the merger's space vertex 0 is at 2.
    EXPECT_FLOAT_EQ(mesh->Vertices()[0].x, 2.0f);
    merger->ApplyWorldToLocalMatrix = false;
    // A new material gives a new container, so vertex 0 there belongs to this mesh and keeps its
    // world position of 12.
    auto other = NewMaterial();
    merger->EnqueueMesh(other, StoredMesh(3), engine::Matrix4x4::Translate({12.0f, 0.0f, 0.0f}));
    merger->Apply(OnMergeAction::None);
    EXPECT_FLOAT_EQ(merger->GetMergedMeshForMaterial(other, std::nullopt).value()[0]->SharedMesh()->Vertices()[0].x,
                    12.0f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
