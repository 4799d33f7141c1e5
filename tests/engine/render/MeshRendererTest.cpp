/*
 * Checks what the mesh, skinned and sprite renderers leave in the frame record, and how a mesh
 * filter and renderer share or copy their assets. The usual path is to build objects through the
 * fixture's helpers, run one frame with driver.Step(), then read the draws, vertices, indices and
 * material entries back from RenderRecord::Last(). Changes to a renderer show up in the record
 * only after another Step. The tests on copying, mesh ownership and plain settings run no frame
 * and read the components directly. The skinned fixture builds on the mesh one and so shares its
 * camera and its lookup of draws.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderRecord.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Instantiate.h"
#include "tests/engine/EngineTest.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using engine::testing::Near;
using ::testing::ElementsAre;

// A unit quad at the origin: two triangles, or one per sub-mesh.
std::shared_ptr<Mesh> Quad(bool twoSubMeshes = false) {
    auto mesh = Mesh::Create();
    mesh->SetName("Quad");
    const std::vector<Vector3> vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    mesh->SetVertices(vertices);
    // The colours differ from corner to corner, so a test that finds green at vertex 1 also knows
    // that the order of the vertices was kept.
    mesh->SetColors(std::vector<Color32>{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {9, 9, 9, 255}});
    mesh->SetUVs(0, std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // The count has to be set before the triangles, because a write to a sub-mesh the mesh does
    // not have is refused.
    mesh->SetSubMeshCount(twoSubMeshes ? 2 : 1);
    if (twoSubMeshes) {
        mesh->SetTriangles(std::vector<int>{0, 1, 2}, 0);
        // Both halves index the same four vertices: corners 0 and 2 lie on the shared diagonal, so
        // the second triangle is 0, 2, 3 and not a range of its own.
        mesh->SetTriangles(std::vector<int>{0, 2, 3}, 1);
    } else {
        mesh->SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3}, 0);
    }
    return mesh;
}

// Base for the tests that read draws back. It supplies a camera, materials and renderers; the
// tests themselves decide when a frame runs.
class MeshRendererTest : public EngineTest {
protected:
    // The camera has to exist before the first frame, since DrawsOf reads the draws of camera 0
    // and would have nothing to index without one.
    MeshRendererTest() { SceneObject::Create("Camera")->AddComponent<Camera>(); }

    // The shader and the material get the same name, so a test can recognise a recorded material
    // by the name of its shader, as the one with two sub-meshes does.
    std::shared_ptr<Material> NewMaterial(const std::string& name) {
        auto material = Material::Create(Shader::Register(name));
        material->SetName(name);
        return material;
    }
    MeshRenderer* NewRenderer(const std::string& name, std::shared_ptr<Mesh> mesh, SceneObject* parent = nullptr) {
        SceneObject* object = SceneObject::Create(name);
        // With false the object keeps its local placement, so it moves and scales with the parent
        // instead of staying where it was in the world.
        if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
        object->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
        return object->AddComponent<MeshRenderer>();
    }
    // Picks out the draws of one renderer, in recorded order, by comparing ids. The pointers lead
    // into the last frame's record, so call this again after each Step instead of keeping an old
    // result. A renderer that drew nothing gives an empty list, which must be ruled out before
    // taking element 0.
    std::vector<const DrawRecord*> DrawsOf(const Renderer* renderer) const {
        const FrameRecord& frame = RenderRecord::Last();
        std::vector<const DrawRecord*> out;
        for (const DrawRecord& d : frame.DrawsOf(frame.Cameras()[0])) {
            if (d.renderer == renderer->Id()) out.push_back(&d);
        }
        return out;
    }
};

TEST_F(MeshRendererTest, TheFiltersOwnMeshLeavesTheSharedOneAndItsOtherUsersAlone) {
    auto shared = Quad();
    MeshFilter* a = NewRenderer("A", shared)->GetSceneObject()->GetComponent<MeshFilter>();
    MeshFilter* b = NewRenderer("B", shared)->GetSceneObject()->GetComponent<MeshFilter>();
    // The first GetMesh copies the shared mesh and puts the copy in the filter, which is why
    // SharedMesh returns that copy from here on.
    const std::shared_ptr<Mesh> own = a->GetMesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->GetMesh(), own) << "made once";
    EXPECT_EQ(a->SharedMesh(), own);
    EXPECT_EQ(own->Name(), "Quad Instance");
    // Meshes made at run time have negative ids, while one loaded from an asset file has a
    // positive id.
    EXPECT_LT(own->GetInstanceID(), 0);
    // Every vertex of the copy moves to (5, 5, 5). The shared mesh still has (1, 1, 0) at corner
    // 2, so the vertex data was copied and not merely referred to.
    own->SetVertices(std::vector<Vector3>(4, Vector3{5, 5, 5}));
    EXPECT_EQ(shared->Vertices()[2], (Vector3{1, 1, 0}));
    EXPECT_EQ(b->SharedMesh(), shared);
    // Assigning a shared mesh ends the filter's hold on its own copy, even when it is the very
    // mesh the copy was made from.
    a->SetSharedMesh(shared);
    EXPECT_FALSE(a->HasOwnMesh());
}

TEST_F(MeshRendererTest, AQuadUnderAMovedAndScaledParentRecordsWorldSpaceVertices) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->GetTransform()->SetPosition({2, 0, 0});
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    auto material = NewMaterial("Unlit");
    MeshRenderer* renderer = NewRenderer("Quad", Quad(), parent);
    renderer->SetSharedMaterial(material);
    driver.Step();
    const auto draws = DrawsOf(renderer);
    ASSERT_EQ(draws.size(), 1u);
    const FrameRecord& frame = RenderRecord::Last();
    EXPECT_EQ(draws[0]->kind, DrawKind::Mesh);
    const auto vertices = frame.VerticesOf(*draws[0]);
    ASSERT_EQ(vertices.size(), 4u);
    // World position is the parent's position plus twice the local one: (0, 0, 0) lands on (2, 0,
    // 0), and (1, 1, 0) on (2 + 2, 2, 0) = (4, 2, 0). Leaving out the scale would give (3, 1, 0)
    // for the second.
    EXPECT_TRUE(Near(vertices[0].position, Vector3{2, 0, 0}));
    EXPECT_TRUE(Near(vertices[2].position, Vector3{4, 2, 0}));
    // Colours and texture coordinates are recorded as they are in the mesh; the transform touches
    // positions only.
    EXPECT_EQ(vertices[1].color, (Color32{0, 255, 0, 255}));
    EXPECT_EQ(vertices[2].uv, (Vector2{1, 1}));
    EXPECT_THAT(frame.IndicesOf(*draws[0]), ElementsAre(0u, 1u, 2u, 0u, 2u, 3u));
    EXPECT_EQ(draws[0]->material, material->Id());
}

TEST_F(MeshRendererTest, TwoSubMeshesWithTwoMaterialsRecordTwoDraws) {
    auto first = NewMaterial("First");
    auto second = NewMaterial("Second");
    MeshRenderer* renderer = NewRenderer("Quad", Quad(true));
    const std::vector<std::shared_ptr<Material>> materials = {first, second};
    // Materials pair with sub-meshes by position: slot 0 draws triangle 0, 1, 2 and slot 1 draws
    // triangle 0, 2, 3.
    renderer->SetSharedMaterials(materials);
    // The single-material getter reads the first slot of the list.
    EXPECT_EQ(renderer->SharedMaterial(), first);
    driver.Step();
    const FrameRecord& frame = RenderRecord::Last();
    const auto draws = DrawsOf(renderer);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0]->material, first->Id());
    EXPECT_EQ(draws[1]->material, second->Id());
    EXPECT_THAT(frame.IndicesOf(*draws[0]), ElementsAre(0u, 1u, 2u));
    // The indices are not renumbered for each draw. The second draw still says 0, 2, 3, which is
    // right only because both draws start at the same first vertex.
    EXPECT_THAT(frame.IndicesOf(*draws[1]), ElementsAre(0u, 2u, 3u));
    // The vertices are recorded once for both.
    EXPECT_EQ(draws[0]->firstVertex, draws[1]->firstVertex);
    // An ASSERT, because the next line dereferences the result; a null here ends the test instead
    // of crashing it.
    ASSERT_NE(frame.MaterialOf(*draws[1]), nullptr);
    EXPECT_EQ(frame.ShaderNameOf(*frame.MaterialOf(*draws[1])), "Second");
}

TEST_F(MeshRendererTest, ASubMeshWithoutAMaterialSlotOrWithADestroyedMaterialIsNotDrawn) {
    auto first = NewMaterial("First");
    MeshRenderer* renderer = NewRenderer("Quad", Quad(true));
    // Setting one material leaves a list of one slot, so sub-mesh 1 has nothing to draw with and
    // is skipped, while sub-mesh 0 still draws.
    renderer->SetSharedMaterial(first);
    driver.Step();
    EXPECT_EQ(DrawsOf(renderer).size(), 1u);
    auto gone = NewMaterial("Gone");
    const std::vector<std::shared_ptr<Material>> materials = {first, gone};
    renderer->SetSharedMaterials(materials);
    // The shared pointers in this test still hold the material, so its slot is not simply null.
    // The renderer has to notice that the object was destroyed and skip that sub-mesh.
    Object::DestroyImmediate(gone.get());
    driver.Step();
    EXPECT_EQ(DrawsOf(renderer).size(), 1u);
    // A filter without a mesh is a valid state: the frame runs and the renderer just adds no
    // draws.
    renderer->GetSceneObject()->GetComponent<MeshFilter>()->SetSharedMesh(nullptr);
    driver.Step();
    EXPECT_TRUE(DrawsOf(renderer).empty());
}

TEST_F(MeshRendererTest, ABlockTintsOneOfTwoRenderersSharingAMaterialAndLeavesTheMaterialAlone) {
    auto material = NewMaterial("Shared");
    material->SetColor("_Color", Color::White());
    MeshRenderer* a = NewRenderer("A", Quad());
    MeshRenderer* b = NewRenderer("B", Quad());
    a->SetSharedMaterial(material);
    b->SetSharedMaterial(material);
    // Both counters are read after the white colour is set and before any block is used, so an
    // increase found later could only come from the block or the drawing.
    const int writes = material->PropertyWriteCount("_Color");
    const auto changes = material->ChangeCount();

    MaterialPropertyBlock block;
    // Reading from a renderer that has no block leaves the given block empty.
    a->GetPropertyBlock(block);
    EXPECT_TRUE(block.IsEmpty());
    block.SetColor("_Color", Color::Red());
    a->SetPropertyBlock(block);
    // The usual edit: read the renderer's block, add to it, set it back.
    auto texture = Texture2D::Create(2, 2);
    // The block read back must still hold the red tint, since this same block is set again below
    // and the frame is then checked for both the colour and the texture.
    a->GetPropertyBlock(block);
    block.SetTexture("_MainTex", texture);
    a->SetPropertyBlock(block);
    driver.Step();

    const FrameRecord& frame = RenderRecord::Last();
    const RecordedValue* color = frame.FindBlockValue(*DrawsOf(a)[0], "_Color");
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->color, Color::Red());
    ASSERT_NE(frame.FindBlockValue(*DrawsOf(a)[0], "_MainTex"), nullptr);
    EXPECT_EQ(frame.FindBlockValue(*DrawsOf(a)[0], "_MainTex")->texture, texture->Id());
    // Null means that the draw has no override. The white of the material is not repeated as a
    // block value, so a reader of the record falls back to the material for it.
    EXPECT_EQ(frame.FindBlockValue(*DrawsOf(b)[0], "_Color"), nullptr);
    EXPECT_EQ(material->PropertyWriteCount("_Color"), writes);
    EXPECT_EQ(material->ChangeCount(), changes);
    EXPECT_EQ(material->GetColor("_Color"), Color::White());
    // One listing of the material for both draws.
    EXPECT_EQ(DrawsOf(a)[0]->materialIndex, DrawsOf(b)[0]->materialIndex);
    // The block belongs to the draw and not to the material entry, so two draws that differ only
    // by their block still share one entry.
    EXPECT_EQ(frame.Materials().size(), 1u);

    block.Clear();
    // Setting an empty block is the way to remove one: afterwards the renderer reports that it has
    // none.
    a->SetPropertyBlock(block);
    EXPECT_FALSE(a->HasPropertyBlock());
}

TEST_F(MeshRendererTest, SpritesCarryTheirBlocksToo) {
    SceneObject* object = SceneObject::Create("Sprite");
    auto* sprite = object->AddComponent<SpriteRenderer>();
    // No material is assigned, yet the sprite still produces the draw that is read below; a mesh
    // renderer skips a sub-mesh that has no material.
    sprite->SetSprite(Sprite::Create(Texture2D::Create(4, 4), {0, 0, 4, 4}));
    MaterialPropertyBlock block;
    block.SetFloat("_Hue", 1.5f);
    sprite->SetPropertyBlock(block);
    driver.Step();
    const FrameRecord& frame = RenderRecord::Last();
    const RecordedValue* hue = frame.FindBlockValue(*DrawsOf(sprite)[0], "_Hue");
    ASSERT_NE(hue, nullptr);
    EXPECT_FLOAT_EQ(hue->floatValue, 1.5f);
}

TEST_F(MeshRendererTest, TheRecordListsEachDrawnMaterialOnceWithWhatABackendNeeds) {
    // The shader declares one property and gives defaults for two others. The material writes only
    // _Saturation, so that one is looked up with FindValue, and MyDstMode, which it never sets,
    // with FindDefault.
    Shader::Register("Effect", {"_Saturation"})->SetProgram("ColorOperation", {{"MySrcMode", 5}, {"MyDstMode", 10}});
    auto material = Material::Create(Shader::Find("Effect"));
    material->SetFloat("_Saturation", -3.0f);
    material->EnableKeyword("ADVANCED");
    MeshRenderer* renderer = NewRenderer("Quad", Quad());
    renderer->SetSharedMaterial(material);
    driver.Step();
    const FrameRecord& frame = RenderRecord::Last();
    const MaterialRecord* m = frame.MaterialOf(*DrawsOf(renderer)[0]);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->material, material->Id());
    EXPECT_EQ(frame.ShaderNameOf(*m), "Effect");
    EXPECT_EQ(frame.ProgramOf(*m), "ColorOperation");
    ASSERT_NE(frame.FindValue(*m, Shader::PropertyToID("_Saturation")), nullptr);
    EXPECT_FLOAT_EQ(frame.FindValue(*m, Shader::PropertyToID("_Saturation"))->floatValue, -3.0f);
    ASSERT_NE(frame.FindDefault(*m, Shader::PropertyToID("MyDstMode")), nullptr);
    EXPECT_FLOAT_EQ(frame.FindDefault(*m, Shader::PropertyToID("MyDstMode"))->floatValue, 10.0f);
    EXPECT_TRUE(frame.HasKeyword(*m, Shader::KeywordToID("ADVANCED")));
    EXPECT_EQ(m->changeCount, material->ChangeCount());
    // Copied by value, because m points into the record of this frame and the next Step makes a
    // new one.
    const auto before = m->changeCount;
    material->SetFloat("_Saturation", 0.0f);
    driver.Step();
    // Writing a property raises the count, so a reader of the record can compare counts to learn
    // that the values it kept are out of date. Index 0 is enough here, as only one material is
    // drawn.
    EXPECT_GT(RenderRecord::Last().Materials()[0].changeCount, before);
}

// No frame runs here: the test covers that the getters return what was set, not any effect on
// drawing.
TEST_F(MeshRendererTest, SettingsAreKept) {
    MeshRenderer* renderer = NewRenderer("Quad", Quad());
    EXPECT_EQ(renderer->ShadowCasting(), ShadowCastingMode::On);
    renderer->SetShadowCasting(ShadowCastingMode::ShadowsOnly);
    renderer->SetReceiveShadows(false);
    renderer->SetLightProbeUsage(LightProbeUsage::Off);
    renderer->SetReflectionProbeUsage(ReflectionProbeUsage::Simple);
    renderer->SetAllowOcclusionWhenDynamic(false);
    EXPECT_EQ(renderer->ShadowCasting(), ShadowCastingMode::ShadowsOnly);
    EXPECT_FALSE(renderer->ReceiveShadows());
    EXPECT_EQ(renderer->LightProbeUsage(), LightProbeUsage::Off);
    EXPECT_EQ(renderer->ReflectionProbeUsage(), ReflectionProbeUsage::Simple);
    EXPECT_FALSE(renderer->AllowOcclusionWhenDynamic());
}

TEST_F(MeshRendererTest, ACopyKeepsTheSharedMeshTheMaterialListAndTheSettings) {
    auto first = NewMaterial("First");
    auto second = NewMaterial("Second");
    auto mesh = Quad(true);
    MeshRenderer* renderer = NewRenderer("Quad", mesh);
    const std::vector<std::shared_ptr<Material>> materials = {first, second};
    renderer->SetSharedMaterials(materials);
    renderer->SetShadowCasting(ShadowCastingMode::TwoSided);
    renderer->SetReceiveShadows(false);
    // Cloning the object brings its components along, so the filter and the renderer are both
    // looked up on the copy.
    SceneObject* copy = Instantiate(renderer->GetSceneObject());
    auto* copied = copy->GetComponent<MeshRenderer>();
    ASSERT_NE(copied, nullptr);
    std::vector<std::shared_ptr<Material>> out;
    copied->GetSharedMaterials(out);
    // This compares shared pointers, so the copy must hold the very same materials in the same
    // order; equal duplicates would fail.
    EXPECT_EQ(out, materials);
    EXPECT_EQ(copied->ShadowCasting(), ShadowCastingMode::TwoSided);
    EXPECT_FALSE(copied->ReceiveShadows());
    // The clone refers to the same mesh. A mesh of its own would come only from calling GetMesh on
    // its filter.
    EXPECT_EQ(copy->GetComponent<MeshFilter>()->SharedMesh(), mesh);
}

class SkinnedMeshRendererTest : public MeshRendererTest {
protected:
    // A quad whose right half follows the second bone.
    SkinnedMeshRenderer* NewSkinned(Transform*& left, Transform*& right) {
        auto mesh = Quad();
        std::vector<BoneWeight> weights(4);
        // A BoneWeight lists four weights and then the four bone indices they belong to. Vertices
        // 0 and 1 give their full weight to bone 0.
        for (int i : {0, 1}) weights[static_cast<std::size_t>(i)] = {1, 0, 0, 0, 0, 0, 0, 0};
        // Half the weight goes to bone 0 and half to bone 1: the 1 in the sixth place is the index
        // of the second bone, not a weight.
        for (int i : {2, 3}) weights[static_cast<std::size_t>(i)] = {0.5f, 0.5f, 0, 0, 0, 1, 0, 0};
        mesh->SetBoneWeights(weights);
        // A bind pose takes a vertex from mesh space into the space of its bone at rest. The
        // second bone rests at (1, 0, 0), so its pose moves by (-1, 0, 0); the two cancel, and the
        // unmoved skin keeps the shape of the mesh.
        const std::vector<Matrix4x4> poses = {Matrix4x4::Identity(), Matrix4x4::Translate({-1, 0, 0})};
        mesh->SetBindposes(poses);
        SceneObject* object = SceneObject::Create("Skin");
        // The renderer stands away from its bones on purpose, so a test can tell positions in the
        // world from positions relative to the renderer.
        object->GetTransform()->SetPosition({10, 0, 0});
        left = SceneObject::Create("Left")->GetTransform();
        right = SceneObject::Create("Right")->GetTransform();
        right->SetPosition({1, 0, 0});
        auto* skinned = object->AddComponent<SkinnedMeshRenderer>();
        skinned->SetSharedMesh(mesh);
        // The order matters: the indices in the weights and the list of bind poses both refer to
        // bones by their place here.
        Transform* const bones[] = {left, right};
        skinned->SetBones(bones);
        return skinned;
    }
};

TEST_F(SkinnedMeshRendererTest, VerticesFollowTheirWeightedBonesAndBakeIntoTheRenderersSpace) {
    Transform* left = nullptr;
    Transform* right = nullptr;
    SkinnedMeshRenderer* skinned = NewSkinned(left, right);
    right->SetPosition({1, 4, 0});
    driver.Step();
    const FrameRecord& frame = RenderRecord::Last();
    const auto vertices = frame.VerticesOf(*DrawsOf(skinned)[0]);
    ASSERT_EQ(vertices.size(), 4u);
    // Half of (1, 1) by the first bone, half of (1, 1) moved up 4 by the second.
    EXPECT_TRUE(Near(vertices[2].position, Vector3{1, 3, 0}));
    // This corner follows only the first bone, which is at the origin. The renderer's own offset
    // of 10 is not added, because the bones alone place the skin in the world.
    EXPECT_TRUE(Near(vertices[0].position, Vector3{0, 0, 0}));

    auto baked = Mesh::Create();
    skinned->BakeMesh(*baked);
    ASSERT_EQ(baked->VertexCount(), 4);
    // Baking gives positions relative to the renderer, so the recorded (1, 3, 0) becomes (1 - 10,
    // 3, 0) = (-9, 3, 0).
    EXPECT_TRUE(Near(baked->Vertices()[2], Vector3{-9, 3, 0}));
    EXPECT_THAT(baked->Indices(0), ElementsAre(0, 1, 2, 0, 2, 3));
    // The baked mesh already has its pose in its vertices; keeping the weights would let the bones
    // deform it a second time.
    EXPECT_TRUE(baked->BoneWeights().empty());

    // A bone that is gone leaves its vertices to the others, or to the renderer.
    Object::DestroyImmediate(left->GetSceneObject());
    // Baking again into the same mesh replaces its former contents.
    skinned->BakeMesh(*baked);
    // Corner 0 has no bone left, so it keeps its mesh position relative to the renderer. While the
    // bone lived it would have baked to (-10, 0, 0).
    EXPECT_TRUE(Near(baked->Vertices()[0], Vector3{0, 0, 0}));
    // The half weight that is left counts as a whole one: the second bone alone puts the corner at
    // (1, 5, 0), which is (-9, 5, 0) as seen from the renderer.
    EXPECT_TRUE(Near(baked->Vertices()[2], Vector3{-9, 5, 0}));
}

TEST_F(SkinnedMeshRendererTest, ACopyOfATreeFollowsItsOwnBones) {
    Transform* left = nullptr;
    Transform* right = nullptr;
    SkinnedMeshRenderer* skinned = NewSkinned(left, right);
    // With true the bones keep their place in the world while they move under the skin. They have
    // to be inside the tree, or cloning it would not copy them.
    left->SetParent(skinned->GetTransform(), true);
    right->SetParent(skinned->GetTransform(), true);
    auto material = Material::Create(Shader::Register("Skin"));
    skinned->SetSharedMaterial(material);
    SceneObject* copy = Instantiate(skinned->GetSceneObject());
    auto* copied = copy->GetComponent<SkinnedMeshRenderer>();
    ASSERT_EQ(copied->Bones().size(), 2u);
    // Bone references that point inside the cloned tree are redirected to the cloned bones;
    // otherwise the copy would move with the skeleton of the source.
    EXPECT_EQ(copied->Bones()[1].Get()->GetSceneObject()->ParentObject(), copy);
    EXPECT_EQ(copied->SharedMesh(), skinned->SharedMesh());
    EXPECT_EQ(copied->SharedMaterial(), material) << "the copy draws with the same material";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
