// Dynamic materials drawn by the desktop painter: a desaturated image shows grey where it was red,
// blend modes mix with what lies under, and a shine lights a band of the image that its distortion moves.
#include "visuals/materials/DynamicMaterial.h"

#include "engine/assets/Resources.h"
#include "engine/backends/desktop/OffscreenTarget.h"
#include "engine/backends/desktop/RecordPainter.h"
#include "engine/core/Screen.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderRecord.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Lumetra::Framework::Visuals::DynamicMaterial::DynamicMaterial;

constexpr int kSize = 64;

// Puts one image with a dynamic material over the whole of a small overlay canvas. The simpler
// tests change the component and read the centre pixel again, so a change has to reach an image
// that was already drawn.
class DynamicMaterialDrawTest : public engine::test::UiTest {
protected:
    DynamicMaterialDrawTest() {
        // Set before the components are created, so that whatever they load from resources is
        // looked up under this root.
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/../../assets");
        engine::Screen::SetSize(kSize, kSize);
        root = NewUiObject("Canvas");
        root->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
        engine::SceneObject* panel = Stretch(NewUiObject("Panel", root));
        panel->AddComponent<engine::Image>()->SetColor({1, 0, 0, 1});
        dynamic = panel->AddComponent<DynamicMaterial>();
        dynamic->Color = {1, 0, 0, 1};
    }

    engine::Color32 Paint() {
        // As two steps pass before drawing, a property changed just before the call has a full
        // frame to reach the material.
        driver.Step();
        driver.Step();
        painter.Draw(engine::RenderRecord::Last(), kSize, kSize);
        return target.Pixel(kSize / 2, kSize / 2);
    }

    engine::SceneObject* root = nullptr;
    DynamicMaterial* dynamic = nullptr;
    // Declared ahead of the painter because the painter's initializer asks it for its renderer.
    engine::desktop::OffscreenTarget target{kSize, kSize};
    engine::desktop::RecordPainter painter{target.Renderer()};
};

TEST_F(DynamicMaterialDrawTest, FullDesaturationDrawsGrey) {
    // This first paint proves that the red gets to the screen; without it a grey result would not
    // show that the saturation did anything.
    const engine::Color32 red = Paint();
    EXPECT_GE(red.r, 250);
    EXPECT_LE(red.g, 5);
    dynamic->Saturation = -1.0f;
    const engine::Color32 grey = Paint();
    // Red's luma, 0.299.
    EXPECT_NEAR(grey.r, 76, 3);
    // 0.299 × 255 is about 76. All three channels must agree on it, or a tint of the red would be
    // left.
    EXPECT_NEAR(grey.g, 76, 3);
    EXPECT_NEAR(grey.b, 76, 3);
}

TEST_F(DynamicMaterialDrawTest, ScreenLightensAndMultiplyDarkensWhatLiesUnder) {
    // A grey image under the one with the dynamic material, itself grey.
    engine::SceneObject* under = Stretch(NewUiObject("Under", root));
    // Siblings are drawn in order, so index 0 puts this image beneath the panel, whose blend mode
    // then has something to mix with.
    under->GetTransform()->SetSiblingIndex(0);
    under->AddComponent<engine::Image>()->SetColor({0.5f, 0.5f, 0.5f, 1});
    // The image's own colour stays red. The equal red and blue values expected below hold because
    // the component's colour is the one drawn.
    dynamic->Color = {0.5f, 0.5f, 0.5f, 1};
    struct Case {
        DynamicMaterial::BlendModeFast::_BlendMode mode;
        int expected;
    };
    // With 0.5 over 0.5, screen gives 1 - 0.5 × 0.5 = 0.75 or 191 of 255, multiply gives 0.25 or
    // 64, and difference gives 0.
    for (const Case c : {Case{DynamicMaterial::BlendModeFast::_BlendMode::Screen, 191},
                         Case{DynamicMaterial::BlendModeFast::_BlendMode::Multiply, 64},
                         Case{DynamicMaterial::BlendModeFast::_BlendMode::Difference, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The modes follow one another on the same component, so each has to replace the one
        // before it completely.
        dynamic->SetBlendMode(c.mode);
        const engine::Color32 got = Paint();
        EXPECT_NEAR(got.r, c.expected, 3);
        EXPECT_NEAR(got.b, c.expected, 3);
    }
}

std::shared_ptr<engine::Texture2D> Texture(int width, int height, engine::Color color) {
    auto texture = engine::Texture2D::Create(width, height, engine::TextureFormat::RGBA32, false);
    // Point filtering keeps neighbouring texels from mixing, so a lit column of the light keeps a
    // sharp edge and its pixels can be counted.
    texture->SetFilterMode(engine::FilterMode::Point);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) texture->SetPixel(x, y, color);
    }
    // Makes the written texels take effect; a caller that sets more of them has to call it again,
    // as the shine test does for its light.
    texture->Apply();
    return texture;
}

TEST_F(DynamicMaterialDrawTest, AShineAtTwoDistortionsLightsDifferentPixelsOfTheImageAndNoneOutsideIt) {
    // The first child is the fixture's red panel, which would otherwise fill the area that must
    // stay black.
    root->GetTransform()->GetChild(0)->GetSceneObject()->SetActive(false);
    // A dark grey 32 × 32 image in the middle of the black screen.
    engine::Image* image = NewImage("Shiny", root, {16, 16, 32, 32});
    image->SetSprite(engine::Sprite::Create(Texture(32, 32, {0.2f, 0.2f, 0.2f, 1}), engine::Rect(0, 0, 32, 32),
                                            {0.5f, 0.5f}, 100.0f));
    auto* shiny = image->GetSceneObject()->AddComponent<DynamicMaterial>();
    // A light eight texels wide, lit in its fifth column only.
    auto light = Texture(8, 1, {0, 0, 0, 0});
    light->SetPixel(4, 0, {1, 1, 1, 1});
    light->Apply();
    driver.Step();
    // Switched on between two steps, when the component has already been through a frame; the
    // material is fetched after the second.
    shiny->SetShiny(true);
    driver.Step();
    const std::shared_ptr<engine::Material> material = shiny->GetMaterial();
    ASSERT_NE(material, nullptr);
    material->SetTexture("_MainTex2", light);
    material->SetColor("_ColorShiny", {1, 1, 1, 1});
    material->SetFloat("_Intensity", 1.0f);
    material->SetFloat("_LightSize", 0.25f);
    material->SetVector("_TexcoordAtlas", {0, 0, 1, 1});

    // The lit pixels of the image; every pixel outside it must stay black.
    auto litAt = [&](float distortion) {
        material->SetFloat("_Distortion", distortion);
        driver.Step();
        painter.Draw(engine::RenderRecord::Last(), kSize, kSize);
        std::set<std::pair<int, int>> lit;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const engine::Color32 c = target.Pixel(x, y);
                // The image starts at 16 and is 32 pixels long in both directions, so 16 to 47 are
                // inside.
                const bool inside = x >= 16 && x < 48 && y >= 16 && y < 48;
                if (!inside) {
                    EXPECT_LE(c.r + c.g + c.b, 3) << "outside the image at (" << x << ", " << y << ")";
                    continue;
                }
                // A pixel inside has to be either clearly lit or the plain grey, 0.2 × 255 = 51.
                // Anything between the two fails, so a blurred band is caught as well.
                if (c.r > 200)
                    lit.insert({x, y});
                else
                    EXPECT_NEAR(c.r, 51, 3) << "unlit image at (" << x << ", " << y << ")";
            }
        }
        return lit;
    };
    const auto first = litAt(1.0f);
    const auto second = litAt(0.5f);
    // An eighth of the image's width each time: four columns of 32 rows.
    EXPECT_EQ(first.size(), 4u * 32u);
    EXPECT_EQ(second.size(), 4u * 32u);
    // Both sets hold 128 pixels, so their difference means that the band has changed place and not
    // its size.
    EXPECT_NE(first, second);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
