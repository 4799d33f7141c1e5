/*
 * Checks how a canvas is scaled to the screen and how the components that depend on this scale
 * react. The usual path is to set the screen size and the settings, build a camera, canvas and
 * scaler, and run a frame, in which the scaler starts, scales the canvas and publishes its scale
 * through a static accessor. The companions on other objects work from that scale, so a scaler has
 * to run its frame before them. Later changes to the settings are applied by calling Refresh.
 */
#include "visuals/core/CanvasScalerAdvanced.h"
#include "visuals/core/CanvasScalerCustom.h"
#include "visuals/core/CanvasScalerShiftY.h"
#include "visuals/core/FastUpdate.h"
#include "visuals/core/ScaleConstantRatio.h"
#include "visuals/core/ScaleCustomByCanvas.h"
#include "visuals/core/ScaleImageFullscreen.h"
#include "visuals/core/ScreenSizeHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;
using engine::Vector3;

// The tolerance is absolute, 0.001 on each axis, which suits expected values rounded to three
// decimals; what names the case in a failure.
void ExpectNear(Vector3 got, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(got.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(got.z, expected.z, 1e-3f) << what;
}

// A camera and a world-space canvas with a scaler on it, started by the first frame.
class CanvasScalerTest : public engine::test::EngineTest {
protected:
    // Camera and canvas are built in either case; the flags decide only whether the scaler gets
    // them, so a test can supply them later. The fields may be set after AddComponent because the
    // scaler does its work in its starting frame.
    CanvasScalerCustom* NewScaler(bool withCamera = true, bool withCanvas = true) {
        SceneObject* eye = SceneObject::Create("Camera");
        camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        canvasObject = SceneObject::CreateWith<engine::RectTransform>("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::RenderMode::WorldSpace);
        auto* scaler = canvasObject->AddComponent<CanvasScalerCustom>();
        if (withCamera) scaler->_Camera = camera;
        if (withCanvas) scaler->_Canvas = canvas;
        scaler->Settings = settings;
        return scaler;
    }
    // A screen wider than the limits with margins reserved above and below: a bar on every side.
    CanvasScalerCustom* StartWithFourBars() {
        engine::Screen::SetSize(2000, 1000);
        settings->MinimumAspectRatio = 0.4f;
        settings->MaximumAspectRatio = 0.7f;
        settings->ShiftYBottom = 50;
        settings->ShiftYTop = 50;
        settings->BlackBorder = true;
        CanvasScalerCustom* scaler = NewScaler();
        driver.Step();
        return scaler;
    }
    static std::optional<Vector3> BarScale(const engine::Ref<engine::SpriteRenderer>& bar) {
        if (!bar) return std::nullopt;
        return bar->GetTransform()->LocalScale();
    }
    static int ObjectsNamed(const std::string& name) {
        int count = 0;
        for (engine::Transform* t : SceneObject::FindObjectsOfType<engine::Transform>(true))
            count += t->GetSceneObject()->Name() == name ? 1 : 0;
        return count;
    }

    std::shared_ptr<CanvasScalerSettings> settings = engine::Asset::CreateInstance<CanvasScalerSettings>();
    engine::Camera* camera = nullptr;
    SceneObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

TEST_F(CanvasScalerTest, TheScaleFitsTheReferenceBetweenTheReservesWithinTheAspectLimits) {
    struct Case {
        const char* what;
        int width, height;
        float minimum, maximum, bottom, top;
        Vector3 scale;
        float offsetX, offsetY, shift;
        // Bar heights (top, bottom) and widths (sides) in canvas units; 0 for none.
        float topBar, bottomBar, sideBar;
    };
    // The reference is 540 × 960. The reserves come off the height, then width or height shrinks
    // until width / height is within the limits. Default limits: 1080 / 1920 = 0.5625 is below
    // 1.5, so the height becomes 1080 / 1.5 = 720, its scale 720 / 960 = 0.75, and (1920 - 720) /
    // 2 = 600 pixels, 800 canvas units, stay free at each end. Wide: 900 high, 0.7 × 900 = 630
    // wide, scale 7 / 6 in x, and 685 pixels or 587.143 units free at each side.
    const Case cases[] = {
        {"default limits", 1080, 1920, 1.5f, 2.3f, 0, 0, {2, 0.75f, 0.75f}, 0, 600, 0, 800, 800, 0},
        {"portrait limits", 1080, 1920, 0.4f, 0.7f, 0, 0, {2, 2, 2}, 0, 0, 0, 0, 0, 0},
        {"bottom reserve", 1080, 2020, 0.4f, 0.7f, 100, 0, {2, 2, 2}, 0, 50, 50, 0, 50, 0},
        {"wide",
         2000,
         1000,
         0.4f,
         0.7f,
         50,
         50,
         {7.0f / 6.0f, 0.9375f, 0.9375f},
         685,
         50,
         0,
         53.333f,
         53.333f,
         587.143f},
    };
    for (const Case& c : cases) {
        // A scale left by the case before would break the check for an empty CanvasScale below, so
        // each case starts in a fresh world with a scene of its own.
        engine::World::Reset();
        scene = engine::Scenes::CreateScene("Test");
        engine::Screen::SetSize(c.width, c.height);
        settings->MinimumAspectRatio = c.minimum;
        settings->MaximumAspectRatio = c.maximum;
        settings->ShiftYBottom = c.bottom;
        settings->ShiftYTop = c.top;
        settings->BlackBorder = true;
        CanvasScalerCustom* scaler = NewScaler();
        EXPECT_FALSE(CanvasScalerCustom::CanvasScale().has_value()) << c.what;
        driver.Step();

        ExpectNear({scaler->_CanvasScaleX, scaler->_CanvasScaleY, scaler->_CanvasScaleY}, c.scale, c.what);
        ExpectNear(canvasObject->GetTransform()->LocalScale(), c.scale, c.what);
        ExpectNear(*CanvasScalerCustom::CanvasScale(), c.scale, c.what);
        ExpectNear(ScreenSizeHelper::GetCanvasScale(), c.scale, c.what);
        EXPECT_NEAR(scaler->_DefaultOffsetX, c.offsetX, 1e-3f) << c.what;
        EXPECT_NEAR(scaler->_DefaultOffsetY, c.offsetY, 1e-3f) << c.what;
        EXPECT_NEAR(scaler->_ShiftY, c.shift, 1e-3f) << c.what;
        // The canvas moves by half the difference of the reserves: (100 - 0) / 2 = 50 with a
        // bottom reserve, 0 when both are 50.
        ExpectNear(canvasObject->GetTransform()->LocalPosition(), {0, c.shift, 90}, c.what);
        // Orthographic size is half the visible height, so one world unit covers one pixel.
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), static_cast<float>(c.height) * 0.5f) << c.what;

        const float width = static_cast<float>(c.width) / c.scale.x;
        const auto top = BarScale(scaler->m_Top);
        const auto bottom = BarScale(scaler->m_Bottom);
        EXPECT_EQ(top.has_value(), c.topBar != 0) << c.what;
        EXPECT_EQ(bottom.has_value(), c.bottomBar != 0) << c.what;
        EXPECT_EQ(BarScale(scaler->m_Left).has_value(), c.sideBar != 0) << c.what;
        EXPECT_EQ(BarScale(scaler->m_Right).has_value(), c.sideBar != 0) << c.what;
        if (top) {
            ExpectNear(*top, {width, c.topBar, 1}, c.what + std::string(" top"));
            // The bar's centre lies half its height beyond the reference's edge at 480, so its
            // inner edge meets the picture: 53.333 / 2 + 480 = 506.667.
            ExpectNear(scaler->m_Top->GetTransform()->LocalPosition(), {0, c.topBar * 0.5f + 480, 90}, c.what);
        }
        if (bottom) {
            ExpectNear(*bottom, {width, c.bottomBar, 1}, c.what + std::string(" bottom"));
            ExpectNear(scaler->m_Bottom->GetTransform()->LocalPosition(), {0, -(c.bottomBar * 0.5f + 480), 90}, c.what);
        }
        if (c.sideBar != 0) {
            // Side bars reach only over the reference height of 960, as the top and bottom bars
            // cover the corners; 270 is half the reference width.
            ExpectNear(*BarScale(scaler->m_Left), {c.sideBar, 960, 1}, c.what + std::string(" left"));
            ExpectNear(scaler->m_Left->GetTransform()->LocalPosition(), {-(c.sideBar * 0.5f + 270), 0, 90}, c.what);
            ExpectNear(scaler->m_Right->GetTransform()->LocalPosition(), {c.sideBar * 0.5f + 270, 0, 90}, c.what);
        }
    }
}

TEST_F(CanvasScalerTest, BarsAreBlackChildrenOfTheScalerSharingOneSprite) {
    CanvasScalerCustom* scaler = StartWithFourBars();
    const engine::Ref<engine::SpriteRenderer> bars[] = {scaler->m_Top, scaler->m_Bottom, scaler->m_Left,
                                                        scaler->m_Right};
    const char* names[] = {"~Top", "~Bottom", "~Left", "~Right"};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(bars[i]) << names[i];
        EXPECT_EQ(bars[i]->GetSceneObject()->Name(), names[i]);
        EXPECT_EQ(bars[i]->GetTransform()->Parent(), canvasObject->GetTransform());
        EXPECT_EQ(bars[i]->GetColor(), engine::Color::Black());
        EXPECT_EQ(bars[i]->SortingOrder(), 100);
        ASSERT_NE(bars[i]->GetSprite(), nullptr);
        EXPECT_EQ(bars[i]->GetSprite(), bars[0]->GetSprite());
    }
    EXPECT_EQ(bars[0]->GetSprite()->GetRect(), engine::Rect(0, 0, 1, 1));
    EXPECT_EQ(bars[0]->GetSprite()->GetTexture()->GetPixel(0, 0), engine::Color::Black());

    // A second refresh reuses the bars.
    scaler->Refresh();
    EXPECT_EQ(scaler->m_Top, bars[0]);
    EXPECT_EQ(ObjectsNamed("~Top"), 1);
}

TEST_F(CanvasScalerTest, ABarOfNoSizeGoesAndTurningTheBordersOffRemovesAllFour) {
    CanvasScalerCustom* scaler = StartWithFourBars();
    ASSERT_TRUE(scaler->m_Top && scaler->m_Bottom && scaler->m_Left && scaler->m_Right);

    // The reference height now fits the screen's exactly: no margin above or below.
    engine::Screen::SetSize(4000, 1920);
    settings->ShiftYBottom = 0;
    settings->ShiftYTop = 0;
    // Without reserves the picture is 1920 high and 0.7 × 1920 = 1344 wide, which leaves (4000 -
    // 1344) / 2 = 1328 pixels at each side and nothing above or below.
    scaler->Refresh();
    driver.Step();
    EXPECT_FALSE(scaler->m_Top);
    EXPECT_FALSE(scaler->m_Bottom);
    EXPECT_TRUE(scaler->m_Left && scaler->m_Right);
    EXPECT_EQ(ObjectsNamed("~Top"), 0);

    settings->BlackBorder = false;
    scaler->Refresh();
    // The scaler drops its references during Refresh, while the objects are counted after a
    // further frame, since destroyed objects may stay in the scene until the frame ends.
    EXPECT_TRUE(scaler->m_Left.IsNull() && scaler->m_Right.IsNull());
    driver.Step();
    EXPECT_EQ(ObjectsNamed("~Left") + ObjectsNamed("~Right"), 0);
    // Its empty per-frame operation left the loop with the bars.
    EXPECT_EQ(FastUpdate::UpdateCount(), 0u);
}

TEST_F(CanvasScalerTest, AMissingCameraIsReportedBeforeAMissingCanvasAndNothingIsScaled) {
    engine::LogCapture capture;
    engine::Screen::SetSize(800, 1200);
    // Both are missing, but only the camera is reported: the first check that fails ends the
    // refresh. The screen size is stored before it.
    CanvasScalerCustom* scaler = NewScaler(false, false);
    driver.Step();
    EXPECT_EQ(capture.Count("Camera object not setup"), 1u);
    EXPECT_EQ(capture.Count("Canvas object not setup"), 0u);
    EXPECT_FLOAT_EQ(scaler->_ScreenWidth, 800.0f);
    EXPECT_FLOAT_EQ(scaler->_ScreenHeight, 1200.0f);
    EXPECT_EQ(canvasObject->GetTransform()->LocalScale(), Vector3::One());
    EXPECT_FALSE(CanvasScalerCustom::CanvasScale().has_value());

    // With the camera supplied the refresh gets as far as the canvas check. The camera must still
    // be untouched, as 600, half of 1200, is the size a full refresh would set.
    scaler->_Camera = camera;
    scaler->Refresh();
    EXPECT_EQ(capture.Count("Canvas object not setup"), 1u);
    EXPECT_NE(camera->OrthographicSize(), 600.0f);
    for (const engine::LogEntry& entry : capture.Entries()) {
        if (entry.message.find("not setup") != std::string::npos) {
            EXPECT_EQ(entry.level, engine::LogLevel::Warning);
        }
    }
}

TEST(LumetraScreenSizeHelperTest, DensityBandsIncludeTheirUpperEnd) {
    // No fixture here, so the test clears the world itself; a scaler left over would spoil the
    // canvas scale of one expected below.
    engine::World::Reset();
    // The rows try the last value of a band and the one after it. The ratio does not grow
    // steadily: 120 gives 1.0, 121 gives 0.75 and 161 gives 1.0 again.
    const struct {
        float dpi;
        double ratio;
    } cases[] = {{100, 1.0}, {120, 1.0}, {121, 0.75}, {160, 0.75}, {161, 1.0}, {240, 1.0}, {241, 1.5},
                 {320, 1.5}, {321, 2.0}, {480, 2.0},  {481, 3.0},  {640, 3.0}, {641, 4.0}};
    for (const auto& c : cases) {
        engine::Screen::SetDpi(c.dpi);
        EXPECT_EQ(ScreenSizeHelper::GetDevicePixelRatio(), c.ratio) << c.dpi;
    }
    engine::Screen::SetSize(1080, 1920);
    engine::Screen::SetDpi(320);
    EXPECT_FLOAT_EQ(ScreenSizeHelper::GetDpi(), 320.0f);
    EXPECT_FLOAT_EQ(ScreenSizeHelper::GetDPIWitdth(270, 540), 270.0f);
    EXPECT_FLOAT_EQ(ScreenSizeHelper::GetDPIHeight(480, 960), 480.0f);
    EXPECT_EQ(ScreenSizeHelper::GetCanvasScale(), Vector3::One());
    engine::World::Reset();
}

TEST_F(CanvasScalerTest, CompanionsWithoutAScalerChangeNothingAndWarnOnce) {
    engine::LogCapture capture;
    SceneObject* fit = SceneObject::Create("Fit");
    fit->GetTransform()->SetLocalScale({3, 3, 3});
    fit->AddComponent<ScaleConstantRatio>();
    SceneObject* full = SceneObject::CreateWith<engine::RectTransform>("Full");
    full->AddComponent<engine::Image>();
    full->AddComponent<ScaleImageFullscreen>();
    driver.Run(3);
    EXPECT_EQ(fit->GetTransform()->LocalScale(), (Vector3{3, 3, 3}));
    EXPECT_EQ(full->GetTransform()->LocalScale(), Vector3::One());
    std::vector<std::string> warnings;
    for (const engine::LogEntry& entry : capture.Entries()) {
        if (entry.message.find("No canvas scaler") != std::string::npos) warnings.push_back(entry.message);
    }
    // The fullscreen image comes first although it was added last: it acts as soon as it is added,
    // the ratio component once frames run.
    EXPECT_EQ(warnings, (std::vector<std::string>{"[ScaleImageFullscreen] No canvas scaler to read the scale from",
                                                  "[ScaleConstantRatio] No canvas scaler to read the scale from"}));
}

TEST_F(CanvasScalerTest, CompanionsFollowTheScalerAndKeepItsLastValuesOnceItIsGone) {
    engine::Screen::SetSize(1080, 1920);
    CanvasScalerCustom* scaler = NewScaler();
    driver.Step();
    SceneObject* fit = SceneObject::Create("Fit");
    auto* ratio = fit->AddComponent<ScaleConstantRatio>();
    SceneObject* grown = SceneObject::Create("Grown");
    grown->GetTransform()->SetLocalScale({1, 2, 3});
    grown->AddComponent<ScaleCustomByCanvas>();
    SceneObject* off = SceneObject::Create("Off");
    off->GetTransform()->SetLocalScale({1, 2, 3});
    off->AddComponent<ScaleCustomByCanvas>()->Enabled_ = false;
    driver.Step();
    // With the default limits the scale is (2, 0.75, 0.75). The axis with the larger scale shrinks
    // by the ratio of both, 0.75 / 2 = 0.375, and z becomes 0.
    ExpectNear(fit->GetTransform()->LocalScale(), {0.375f, 1, 0}, "narrower than high");
    // (1, 2, 3) times (2, 0.75, 0.75), axis by axis.
    ExpectNear(grown->GetTransform()->LocalScale(), {2, 1.5f, 2.25f}, "grown once");
    ExpectNear(off->GetTransform()->LocalScale(), {1, 2, 3}, "switched off");
    // A second application would give (4, 1.125, 1.6875).
    driver.Step();
    ExpectNear(grown->GetTransform()->LocalScale(), {2, 1.5f, 2.25f}, "only when it starts");

    engine::Object::Destroy(scaler->GetSceneObject());
    driver.Step();
    ASSERT_EQ(CanvasScalerCustom::Instance(), nullptr);
    // Overwritten so that the next check can pass only if the component writes its scale again
    // without a scaler.
    fit->GetTransform()->SetLocalScale({5, 5, 5});
    engine::LogCapture capture;
    driver.Step();
    ExpectNear(fit->GetTransform()->LocalScale(), {0.375f, 1, 0}, "the last scaler's values");
    EXPECT_FALSE(capture.Contains("No canvas scaler"));
    // Switched off, the component still writes a scale: x and y become 1 and z stays 0.
    ratio->Enabled_ = false;
    driver.Step();
    ExpectNear(fit->GetTransform()->LocalScale(), {1, 1, 0}, "off");
}

TEST_F(CanvasScalerTest, ARatioWiderThanHighShrinksTheHeight) {
    engine::Screen::SetSize(1080, 1920);
    settings->MinimumAspectRatio = 0.4f;
    // 0.5625 is above this maximum, so the width used is 0.5 × 1920 = 960 and its scale 960 / 540
    // = 1.778.
    settings->MaximumAspectRatio = 0.5f;
    NewScaler();
    driver.Step();
    SceneObject* fit = SceneObject::Create("Fit");
    fit->AddComponent<ScaleConstantRatio>();
    driver.Step();
    // Scale (1.777.., 2): the width is the smaller.
    ExpectNear(fit->GetTransform()->LocalScale(), {1, 0.5f / 0.5625f, 0}, "wider");
}

TEST_F(CanvasScalerTest, AFullscreenImageUndoesTheCanvasScaleAndShift) {
    engine::Screen::SetSize(1080, 2020);
    settings->MinimumAspectRatio = 0.4f;
    settings->MaximumAspectRatio = 0.7f;
    settings->ShiftYBottom = 100;
    NewScaler();
    driver.Step();

    SceneObject* plain = SceneObject::CreateWith<engine::RectTransform>("Plain");
    plain->AddComponent<engine::Image>();
    // Acts at once, so the checks need no frame. The size is the screen in canvas units, 1080 / 2
    // by 2020 / 2, and the shift of 50 pixels is undone as 50 / 2 = 25.
    plain->AddComponent<ScaleImageFullscreen>();
    auto* rect = static_cast<engine::RectTransform*>(plain->GetTransform());
    EXPECT_EQ(rect->SizeDelta(), (engine::Vector2{540, 1010}));
    ExpectNear(rect->LocalScale(), {1, 1, 1}, "no sprite");
    ExpectNear(rect->LocalPosition(), {0, -25, 0}, "shift undone");

    SceneObject* pictured = SceneObject::CreateWith<engine::RectTransform>("Pictured");
    auto* image = pictured->AddComponent<engine::Image>();
    static_cast<engine::RectTransform*>(pictured->GetTransform())->SetAnchorMax({1, 1});
    image->SetSprite(engine::Sprite::Create(engine::Texture2D::Create(10, 20), engine::Rect(0, 0, 10, 20)));
    auto* fullscreen = pictured->AddComponent<ScaleImageFullscreen>();
    // Set after the component has acted once, so a frame has to pass before it counts. With it the
    // picture covers 2020 - 100 = 1920 pixels, giving scales of 1080 / 10 / 2 = 54 and 1920 / 20 /
    // 2 = 48.
    fullscreen->EnabledCanvasShift = true;
    driver.Step();
    auto* pictureRect = static_cast<engine::RectTransform*>(pictured->GetTransform());
    EXPECT_EQ(pictureRect->SizeDelta(), (engine::Vector2{10, 20}));
    EXPECT_EQ(pictureRect->AnchorMax(), pictureRect->AnchorMin()) << "reset to the native size first";
    ExpectNear(pictureRect->LocalScale(), {1080.0f / 10 / 2, 1920.0f / 20 / 2, 1}, "between the reserves");
    // The reserve of 100 pixels lifts the picture by half, 50 pixels or 25 units, and undoing the
    // canvas shift takes 25 off again.
    ExpectNear(pictureRect->LocalPosition(), {0, 25 - 25, 0}, "reserve and shift");
}

TEST_F(CanvasScalerTest, ListShiftersMoveAndShrinkTheirItemsByTheBottomReserve) {
    struct Case {
        int height;
        float advancedY, shiftY;
    };
    // 50 is half the reserve of 100. CanvasScalerShiftY multiplies it by 480 / height, capped at
    // one: 12.5 at 1920, 40 at 600, and 50 at 400, where the factor 1.2 would give 60.
    // CanvasScalerAdvanced multiplies it by 1820 / 1920 on the high screen, about 47.4, and uses
    // the plain 50 on the two low ones.
    const Case cases[] = {
        {1920, 50 * (1820.0f / 1920), 480.0f / 1920 * 50}, {600, 50, 480.0f / 600 * 50}, {400, 50, 50}};
    for (const Case& c : cases) {
        engine::Screen::SetSize(1080, c.height);
        SceneObject* item = SceneObject::Create("Item");
        item->GetTransform()->SetLocalPosition({7, 7, 4});
        item->GetTransform()->SetLocalScale({1, 1, 6});
        SceneObject* other = SceneObject::Create("Other");
        SceneObject* host = SceneObject::Create("Host");
        host->AddComponent<engine::CanvasScaler>();
        auto* advanced = host->AddComponent<CanvasScalerAdvanced>();
        auto* shiftY = other->AddComponent<CanvasScalerShiftY>();
        const float r = (static_cast<float>(c.height) - 100) / static_cast<float>(c.height);
        for (CanvasListShift* shifter :
             {static_cast<CanvasListShift*>(advanced), static_cast<CanvasListShift*>(shiftY)}) {
            shifter->_ShiftYBottom = 100;
            shifter->_ScrollItems = {item, nullptr};
        }
        // Without the UI system's scaler on its object a shifter does nothing.
        shiftY->Refresh();
        ExpectNear(item->GetTransform()->LocalPosition(), {7, 7, 4}, "no scaler");
        advanced->Refresh();
        ExpectNear(item->GetTransform()->LocalPosition(), {0, c.advancedY, 4}, "advanced");
        ExpectNear(item->GetTransform()->LocalScale(), {r, r, 6}, "advanced scale");
        other->AddComponent<engine::CanvasScaler>();
        auto* found = other->AddComponent<CanvasScalerShiftY>();
        found->_ShiftYBottom = 100;
        found->_ScrollItems = {item};
        found->Refresh();
        // The position is set, not added to: the item still stood where the advanced shifter had
        // put it.
        ExpectNear(item->GetTransform()->LocalPosition(), {0, c.shiftY, 4}, "shift y");
        EXPECT_FLOAT_EQ(found->_ScaleFactor, r);
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
