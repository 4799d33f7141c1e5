/*
 * Checks the vertices, texture coordinates and triangles an image produces for its simple, sliced,
 * tiled and filled types. Most tests place an Image on a canvas, change its settings and read
 * GeneratedMesh; the fill cases instead hand a Shape straight to ImageMesh::Fill with no image.
 * One test steps the driver and reads the frame record, to see the same geometry arrive there in
 * canvas position. Expected numbers follow from the 64 x 32 texture and its half-width sprite.
 */
#include "engine/ui/ImageMesh.h"

#include "engine/render/RenderRecord.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/VertexHelper.h"
#include "tests/engine/ui/UiTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

// An image recorded from its own mesh, as the images that rewrite theirs are.
class OwnMeshImage : public Image {
public:
    // Returning true makes the record carry this image's vertices even though no mesh modifier
    // sits on it; a plain Image without a modifier is recorded with hasVertices false.
    bool DrawsOwnMesh() const override { return true; }
};

// The sprite covers u 0.5 to 1 and v 0 to 1, so a wrong mapping to the whole texture shows up in u
// at once.
class ImageMeshTest : public UiTest {
protected:
    Canvas* canvas = NewCanvas("Canvas");
    // A 64 x 32 texture whose sprite is the right half with a border of 4 all round.
    std::shared_ptr<Sprite> sprite =
        Sprite::Create(Texture2D::Create(64, 32), {32, 0, 32, 32}, {0.5f, 0.5f}, 100, {4, 4, 4, 4});

    Image* NewSized(const Rect& pixels) {
        Image* image = NewImage("Image", canvas->GetSceneObject(), pixels);
        image->SetSprite(sprite);
        return image;
    }
    // Drops z and keeps the vertex order, so a comparison also pins which corner comes first.
    static std::vector<Vector2> Positions(const VertexHelper& mesh) {
        std::vector<Vector2> out;
        for (const UIVertex& v : mesh.Vertices()) out.emplace_back(v.position.x, v.position.y);
        return out;
    }
};

TEST_F(ImageMeshTest, ASimpleImageIsOneQuadOverItsRectShowingItsSprite) {
    Image* image = NewSized({0, 0, 100, 50});
    const VertexHelper& mesh = image->GeneratedMesh();
    // The order is lower left, upper left, upper right, lower right. Other tests rely on it when
    // they read vertex 2 as the upper right corner.
    EXPECT_EQ(Positions(mesh), (std::vector<Vector2>{{0, 0}, {0, 50}, {100, 50}, {100, 0}}));
    // The sprite starts at pixel 32 of 64, so its left edge is u = 32 / 64 = 0.5.
    EXPECT_EQ(mesh.Vertices()[0].uv0, (Vector4{0.5f, 0.0f}));
    EXPECT_EQ(mesh.Vertices()[2].uv0, (Vector4{1.0f, 1.0f}));
    EXPECT_EQ(mesh.CurrentIndexCount(), 6);
}

TEST_F(ImageMeshTest, ASlicedImageIsSixteenVerticesKeepingTheBorderInTexturePixels) {
    Image* image = NewSized({0, 0, 100, 50});
    image->SetType(ImageType::Sliced);
    const VertexHelper& mesh = image->GeneratedMesh();
    // Fatal on a mismatch, because the lines below index up to vertex 15.
    ASSERT_EQ(mesh.CurrentVertCount(), 16);
    // Four columns by four rows of vertices enclose nine cells of two triangles each.
    EXPECT_EQ(mesh.CurrentIndexCount(), 9 * 6);
    // Row by row from the bottom: x at 0, 4, 96, 100; the second row at y 4.
    EXPECT_EQ(mesh.Vertices()[1].position, (Vector3{4, 0, 0}));
    EXPECT_EQ(mesh.Vertices()[2].position, (Vector3{96, 0, 0}));
    EXPECT_EQ(mesh.Vertices()[4].position, (Vector3{0, 4, 0}));
    EXPECT_EQ(mesh.Vertices()[15].position, (Vector3{100, 50, 0}));
    // Border pixels become texture coordinates by the texture's size, not the sprite's: 4 / 64
    // across gives u 0.5625, and 4 / 32 up gives v 0.125.
    EXPECT_FLOAT_EQ(mesh.Vertices()[1].uv0.x, 0.5f + 4.0f / 64.0f);
    EXPECT_FLOAT_EQ(mesh.Vertices()[4].uv0.y, 4.0f / 32.0f);

    // Too narrow for both sides: the border shrinks evenly and the empty centre column has no triangles.
    RectOf(image->GetSceneObject())->SetSizeDelta({6, 50});
    // Borders of 4 + 4 need 8 but only 6 is there, so each is scaled by 6 / 8 to 3. Both inner
    // columns then meet at x = 3, and the three cells between them drop out, leaving six.
    const VertexHelper& narrow = image->GeneratedMesh();
    EXPECT_EQ(narrow.Vertices()[1].position.x, 3.0f);
    EXPECT_EQ(narrow.Vertices()[2].position.x, 3.0f);
    EXPECT_EQ(narrow.CurrentIndexCount(), 6 * 6);
}

TEST_F(ImageMeshTest, ATiledImageRepeatsTheSpriteAndCutsTheLastTile) {
    // 80 / 32 is two and a half tiles across, and the height of 32 is exactly one row.
    Image* image = NewSized({0, 0, 80, 32});
    image->SetType(ImageType::Tiled);
    const VertexHelper& mesh = image->GeneratedMesh();
    ASSERT_EQ(mesh.CurrentVertCount(), 3 * 4) << "32, 32 and a cut 16";
    // Tiles do not share vertices: the third one starts at index 8, and its upper right corner is
    // 8 + 2.
    const UIVertex& cutRight = mesh.Vertices()[10];
    EXPECT_EQ(cutRight.position, (Vector3{80, 32, 0}));
    // The cut tile is 16 of 32 wide, so it takes half of the sprite's u range of 0.5: 0.5 + 0.25 =
    // 0.75.
    EXPECT_FLOAT_EQ(cutRight.uv0.x, 0.5f + 0.25f) << "the cut tile shows the same part of the texture";
}

TEST_F(ImageMeshTest, FilledImagesCutTheirPartAndItsTexture) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        int vertices;
        Rect bounds;
    };
    // Horizontal from origin 1 fills from the right, so a quarter of 100 leaves x 75 to 100. Half
    // of Radial90 is a sweep of 45 degrees from the left edge around the lower left corner; it
    // meets the top at x = 40, which shows that the angle is not stretched with the 100 x 40 rect.
    // An amount of 0 must give no vertices at all.
    const Case cases[] = {
        {FillMethod::Horizontal, 1, 0.25f, 4, Rect::MinMaxRect(75, 0, 100, 40)},
        {FillMethod::Vertical, 0, 0.5f, 4, Rect::MinMaxRect(0, 0, 100, 20)},
        {FillMethod::Radial360, 0, 1.0f, 2 + ImageMesh::kFanSteps, Rect::MinMaxRect(0, 0, 100, 40)},
        {FillMethod::Radial90, 0, 0.5f, 2 + ImageMesh::kFanSteps, Rect::MinMaxRect(0, 0, 40, 40)},
        {FillMethod::Horizontal, 0, 0.0f, 0, Rect{}},
    };
    for (const Case& c : cases) {
        VertexHelper mesh;
        ImageMesh::Shape shape;
        shape.rect = {0, 0, 100, 40};
        shape.type = ImageType::Filled;
        shape.fillMethod = c.method;
        shape.fillOrigin = c.origin;
        shape.fillAmount = c.amount;
        ImageMesh::Fill(mesh, shape);
        ASSERT_EQ(mesh.CurrentVertCount(), c.vertices) << static_cast<int>(c.method);
        // An empty mesh has no bounds: lo and hi would keep their start values and fail the checks
        // below.
        if (c.vertices == 0) continue;
        // Starts inside out, so the first vertex replaces both ends.
        Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (const UIVertex& v : mesh.Vertices()) {
            lo = Vector2::Min(lo, {v.position.x, v.position.y});
            hi = Vector2::Max(hi, {v.position.x, v.position.y});
            // Texture coordinates follow the position over the whole rect.
            EXPECT_NEAR(v.uv0.x, v.position.x / 100.0f, 1e-4f);
            EXPECT_NEAR(v.uv0.y, v.position.y / 40.0f, 1e-4f);
        }
        EXPECT_NEAR(lo.x, c.bounds.XMin(), 1e-3f) << static_cast<int>(c.method);
        EXPECT_NEAR(hi.x, c.bounds.XMax(), 1e-3f) << static_cast<int>(c.method);
        EXPECT_NEAR(hi.y, c.bounds.YMax(), 1e-3f) << static_cast<int>(c.method);
        EXPECT_EQ(mesh.CurrentIndexCount() % 3, 0);
    }
}

TEST_F(ImageMeshTest, ChangingHowAnImageDrawsRebuildsItsMesh) {
    Image* image = NewSized({0, 0, 100, 50});
    // The first call makes sure a mesh exists, so that the count taken next is a steady baseline.
    image->GeneratedMesh();
    const int builds = image->MeshBuildCount();
    image->GeneratedMesh();
    EXPECT_EQ(image->MeshBuildCount(), builds) << "nothing changed";
    image->SetType(ImageType::Sliced);
    EXPECT_EQ(image->GeneratedMesh().CurrentVertCount(), 16);
    image->SetType(ImageType::Filled);
    image->SetFillAmount(0.5f);
    image->SetFillMethod(FillMethod::Horizontal);
    // Vertex 2 is the upper right corner, which half of a width of 100 puts at x = 50.
    EXPECT_EQ(image->GeneratedMesh().Vertices()[2].position.x, 50.0f);
}

TEST_F(ImageMeshTest, DrawingDimensionsApplyPreserveAspectOnlyWhenAsked) {
    Image* image = NewSized({0, 0, 100, 50});
    // The four numbers are left, bottom, right and top, not a position and a size.
    EXPECT_EQ(image->GetDrawingDimensions(false), (Vector4{0, 0, 100, 50}));
    // The square sprite in a centred 100 x 50 rect keeps its shape: 50 wide in the middle.
    RectOf(image->GetSceneObject())->SetPivot({0.5f, 0.5f});
    // With the pivot centred the rect runs from (-50, -25) to (50, 25). The 32 x 32 sprite is
    // limited by the height of 50, hence 25 to each side of the pivot.
    EXPECT_EQ(image->GetDrawingDimensions(true), (Vector4{-25, -25, 25, 25}));
}

TEST_F(ImageMeshTest, AGraphicDrawnFromItsOwnMeshIsRecordedWithItsTrianglesWhereTheyAre) {
    auto* image = Place(NewUiObject("Own", canvas->GetSceneObject()), {10, 20, 100, 50})->AddComponent<OwnMeshImage>();
    image->SetSprite(sprite);
    image->SetType(ImageType::Filled);
    image->SetFillMethod(FillMethod::Horizontal);
    image->SetFillAmount(0.5f);
    // The frame record is written by a step, so the image must be fully set up before it.
    driver.Step();
    const FrameRecord& record = RenderRecord::Last();
    const GraphicRecord* g = record.FindGraphic(image->Id());
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->hasVertices);
    EXPECT_EQ(record.VerticesOf(*g).size(), 4u);
    EXPECT_EQ(record.IndicesOf(*g).size(), 6u);
    EXPECT_EQ(g->corners[0], (Vector2{10, 20}));
    // Corner 2 is the upper right: x = 10 + 100 / 2 and y = 20 + 50.
    EXPECT_EQ(g->corners[2], (Vector2{60, 70})) << "placed at the filled half, not the whole rect";
}

TEST(GraphicTest, TheMainTextureIsOneWhitePixelByDefault) {
    const auto& white = Graphic::WhiteTexture();
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->Width(), 1);
    EXPECT_EQ(white->GetPixel(0, 0), Color::White());
    // Compares the address of the returned reference, so both calls must hand out the same stored
    // pointer.
    EXPECT_EQ(&Graphic::WhiteTexture(), &white) << "made once";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
