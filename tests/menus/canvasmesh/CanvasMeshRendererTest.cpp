/*
 * Checks how a canvas element turns 3D meshes into UI vertices: scale, culling, draw order,
 * colour, texture and material. A test hangs providers on the renderer's list, changes the
 * renderer or the scene, and reads the built mesh, in which the providers' vertices follow one
 * another in list order. The expected numbers rest on an element of 200 x 100 and a cube of
 * half-size 1, so one model unit is 100 / 2 = 50 canvas units. Reading the mesh builds it on
 * demand; tests of scene movement or of the render record step the driver first.
 */
#include "menus/canvasmesh/CanvasMeshRenderer.h"
#include "menus/canvasmesh/CanvasMeshProvider.h"
#include "menus/canvasmesh/CanvasMultiMeshProvider.h"
#include "menus/canvasmesh/CanvasSceneMeshProvider.h"
#include "menus/canvasmesh/CanvasSkinnedMeshProvider.h"

#include "tests/menus/canvasmesh/TestCube.h"

#include "tests/engine/ui/UiTest.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRecord.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Instantiate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace quarnis::Vanto::CustomUI::CanvasMeshRendering::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Color;
using engine::Color32;
using engine::Mesh;
using engine::Rect;
using engine::SceneObject;
using engine::UIVertex;
using engine::Vector2;
using engine::Vector3;

// Two triangles in one or two sub-meshes: the near one (z -1) and the far one (z 1) overlapping.
std::shared_ptr<Mesh> TwoTriangles(bool nearFirst, bool split) {
    // The triangles share their x and y and differ only in z, so depth alone decides which covers
    // the other. Both wind like the cube's -z face, so neither is dropped as a back face.
    std::vector<Vector3> vertices = {{0, 0, -1}, {0, 1, -1}, {1, 0, -1}, {0, 0, 1}, {0, 1, 1}, {1, 0, 1}};
    auto mesh = Mesh::Create();
    mesh->SetVertices(vertices);
    const std::vector<int> nearOne = {0, 1, 2}, farOne = {3, 4, 5};
    // Only the order of the index lists changes. The vertices keep their places, so an index of 3
    // or more means the far triangle in either order.
    const std::vector<int>& first = nearFirst ? nearOne : farOne;
    const std::vector<int>& second = nearFirst ? farOne : nearOne;
    if (split) {
        // With nearFirst, the split form has {0, 1, 2} in sub-mesh 0 and {3, 4, 5} in sub-mesh 1;
        // the joined form has {0, 1, 2, 3, 4, 5} in one.
        mesh->SetSubMeshCount(2);
        mesh->SetTriangles(first, 0);
        mesh->SetTriangles(second, 1);
    } else {
        std::vector<int> both = first;
        both.insert(both.end(), second.begin(), second.end());
        mesh->SetSubMeshCount(1);
        mesh->SetTriangles(both, 0);
    }
    return mesh;
}

class CanvasMeshRendererTest : public engine::test::UiTest {
protected:
    // Members are initialised in the order of declaration, so canvas must stay above element,
    // whose initialiser uses it.
    engine::Canvas* canvas = NewCanvas("Canvas");
    SceneObject* element = NewUiObject("Model", canvas->GetSceneObject());
    // Set in the constructor body, once the element exists; the helpers below use it without a
    // null check.
    CanvasMeshRenderer* renderer = nullptr;

    CanvasMeshRendererTest() {
        // A 200 x 100 element with its pivot at its centre.
        RectOf(element)->SetSizeDelta({200, 100});
        renderer = element->AddComponent<CanvasMeshRenderer>();
    }

    // Calls add up: each puts one more provider on the element and at the end of the list. The
    // material may be null. The fields and the list are written directly, so the mesh is marked
    // dirty by hand here, and a caller may still change the provider before the first read.
    CanvasMeshProvider* AddProvider(std::shared_ptr<Mesh> mesh, std::shared_ptr<engine::Material> material = nullptr) {
        auto* provider = element->AddComponent<CanvasMeshProvider>();
        provider->_mesh = std::move(mesh);
        provider->_material = std::move(material);
        renderer->MeshProviders().emplace_back(provider);
        renderer->SetVerticesDirty();
        return provider;
    }
    // Needs no frame step: a renderer marked dirty gives its new vertices at this call. The
    // reference is to the renderer's own mesh, so call this again after a change.
    const engine::VertexHelper& Built() { return renderer->GeneratedMesh(); }
    // The uv column (face) of each drawn triangle, in draw order.
    std::vector<int> DrawnFaces() {
        const auto& mesh = Built();
        std::vector<int> faces;
        for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
            // The four corners of a cube face share one u, so the first vertex of a triangle is
            // enough to name its face.
            const UIVertex& v = mesh.Vertices()[mesh.Indices()[i]];
            // For face 1, u is 1.5 / 6 = 0.25, and 0.25 * 6 = 1.5 is cut to 1. The half keeps
            // rounding errors away from the next whole number. This holds only for the cube's
            // first uv set.
            faces.push_back(static_cast<int>(v.uv0.x * 6.0f));
        }
        return faces;
    }
    static Rect Bounds(const engine::VertexHelper& mesh) {
        // The box starts inside out so that the first vertex sets both ends. A mesh without
        // vertices leaves it that way, with a negative size, so it can't pass for a model
        // collapsed to a point.
        Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (const UIVertex& v : mesh.Vertices()) {
            lo = Vector2::Min(lo, {v.position.x, v.position.y});
            hi = Vector2::Max(hi, {v.position.x, v.position.y});
        }
        return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
    }
    static std::shared_ptr<engine::Material> MaterialWith(const std::vector<std::string>& properties) {
        // The counter lives on across tests, so each call registers its shader under a new name,
        // and no two calls share a property list.
        static int count = 0;
        return engine::Material::Create(
            engine::Shader::Register("Test/CanvasMesh" + std::to_string(++count), properties));
    }
};

TEST_F(CanvasMeshRendererTest, ACubeFillsTheSmallerSideAroundThePivotAndDropsItsBackFaces) {
    AddProvider(Cube());
    // The smaller side gives 100 / 2 = 50 per unit, so -1..1 becomes -50..50 on both axes. Fitting
    // the width instead would give -100..100 in x.
    const Rect bounds = Bounds(Built());
    EXPECT_FLOAT_EQ(bounds.XMin(), -50.0f);
    EXPECT_FLOAT_EQ(bounds.XMax(), 50.0f);
    EXPECT_FLOAT_EQ(bounds.YMin(), -50.0f);
    EXPECT_FLOAT_EQ(bounds.YMax(), 50.0f);
    const std::vector<int> faces = DrawnFaces();
    // A face is two triangles, so it counts 2 when kept and 0 when dropped.
    EXPECT_EQ(std::count(faces.begin(), faces.end(), 0), 2) << "the front face";
    EXPECT_EQ(std::count(faces.begin(), faces.end(), 1), 0) << "the back face is dropped";
    // Calling back() on an empty vector is undefined, so the test has to stop here if nothing is
    // drawn.
    ASSERT_FALSE(faces.empty());
    EXPECT_EQ(faces.back(), 0) << "the nearest face draws last";
}

TEST_F(CanvasMeshRendererTest, TurnedHalfWayTheFormerFrontFacesAreDropped) {
    AddProvider(Cube());
    // Half a turn about y swaps -z and +z, so face 1 now looks at the viewer and face 0 looks
    // away.
    renderer->SetEulerRotation({0, 180, 0});
    const std::vector<int> faces = DrawnFaces();
    EXPECT_EQ(std::count(faces.begin(), faces.end(), 0), 0);
    EXPECT_EQ(std::count(faces.begin(), faces.end(), 1), 2);
    // The former front face's vertices now carry a positive normal z.
    const auto& vertices = Built().Vertices();
    // Dropping a face leaves out its indices but keeps its vertices, so vertex 0 is still the
    // first corner of face 0, whose normal was (0, 0, -1).
    EXPECT_GT(vertices[0].normal.z, 0.0f);
}

TEST_F(CanvasMeshRendererTest, AMeshWithoutNormalsOrTangentsIsPadded) {
    AddProvider(Cube(false));
    // The explicit scale multiplies the fitted one: 2 * 50 = 100, the scale behind the normal and
    // tangent below.
    renderer->SetExplicitScale(2.0f);
    const auto& mesh = Built();
    ASSERT_EQ(mesh.CurrentVertCount(), 24);
    // (0, 0, 1) through transpose(inverse(scale 100)) and (1, 0, 0, 0) through the scale.
    EXPECT_NEAR(mesh.Vertices()[0].normal.z, 0.01f, 1e-6f);
    EXPECT_FLOAT_EQ(mesh.Vertices()[0].tangent.x, 100.0f);
    EXPECT_FLOAT_EQ(mesh.Vertices()[0].tangent.w, 0.0f);
    EXPECT_GT(mesh.CurrentIndexCount(), 0);
}

TEST_F(CanvasMeshRendererTest, ATextureCoordinateSetTheMeshLacksReadsAsZeroEvenAfterAMeshWithIt) {
    AddProvider(Cube());
    // The cube fills only set 0, so set 1 is the one it lacks. The channel is set before the first
    // build, so that build already uses it.
    AddProvider(Cube())->UVChannel = 1;
    const auto& mesh = Built();
    ASSERT_EQ(mesh.CurrentVertCount(), 48);
    bool firstHasCoordinates = false;
    for (int i = 0; i < 24; ++i) firstHasCoordinates = firstHasCoordinates || mesh.Vertices()[i].uv0.x != 0.0f;
    EXPECT_TRUE(firstHasCoordinates);
    // These are the second provider's vertices. The cube's smallest u is 0.5 / 6, never 0, so a
    // coordinate left over from the first provider would show here.
    for (int i = 24; i < 48; ++i) {
        EXPECT_EQ(mesh.Vertices()[i].uv0.x, 0.0f) << i;
        EXPECT_EQ(mesh.Vertices()[i].uv0.y, 0.0f) << i;
    }
}

TEST_F(CanvasMeshRendererTest, OverlappingTrianglesSortByDepthWithinASubMeshOnly) {
    struct Case {
        bool nearFirst;
        bool split;
        float firstDrawnZ; // the depth of the triangle drawn first (its first vertex, before transform)
    };
    // In one sub-mesh the far triangle comes first for either index order. In the third case each
    // triangle has its own sub-mesh, so the sub-mesh order stands and the near one comes first.
    for (const Case c : {Case{true, false, 1.0f}, Case{false, false, 1.0f}, Case{true, true, -1.0f}}) {
        // Emptying the list is enough to retire the previous provider, although its component
        // stays on the element.
        renderer->MeshProviders().clear();
        AddProvider(TwoTriangles(c.nearFirst, c.split));
        const auto& mesh = Built();
        ASSERT_EQ(mesh.CurrentIndexCount(), 6);
        // Vertices 0-2 are the near triangle, 3-5 the far one.
        const bool farDrawnFirst = mesh.Indices()[0] >= 3;
        EXPECT_EQ(farDrawnFirst, c.firstDrawnZ > 0.0f) << c.nearFirst << c.split;
    }
}

TEST_F(CanvasMeshRendererTest, APartMovedUnderTheRootMovesAtTheNextFrame) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* part = SceneObject::Create("Part");
    part->GetTransform()->SetParent(root->GetTransform(), false);
    part->AddComponent<engine::MeshFilter>()->SetSharedMesh(Cube());
    part->AddComponent<engine::MeshRenderer>();
    // Setting the root fills the list: one provider for the part, which has a mesh renderer, and
    // none for the bare root.
    renderer->SetRootTransform(root->GetTransform());
    ASSERT_EQ(renderer->MeshProviders().size(), 1u);
    auto* provider = dynamic_cast<CanvasSceneMeshProvider*>(renderer->MeshProviders()[0].Get());
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(renderer->GeneratedMesh().CurrentVertCount(), 0) << "added at run time: nothing until given a renderer";
    provider->Reset();

    driver.Step();
    EXPECT_FLOAT_EQ(Bounds(renderer->GeneratedMesh()).XMin(), -50.0f);
    // Nothing is marked dirty here, so the step itself has to pick up the move. The cube now spans
    // 0..2 in x, and its left edge goes from -1 * 50 to 0 * 50.
    part->GetTransform()->SetLocalPosition({1, 0, 0});
    driver.Step();
    EXPECT_FLOAT_EQ(Bounds(renderer->GeneratedMesh()).XMin(), 0.0f);
}

TEST_F(CanvasMeshRendererTest, SkinnedProvidersComeBeforeStaticOnesDepthFirst) {
    SceneObject* root = SceneObject::Create("Root");
    auto child = [&](const char* name, SceneObject* parent) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform()->SetParent(parent->GetTransform(), false);
        return o;
    };
    // Depth first the parts are A, B, C. The skinned ones give B, C and the static ones then give
    // A, C; C has both kinds of renderer and so appears twice.
    SceneObject* a = child("A", root);
    SceneObject* b = child("B", a);
    SceneObject* c = child("C", root);
    a->AddComponent<engine::MeshRenderer>();
    b->AddComponent<engine::SkinnedMeshRenderer>();
    c->AddComponent<engine::MeshRenderer>();
    c->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->SetRootTransform(root->GetTransform());
    std::vector<std::string> order;
    for (const auto& p : renderer->MeshProviders())
        order.push_back(p->GetSceneObject()->Name() + (dynamic_cast<CanvasSkinnedMeshProvider*>(p.Get()) ? "*" : ""));
    EXPECT_EQ(order, (std::vector<std::string>{"B*", "C*", "A", "C"}));
    renderer->SetRootTransform(root->GetTransform());
    EXPECT_EQ(renderer->MeshProviders().size(), 4u) << "the list is made again, not added to";
}

TEST_F(CanvasMeshRendererTest, ACopyOfAProviderKeepsItsTextureCoordinateSet) {
    SceneObject* part = SceneObject::Create("Part");
    part->AddComponent<engine::MeshFilter>();
    part->AddComponent<engine::MeshRenderer>();
    auto* scene = part->AddComponent<CanvasSceneMeshProvider>();
    scene->Reset();
    scene->UVChannel = 2;
    SceneObject* copy = engine::Instantiate(part);
    auto* copied = copy->GetComponent<CanvasSceneMeshProvider>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->UVChannel, 2);
    // The reference has to move to the copy's own filter. A pointer copied as it stands would
    // still name the filter of the original part.
    EXPECT_EQ(copied->GetMeshFilter(), copy->GetComponent<engine::MeshFilter>());
}

TEST_F(CanvasMeshRendererTest, AnElementOfNoWidthCollapsesTheModelToItsPivot) {
    AddProvider(Cube());
    // The smaller side is now 0, so the scale is 0 / 2 = 0 in height as well, although the height
    // is still 100.
    RectOf(element)->SetSizeDelta({0, 100});
    const Rect bounds = Bounds(Built());
    EXPECT_EQ(bounds.width, 0.0f);
    EXPECT_EQ(bounds.height, 0.0f);
}

TEST_F(CanvasMeshRendererTest, TheMatcapGoesIntoTheRenderersOwnCopyOnlyWhenBothHaveIt) {
    const std::shared_ptr<engine::Material> original = renderer->GetMaterial();
    ASSERT_TRUE(renderer->IsMaterialInstantiated());
    auto matcap = engine::Texture2D::Create(2, 2);
    // Only the renderer's material has "_MatCap": nothing is copied.
    renderer->SetMaterial(MaterialWith({"_MatCap"}));
    auto plain = MaterialWith({});
    AddProvider(Cube(), plain);
    // Called for its effect alone: the material is read only after a build with this provider in
    // the list.
    Built();
    EXPECT_EQ(renderer->GetMaterial()->GetTexture("_MatCap"), nullptr);
    // Both have it: the provider's texture is copied.
    auto withMatcap = MaterialWith({"_MatCap"});
    withMatcap->SetTexture("_MatCap", matcap);
    // This changes a provider already in the list, so AddProvider's dirty mark doesn't cover it
    // and the next line has to ask for a new build.
    renderer->MeshProviders()[0]->SetMaterial(withMatcap);
    renderer->SetVerticesDirty();
    Built();
    EXPECT_EQ(renderer->GetMaterial()->GetTexture("_MatCap"), matcap);
}

TEST_F(CanvasMeshRendererTest, TheRendererWakesWithItsOwnCopyOfItsMaterial) {
    SceneObject* other = NewUiObject("Other", canvas->GetSceneObject());
    auto shared = MaterialWith({});
    // The object is switched off before the component is added, so that waking waits for
    // SetActive(true) and finds the shared material already in place.
    other->SetActive(false);
    auto* r = other->AddComponent<CanvasMeshRenderer>();
    r->SetMaterial(shared);
    other->SetActive(true);
    ASSERT_TRUE(r->IsMaterialInstantiated());
    EXPECT_NE(r->GetMaterial(), shared);
    EXPECT_EQ(r->GetMaterial()->GetShader(), shared->GetShader());
}

TEST_F(CanvasMeshRendererTest, TheMainTextureIsTheFirstProvidersElseWhiteAndTheColourIsTintTimesColor) {
    EXPECT_EQ(renderer->MainTexture(), engine::Graphic::WhiteTexture());
    auto material = MaterialWith({"_Color"});
    auto texture = engine::Texture2D::Create(4, 4);
    material->SetMainTexture(texture);
    material->SetColor(Color{0.5f, 1, 1, 1});
    AddProvider(Cube(), material);
    renderer->SetColor(Color{1, 0.5f, 1, 1});
    EXPECT_EQ(renderer->MainTexture(), texture);
    // The provider's material and the renderer's colour multiply channel by channel: (0.5 * 1, 1 *
    // 0.5, 1 * 1, 1 * 1).
    EXPECT_EQ(Built().Vertices()[0].color, Color32(Color{0.5f, 0.5f, 1, 1}));
    // The render record describes a frame, so one must run before the renderer can be looked up in
    // it.
    driver.Step();
    const engine::GraphicRecord* g = engine::RenderRecord::Last().FindGraphic(renderer->Id());
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->hasVertices);
    EXPECT_EQ(g->texture, texture->Id());
}

TEST_F(CanvasMeshRendererTest, TheMultiMeshProviderDrawsItsFiltersLastFoundFirst) {
    SceneObject* root = SceneObject::Create("Template");
    SceneObject* first = SceneObject::Create("First");
    SceneObject* second = SceneObject::Create("Second");
    first->GetTransform()->SetParent(root->GetTransform(), false);
    second->GetTransform()->SetParent(root->GetTransform(), false);
    first->GetTransform()->SetLocalPosition({-1, 0, 0});
    second->GetTransform()->SetLocalPosition({1, 0, 0});
    first->AddComponent<engine::MeshFilter>()->SetSharedMesh(Cube());
    second->AddComponent<engine::MeshFilter>()->SetSharedMesh(Cube());
    auto* provider = element->AddComponent<CanvasMultiMeshProvider>();
    // The filters hang under a separate root, not under the element; the provider reaches them
    // through this transform.
    provider->_templateToRender = root->GetTransform();
    renderer->MeshProviders().emplace_back(provider);
    const auto& mesh = Built();
    ASSERT_EQ(mesh.CurrentVertCount(), 48);
    // Each cube's first corner is its +x one: the second's at 100, then the first's at 0.
    EXPECT_FLOAT_EQ(mesh.Vertices()[0].position.x, 100.0f);
    // The corner lies at x 1 in its cube, so the filters' offsets give (1 + 1) * 50 = 100 and (1 -
    // 1) * 50 = 0. Vertex 24 opens the second block of 24.
    EXPECT_FLOAT_EQ(mesh.Vertices()[24].position.x, 0.0f);
}

TEST_F(CanvasMeshRendererTest, ASkinnedProviderDrawsItsRenderersPoseOnceItHasARenderer) {
    SceneObject* model = SceneObject::Create("Skinned");
    // Starting from 2 lets the check after Reset show that the scale was really changed.
    model->GetTransform()->SetLocalScale({2, 2, 2});
    auto* skinned = model->AddComponent<engine::SkinnedMeshRenderer>();
    skinned->SetSharedMesh(Cube());
    auto* provider = model->AddComponent<CanvasSkinnedMeshProvider>();
    renderer->MeshProviders().emplace_back(provider);
    renderer->SetVerticesDirty();
    EXPECT_EQ(renderer->GeneratedMesh().CurrentVertCount(), 0) << "no renderer yet";
    // Authoring picks up the renderer and sets the object's scale to 1.
    provider->Reset();
    EXPECT_EQ(provider->GetMeshRenderer(), skinned);
    EXPECT_EQ(model->GetTransform()->LocalScale(), (Vector3{1, 1, 1}));
    renderer->SetVerticesDirty();
    const Rect bounds = Bounds(renderer->GeneratedMesh());
    EXPECT_NEAR(bounds.XMin(), -50.0f, 1e-3f);
    EXPECT_NEAR(bounds.XMax(), 50.0f, 1e-3f);
    // A bone moved poses the mesh anew at the next build.
    engine::SceneObject* bone = SceneObject::Create("Bone");
    bone->GetTransform()->SetParent(model->GetTransform(), false);
    engine::Transform* bones[] = {bone->GetTransform()};
    skinned->SetBones(bones);
    auto mesh = Cube();
    // There is one weight for each of the cube's 24 vertices, at full strength. With an identity
    // bind pose, moving the bone by 1 moves the whole cube by 1, so it spans 0..2 and its left
    // edge lands at 0.
    std::vector<engine::BoneWeight> weights(24);
    for (auto& w : weights) w.weight0 = 1.0f;
    mesh->SetBindposes(std::vector<engine::Matrix4x4>{engine::Matrix4x4::Identity()});
    mesh->SetBoneWeights(weights);
    skinned->SetSharedMesh(mesh);
    bone->GetTransform()->SetLocalPosition({1, 0, 0});
    renderer->SetVerticesDirty();
    EXPECT_NEAR(Bounds(renderer->GeneratedMesh()).XMin(), 0.0f, 1e-3f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::Vanto::CustomUI::CanvasMeshRendering::test
