// The canvas scaler drawn by the desktop painter: a layout squeezed into a taller screen than its
// aspect limits allow shows black bars over the margins above and below it.
#include "visuals/core/CanvasScalerCustom.h"

#include "engine/backends/desktop/OffscreenTarget.h"
#include "engine/backends/desktop/RecordPainter.h"
#include "engine/core/Screen.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRecord.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// 540 / 1200 is an aspect ratio of 0.45, narrower than the minimum of 0.5 set in the fixture, so
// the scaler has to act.
constexpr int kWidth = 540;
constexpr int kHeight = 1200;

// Sets up three colours that cannot be confused: a blue camera background, a red layout and black
// bars. The colour of a pixel then tells which of them is on top there.
class CanvasScalerDrawTest : public engine::test::UiTest {
protected:
    CanvasScalerDrawTest() {
        engine::Screen::SetSize(kWidth, kHeight);
        engine::SceneObject* eye = engine::SceneObject::Create("Camera");
        eye->GetTransform()->SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor({0, 0, 1, 1});

        // The layout: a red panel over the whole reference rectangle of a world-space canvas.
        engine::SceneObject* layout = NewUiObject("Layout");
        auto* canvas = layout->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::RenderMode::WorldSpace);
        canvas->SetWorldCamera(camera);
        // The reference size has the ratio 540 / 960 = 0.5625, which lies inside the limits 0.5
        // and 0.7. The margins thus come from the screen's shape, not from the layout's.
        RectOf(layout)->SetSizeDelta({540, 960});
        Stretch(NewUiObject("Panel", layout))->AddComponent<engine::Image>()->SetColor({1, 0, 0, 1});

        auto settings = engine::Asset::CreateInstance<CanvasScalerSettings>();
        settings->MinimumAspectRatio = 0.5f;
        settings->MaximumAspectRatio = 0.7f;
        settings->BlackBorder = true;
        scaler = layout->AddComponent<CanvasScalerCustom>();
        scaler->_Camera = camera;
        scaler->_Canvas = canvas;
        scaler->Settings = settings;
    }

    void Paint() {
        // Two steps are taken and the record of the second is drawn, so what the scaler changes
        // during the first can show in it.
        driver.Step();
        driver.Step();
        painter.Draw(engine::RenderRecord::Last(), kWidth, kHeight);
    }

    void ExpectColour(int y, engine::Color32 expected, const char* what) const {
        // Samples x = 2, 270 and 537, so a bar that does not reach both sides of the screen fails.
        for (int x : {2, kWidth / 2, kWidth - 3}) {
            const engine::Color32 got = target.Pixel(x, y);
            const bool near = std::abs(got.r - expected.r) <= 2 && std::abs(got.g - expected.g) <= 2 &&
                              std::abs(got.b - expected.b) <= 2;
            // The casts make the channels print as numbers; a byte-sized channel would be streamed
            // as a character.
            EXPECT_TRUE(near) << what << " at (" << x << ", " << y << "): (" << int(got.r) << ", " << int(got.g) << ", "
                              << int(got.b) << ")";
        }
    }

    CanvasScalerCustom* scaler = nullptr;
    // Has to stay declared before the painter, which takes this target's renderer while it is
    // being constructed.
    engine::desktop::OffscreenTarget target{kWidth, kHeight};
    engine::desktop::RecordPainter painter{target.Renderer()};
};

TEST_F(CanvasScalerDrawTest, BlackBarsSixtyPixelsHighCoverTheMarginsAboveAndBelowTheLayout) {
    Paint();
    // Width 540 over 1200 is below the limit 0.5: the layout is 1080 pixels high, 60 left at each end.
    ASSERT_NEAR(scaler->_DefaultOffsetY, 60.0f, 1e-3f);
    const engine::Color32 black{0, 0, 0, 255};
    const engine::Color32 red{255, 0, 0, 255};
    ExpectColour(1, black, "bottom bar");
    // Rows 57 and 63 lie three pixels to either side of the edge at 60, which leaves room for
    // rounding there.
    ExpectColour(57, black, "bottom bar's top row");
    ExpectColour(63, red, "layout above the bottom bar");
    ExpectColour(kHeight / 2, red, "layout's middle");
    // The other edge is at 1200 - 60 = 1140, checked in the same way at rows 1137 and 1143.
    ExpectColour(kHeight - 63, red, "layout below the top bar");
    ExpectColour(kHeight - 57, black, "top bar's bottom row");
    ExpectColour(kHeight - 2, black, "top bar");
}

TEST_F(CanvasScalerDrawTest, WithoutBordersTheMarginsShowTheCameraBackground) {
    scaler->Settings->BlackBorder = false;
    Paint();
    const engine::Color32 blue{0, 0, 255, 255};
    // Row 30 is the middle of the 60 pixel margin. Blue there shows that the layout is still
    // squeezed and just the bars are gone.
    ExpectColour(30, blue, "bottom margin");
    ExpectColour(kHeight - 30, blue, "top margin");
    ExpectColour(kHeight / 2, {255, 0, 0, 255}, "layout");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
