/*
 * Checks the vertices that two special images produce, one remapping its texture coordinates and
 * one colouring its corners as a gradient, along with a helper that changes only an image's alpha.
 * A test makes an image with a shared sprite, sets its fields, and reads a copy of its mesh; an
 * unstretched image is a single quad. Fields written after a build need the vertices marked dirty
 * before the next read.
 */
#include "menus/canvasmesh/ImageExtensionMethods.h"
#include "menus/canvasmesh/ImageWithOverriddenUvs.h"
#include "menus/canvasmesh/SmoothGradient.h"

#include "tests/engine/ui/UiTest.h"

#include "engine/render/RenderRecord.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarnis::Vanto::CustomUI::CanvasMeshRendering::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Color;
using engine::Color32;
using engine::Image;
using engine::ImageType;
using engine::Rect;
using engine::UIVertex;
using engine::Vector4;

class CustomMeshImagesTest : public engine::test::UiTest {
protected:
    engine::Canvas* canvas = NewCanvas("Canvas");
    // The sprite covers its whole texture, so its own uvs run from 0 to 1 and a range's ends
    // appear unchanged at the corners. The borders of 4 give the sliced type its inner vertices.
    std::shared_ptr<engine::Sprite> sprite =
        engine::Sprite::Create(engine::Texture2D::Create(32, 32), {0, 0, 32, 32}, {0.5f, 0.5f}, 100, {4, 4, 4, 4});

    // T has to be an image component, since the sprite is set on it. The sprite is shared by the
    // images of one test.
    template <class T>
    T* New(const Rect& pixels = {0, 0, 100, 40}) {
        auto* image = Place(NewUiObject("Image", canvas->GetSceneObject()), pixels)->AddComponent<T>();
        image->SetSprite(sprite);
        return image;
    }
    // Returns a copy, so two meshes can be held side by side and a later rebuild doesn't alter
    // them.
    static std::vector<UIVertex> Vertices(const engine::Graphic& g) { return g.GeneratedMesh().Vertices(); }
};

TEST_F(CustomMeshImagesTest, DefaultRangesLookLikeAPlainImage) {
    Image* plain = New<Image>();
    auto* overridden = New<ImageWithOverriddenUvs>();
    for (ImageType type : {ImageType::Simple, ImageType::Sliced, ImageType::Tiled}) {
        plain->SetType(type);
        overridden->SetType(type);
        const auto a = Vertices(*plain);
        const auto b = Vertices(*overridden);
        // The loop indexes both lists by the length of the first, so unequal sizes must end the
        // test here.
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].position, b[i].position);
            EXPECT_EQ(a[i].uv0, b[i].uv0);
            EXPECT_EQ(a[i].color, b[i].color);
        }
    }
}

TEST_F(CustomMeshImagesTest, RangesShowAWindowOfTheTextureOrMirrorIt) {
    auto* image = New<ImageWithOverriddenUvs>();
    struct Case {
        float minU, maxU;
        float leftU, rightU;
    };
    // Vertices: bottom left, top left, top right, bottom right.
    for (const Case c : {Case{0.5f, 1.0f, 0.5f, 1.0f}, Case{1.0f, 0.0f, 1.0f, 0.0f}, Case{0.0f, 3.0f, 0.0f, 3.0f}}) {
        image->MinU = c.minU;
        image->MaxU = c.maxU;
        image->MinV = 0.25f;
        image->MaxV = 0.75f;
        image->SetVerticesDirty();
        const auto v = Vertices(*image);
        ASSERT_EQ(v.size(), 4u);
        EXPECT_FLOAT_EQ(v[0].uv0.x, c.leftU);
        EXPECT_FLOAT_EQ(v[2].uv0.x, c.rightU);
        EXPECT_FLOAT_EQ(v[0].uv0.y, 0.25f);
        EXPECT_FLOAT_EQ(v[1].uv0.y, 0.75f);
    }
    // The last case's ranges are still set: U gives 0 + 0.5 * 3 = 1.5, and V gives 0.25 + 2 * 0.5
    // = 1.25, beyond its maximum of 0.75.
    EXPECT_FLOAT_EQ(image->TransformU(0.5f), 1.5f);
    EXPECT_FLOAT_EQ(image->TransformV(2.0f), 1.25f) << "unclamped";
}

TEST_F(CustomMeshImagesTest, ADefaultGradientOnWhiteIsOpaqueBlackAtTheBottomAndClearAtTheTop) {
    auto* gradient = New<SmoothGradient>();
    // The image's colour is still white, a factor of 1, so the vertices show the gradient's own
    // corner colours.
    const auto v = Vertices(*gradient);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].color, (Color32{0, 0, 0, 255})) << "bottom left";
    EXPECT_EQ(v[3].color, (Color32{0, 0, 0, 255})) << "bottom right";
    EXPECT_EQ(v[1].color, (Color32{0, 0, 0, 0})) << "top left";
    EXPECT_EQ(v[2].color, (Color32{0, 0, 0, 0})) << "top right";
}

TEST_F(CustomMeshImagesTest, ASlicedGradientColoursEverySixteenVerticesFromTheField) {
    auto* gradient = New<SmoothGradient>({0, 0, 100, 40});
    gradient->SetType(ImageType::Sliced);
    gradient->TopLeftColor = {255, 0, 0, 255};
    gradient->TopRightColor = {0, 255, 0, 255};
    gradient->BottomLeftColor = {0, 0, 255, 255};
    gradient->BottomRightColor = {255, 255, 255, 255};
    gradient->SetVerticesDirty();
    const auto v = Vertices(*gradient);
    ASSERT_EQ(v.size(), 16u);
    for (const UIVertex& vertex : v) {
        const float tx = vertex.position.x / 100.0f;
        const float ty = vertex.position.y / 40.0f;
        // The expected colour is mixed along x on both edges, then along y. At (4, 4), tx is 0.04
        // and ty 0.1: bottom (0.04, 0.04, 1) and top (0.96, 0.04, 0) give about (0.13, 0.04, 0.9).
        const Color bottom = Color::Lerp(Color{0, 0, 1, 1}, Color{1, 1, 1, 1}, tx);
        const Color top = Color::Lerp(Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, tx);
        const Color32 want = Color::Lerp(bottom, top, ty);
        // One step of 255 is allowed for rounding to whole channel values.
        EXPECT_NEAR(vertex.color.r, want.r, 1) << vertex.position.x << "," << vertex.position.y;
        EXPECT_NEAR(vertex.color.g, want.g, 1);
        EXPECT_NEAR(vertex.color.b, want.b, 1);
    }
    // An inner vertex (x 4, y 4) is neither corner's colour.
    EXPECT_NE(v[5].color, v[0].color);
    EXPECT_NE(v[5].color, v[15].color);
}

TEST_F(CustomMeshImagesTest, AGradientOfWhiteCornersKeepsTheTint) {
    auto* gradient = New<SmoothGradient>();
    gradient->TopLeftColor = gradient->TopRightColor = {255, 255, 255, 255};
    gradient->BottomLeftColor = gradient->BottomRightColor = {255, 255, 255, 255};
    // The gradient multiplies the tint instead of replacing it, so white corners leave red as it
    // is.
    gradient->SetColor(Color{1, 0, 0, 1});
    for (const UIVertex& v : Vertices(*gradient)) EXPECT_EQ(v.color, (Color32{255, 0, 0, 255}));
}

TEST_F(CustomMeshImagesTest, TheGradientFollowsThePreservedAspectRect) {
    // A square sprite in a 100 x 40 rect keeps its shape: the rect the gradient spans is 40 x 40.
    auto* gradient = New<SmoothGradient>();
    gradient->SetPreserveAspect(true);
    const auto v = Vertices(*gradient);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].color.a, 255);
    EXPECT_EQ(v[1].color.a, 0);
    // The top right corner is at 40, not 100. The alpha checks above show that the gradient still
    // reaches both its ends.
    EXPECT_EQ(v[2].position.x, 40.0f);
}

TEST_F(CustomMeshImagesTest, BothImagesAreRecordedFromTheirOwnMesh) {
    auto* gradient = New<SmoothGradient>();
    auto* overridden = New<ImageWithOverriddenUvs>();
    driver.Step();
    for (const engine::Graphic* g :
         {static_cast<engine::Graphic*>(gradient), static_cast<engine::Graphic*>(overridden)}) {
        const engine::GraphicRecord* r = engine::RenderRecord::Last().FindGraphic(g->Id());
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->hasVertices);
        EXPECT_EQ(r->vertexCount, 4u);
    }
}

TEST_F(CustomMeshImagesTest, SetAlphaKeepsTheColourForALaterAlpha) {
    Image* image = New<Image>();
    image->SetColor(Color{0.2f, 0.4f, 0.6f, 0.8f});
    ImageExtensionMethods::SetAlpha(*image, 0.0f);
    // Alpha 0 must not wipe the other channels, or the next call would have no colour to bring
    // back.
    EXPECT_EQ(image->GetColor(), (Color{0.2f, 0.4f, 0.6f, 0.0f}));
    ImageExtensionMethods::SetAlpha(*image, 1.0f);
    EXPECT_EQ(image->GetColor(), (Color{0.2f, 0.4f, 0.6f, 1.0f}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::Vanto::CustomUI::CanvasMeshRendering::test
