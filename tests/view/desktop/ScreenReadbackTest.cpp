// Reading the screen in a desktop build gives the drawn record: the social profile's screenshot shows
// what the frame drew, where it drew it.
#include "persistence/backend/SocialProfile.h"

#include "engine/backends/desktop/RecordReadback.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenReadback.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTest.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Draws one red image over a blue camera background on a 120 by 200 screen and reads it back
// through the profile's screenshot.
class ScreenReadbackTest : public engine::test::UiTest {
protected:
    ScreenReadbackTest() {
        engine::Screen::SetSize(120, 200);
        engine::SceneObject* eye = engine::SceneObject::Create("Camera");
        eye->GetTransform()->SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor({0, 0, 1, 1});
        engine::Canvas* canvas = NewCanvas("Canvas");
        NewImage("Badge", canvas->GetSceneObject(), {10, 20, 30, 40})->SetColor({1, 0, 0, 1});
        profile = engine::SceneObject::Create("Social")->AddComponent<SocialProfile>();
    }
    // The readback is installed through a static call and would outlast this test. Removing it in
    // the destructor also covers a test that stops early at a failed assertion.
    ~ScreenReadbackTest() override { engine::desktop::RecordReadback::Uninstall(); }

    SocialProfile* profile = nullptr;
};

TEST_F(ScreenReadbackTest, TheScreenshotShowsTheDrawnFrame) {
    driver.Step();
    // Without the backend's readback the screen holds no picture.
    EXPECT_EQ(profile->getScreenshot()->GetPixel(20, 30), engine::Color(0, 0, 0, 1));

    // Installed before the next step, so that a whole frame is drawn with the source in place.
    engine::desktop::RecordReadback::Install();
    ASSERT_TRUE(engine::ScreenReadback::HasSource());
    driver.Step();
    const auto screenshot = profile->getScreenshot();
    // The size is asserted first, as the pixels below mean nothing in a picture of another size.
    ASSERT_EQ(screenshot->Width(), 120);
    ASSERT_EQ(screenshot->Height(), 200);
    // Rows count upwards from the bottom. In a picture turned upside down, row 30 would hold what
    // belongs to row 199 - 30 = 169, far above the badge.
    EXPECT_EQ(screenshot->GetPixel(20, 30), engine::Color(1, 0, 0, 1)) << "the red badge, from the bottom left";
    EXPECT_EQ(screenshot->GetPixel(60, 30), engine::Color(0, 0, 1, 1)) << "the camera's blue beside it";
    EXPECT_EQ(screenshot->GetPixel(20, 70), engine::Color(0, 0, 1, 1)) << "above the badge";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
