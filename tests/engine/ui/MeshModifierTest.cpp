/*
 * Follows vertices from a mesh modifier on an image into the frame record. An enabled modifier
 * makes the image record its vertices, and the modifier runs again only when the mesh is rebuilt,
 * which a colour, size or explicit dirty mark causes. Tests therefore change something, step the
 * driver and look the graphic up again. A separate test covers the VertexHelper that modifiers
 * read and write through.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/core/Log.h"
#include "engine/render/RenderRecord.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/VertexHelper.h"
#include "tests/engine/ui/UiTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using ::testing::ElementsAre;

// Writes a value into every vertex's third set of texture coordinates.
class WriteUv2 : public BaseMeshEffect {
public:
    Vector4 value{0.3f, 0.7f, 0.0f, 0.0f};
    // Counts the runs, and with them the mesh rebuilds that reached this modifier.
    int calls = 0;
    void ModifyMesh(VertexHelper& vertices) override {
        ++calls;
        UIVertex v;
        for (int i = 0; i < vertices.CurrentVertCount(); ++i) {
            // Reads the whole vertex first, so writing it back changes uv2 and leaves position,
            // colour and the other coordinates as they were.
            vertices.PopulateUIVertex(v, i);
            v.uv2 = value;
            vertices.SetUIVertex(v, i);
        }
    }
};

class MeshModifierTest : public UiTest {
protected:
    Canvas* canvas = NewCanvas("Canvas");
    Image* image = NewImage("Image", canvas->GetSceneObject(), {10, 20, 100, 50});

    // Looks in the latest frame on each call, so tests ask again after a step instead of keeping
    // the pointer. Null if the image was not recorded.
    const GraphicRecord* Recorded() const { return RenderRecord::Last().FindGraphic(image->Id()); }
};

TEST(VertexHelperTest, AddsReadsWritesCountsAndClears) {
    VertexHelper vh;
    vh.AddVert({1, 2, 0}, Color32{255, 0, 0, 255}, {0, 1});
    UIVertex v;
    v.position = {3, 4, 0};
    v.uv3 = {9, 9};
    vh.AddVert(v);
    vh.AddVert({5, 6, 0}, Color32{}, {});
    vh.AddTriangle(0, 1, 2);
    EXPECT_EQ(vh.CurrentVertCount(), 3);
    EXPECT_EQ(vh.CurrentIndexCount(), 3);
    UIVertex read;
    vh.PopulateUIVertex(read, 1);
    EXPECT_EQ(read.uv3, (Vector4{9, 9}));
    read.color = Color32{1, 2, 3, 4};
    // Writes to a different index than the one read, so the copy is shown to be independent of its
    // source slot.
    vh.SetUIVertex(read, 0);
    EXPECT_EQ(vh.Vertices()[0].color, (Color32{1, 2, 3, 4}));

    LogCapture log;
    // With three vertices the highest valid index is 2. Each of the three bad calls logs one entry
    // and leaves the mesh unchanged.
    vh.AddTriangle(0, 1, 3);
    vh.SetUIVertex(read, -1);
    vh.PopulateUIVertex(read, 7);
    EXPECT_EQ(vh.CurrentIndexCount(), 3);
    EXPECT_EQ(log.Entries().size(), 3u);

    // Clear must keep the allocation, so that rebuilding a mesh of the same size needs no new
    // memory; the same data pointer afterwards proves it.
    const UIVertex* room = vh.Vertices().data();
    vh.Clear();
    EXPECT_EQ(vh.CurrentVertCount(), 0);
    EXPECT_EQ(vh.CurrentIndexCount(), 0);
    vh.AddVert(v);
    EXPECT_EQ(vh.Vertices().data(), room) << "the room is kept";
}

TEST_F(MeshModifierTest, AnImageWithAModifierIsRecordedWithTheVerticesItWrote) {
    driver.Step();
    ASSERT_NE(Recorded(), nullptr);
    EXPECT_FALSE(Recorded()->hasVertices) << "no modifier, no vertices";

    auto* modifier = image->GetSceneObject()->AddComponent<WriteUv2>();
    driver.Step();
    const FrameRecord& frame = RenderRecord::Last();
    ASSERT_TRUE(Recorded()->hasVertices);
    const auto vertices = frame.VerticesOf(*Recorded());
    ASSERT_EQ(vertices.size(), 4u);
    for (const UIVertex& v : vertices) EXPECT_EQ(v.uv2, (Vector4{0.3f, 0.7f, 0.0f, 0.0f}));
    // In screen pixels, the corners of the image.
    EXPECT_EQ(vertices[0].position, (Vector3{10, 20, 0}));
    // The far corner is the position plus the size: 10 + 100 and 20 + 50.
    EXPECT_EQ(vertices[2].position, (Vector3{110, 70, 0}));
    // Two triangles that share the diagonal from corner 0 to corner 2.
    EXPECT_THAT(frame.IndicesOf(*Recorded()), ElementsAre(0u, 1u, 2u, 2u, 3u, 0u));

    // A change of the modifier's value shows at the next rebuild, not before.
    modifier->value = {0.5f, 0, 0, 0};
    // The value is a plain field, so assigning it marks nothing, and this step records the old
    // mesh again.
    driver.Step();
    EXPECT_FLOAT_EQ(RenderRecord::Last().VerticesOf(*Recorded())[0].uv2.x, 0.3f);
    const int builds = image->MeshBuildCount();
    // Whoever changes a modifier's data must mark the image like this for the change to show.
    image->SetVerticesDirty();
    driver.Step();
    EXPECT_FLOAT_EQ(RenderRecord::Last().VerticesOf(*Recorded())[0].uv2.x, 0.5f);
    EXPECT_EQ(image->MeshBuildCount(), builds + 1);
}

TEST_F(MeshModifierTest, TheMeshIsRebuiltOnlyWhenSomethingChanged) {
    auto* modifier = image->GetSceneObject()->AddComponent<WriteUv2>();
    driver.Step();
    driver.Step();
    // Two steps, one run: the second frame reuses the mesh.
    EXPECT_EQ(modifier->calls, 1);
    image->SetColor({0, 1, 0, 1});
    driver.Step();
    EXPECT_EQ(modifier->calls, 2);
    // The colour is converted from floats to bytes, 1 becoming 255.
    EXPECT_EQ(RenderRecord::Last().VerticesOf(*Recorded())[1].color, (Color32{0, 255, 0, 255}));
    RectOf(image->GetSceneObject())->SetSizeDelta({40, 40});
    driver.Step();
    EXPECT_EQ(modifier->calls, 3);
    // Switched off: the default mesh again, and no vertices in the record.
    modifier->SetEnabled(false);
    driver.Step();
    EXPECT_FALSE(Recorded()->hasVertices);
    // The mesh is built anew without the modifier; no uv2 from the earlier run may linger.
    EXPECT_EQ(image->GeneratedMesh().Vertices()[0].uv2, Vector4{});
}

TEST_F(MeshModifierTest, CanvasGroupsFadeTheRecordedVertices) {
    image->GetSceneObject()->AddComponent<WriteUv2>();
    canvas->GetSceneObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    driver.Step();
    // Full alpha is 255, and half of it, 127.5, is recorded as 128.
    EXPECT_EQ(RenderRecord::Last().VerticesOf(*Recorded())[0].color.a, 128);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
