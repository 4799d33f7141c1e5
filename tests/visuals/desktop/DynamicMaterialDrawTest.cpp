// Dynamic materials drawn by the desktop painter: a desaturated image shows grey where it was red.
#include "visuals/materials/DynamicMaterial.h"

#include "engine/assets/Resources.h"
#include "engine/backends/desktop/OffscreenTarget.h"
#include "engine/backends/desktop/RecordPainter.h"
#include "engine/core/Screen.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRecord.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Lumetra::Framework::Visuals::DynamicMaterial::DynamicMaterial;

constexpr int kSize = 64;

class DynamicMaterialDrawTest : public engine::test::UiTest {
protected:
    DynamicMaterialDrawTest() {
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
        driver.Step();
        driver.Step();
        painter.Draw(engine::RenderRecord::Last(), kSize, kSize);
        return target.Pixel(kSize / 2, kSize / 2);
    }

    engine::SceneObject* root = nullptr;
    DynamicMaterial* dynamic = nullptr;
    engine::desktop::OffscreenTarget target{kSize, kSize};
    engine::desktop::RecordPainter painter{target.Renderer()};
};

TEST_F(DynamicMaterialDrawTest, FullDesaturationDrawsGrey) {
    const engine::Color32 red = Paint();
    EXPECT_GE(red.r, 250);
    EXPECT_LE(red.g, 5);
    dynamic->Saturation = -1.0f;
    const engine::Color32 grey = Paint();
    // Red's luma, 0.299.
    EXPECT_NEAR(grey.r, 76, 3);
    EXPECT_NEAR(grey.g, 76, 3);
    EXPECT_NEAR(grey.b, 76, 3);
}

TEST_F(DynamicMaterialDrawTest, ScreenLightensAndMultiplyDarkensWhatLiesUnder) {
    // A grey image under the one with the dynamic material, itself grey.
    engine::SceneObject* under = Stretch(NewUiObject("Under", root));
    under->GetTransform()->SetSiblingIndex(0);
    under->AddComponent<engine::Image>()->SetColor({0.5f, 0.5f, 0.5f, 1});
    dynamic->Color = {0.5f, 0.5f, 0.5f, 1};
    struct Case {
        DynamicMaterial::BlendModeFast::_BlendMode mode;
        int expected;
    };
    for (const Case c : {Case{DynamicMaterial::BlendModeFast::_BlendMode::Screen, 191},
                         Case{DynamicMaterial::BlendModeFast::_BlendMode::Multiply, 64},
                         Case{DynamicMaterial::BlendModeFast::_BlendMode::Difference, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        dynamic->SetBlendMode(c.mode);
        const engine::Color32 got = Paint();
        EXPECT_NEAR(got.r, c.expected, 3);
        EXPECT_NEAR(got.b, c.expected, 3);
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
