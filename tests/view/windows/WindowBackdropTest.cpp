/*
 * Opens windows through the window service and checks the blurred backdrop behind them: which
 * cameras are rendered into it, when its texture is lent and returned, and what happens when it is
 * made again or updated each frame. A test opens a window, steps the driver until its record
 * reaches a state, then compares the record with the shared list of active textures. The
 * constructor prepares the screen and the shader before a test body runs. The closing tests turn
 * to a render pipeline backdrop whose drawing call throws, so what counts there is that releasing
 * it stays quiet.
 */
#include "tests/view/windows/WindowTest.h"

#include "view/windows/animations/WindowAnimationPresetsController.h"
#include "view/windows/backdrop/CachedRenderTextures.h"
#include "view/windows/backdrop/PipelineBlurScreenShotService.h"
#include "view/windows/backdrop/PipelineWindowBlurController.h"
#include "view/windows/backdrop/WindowBlurredBackground.h"

#include "core/services/Services.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderRecord.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class WindowBackdropTest : public WindowTest {
protected:
    WindowBackdropTest() {
        // A small screen: headless blits copy every pixel.
        engine::Screen::SetSize(108, 192);
        // A test below finds this shader by name to build a blur material by hand, so it has to be
        // registered before the test body runs.
        engine::Shader::Register("Hidden/WindowBlur", {}, 7);
    }

    static WindowBlurredBackground* Backdrop(const WindowDetail::Ptr& record) {
        return record->RootSceneObject()->GetComponent<WindowBlurredBackground>();
    }
    // Reads the CanvasGroup of the Content child, which is separate from the one on the window's
    // root. Nothing along the chain is checked, so the window's template must have that child and
    // that component.
    static float ContentAlpha(const WindowDetail::Ptr& record) {
        return record->RootSceneObject()
            ->GetTransform()
            ->Find("Content")
            ->GetSceneObject()
            ->GetComponent<engine::CanvasGroup>()
            ->Alpha();
    }
    // Gives up after 40 steps, so a window that never gets to the state fails the assertion
    // instead of hanging the run. The ASSERT leaves this helper alone: the calling test carries on
    // with its next line. A record already in the state takes no step.
    void StepUntil(const WindowDetail::Ptr& record, WindowState state) {
        for (int i = 0; i < 40 && record->State() != state; ++i) driver.Step();
        ASSERT_EQ(record->State(), state);
    }
};

TEST_F(WindowBackdropTest, TheBackdropCapturesEveryLayerButTheServicesIgnoredOnes) {
    Start();
    // Set before the window opens, because the capture has been made by the time Open returns. 1
    // << 5 is 32, so the backdrop's mask should be every bit but 32, which shuts out the camera on
    // layer 5.
    service->BlurredBackgroundIgnoreLayers = engine::LayerMask(1 << 5);
    engine::SceneObject* world = engine::SceneObject::Create("World");
    auto* worldCamera = world->AddComponent<engine::Camera>();
    engine::SceneObject* ignored = engine::SceneObject::Create("Ignored");
    ignored->SetLayer(5);
    auto* ignoredCamera = ignored->AddComponent<engine::Camera>();

    WindowDetail::Ptr record = Open("Backdropped");
    ASSERT_TRUE(record);
    EXPECT_EQ(Backdrop(record)->LayerMask, engine::LayerMask(~(1 << 5)));
    EXPECT_EQ(worldCamera->RenderCount(), 1);
    EXPECT_EQ(ignoredCamera->RenderCount(), 0);
}

TEST_F(WindowBackdropTest, EveryTextureLentToAWindowIsGivenBackWhenItCloses) {
    Start();
    engine::SceneObject::Create("World")->AddComponent<engine::Camera>();
    // Repeating the cycle shows that nothing builds up: each round must see exactly one active
    // texture while the window is open and none once it has closed.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        WindowDetail::Ptr record = Open("Backdropped");
        ASSERT_TRUE(record);
        WindowBlurredBackground* backdrop = Backdrop(record);
        ASSERT_EQ(CachedRenderTextures::ActiveRenderTextures().size(), 1u);
        EXPECT_EQ(record->RootSceneObject()->GetComponent<engine::RawImage>()->GetTexture(), backdrop->HeldTexture());
        // Round 3 closes without waiting for Opened, and the texture must be back when that call
        // returns. The other rounds let the opening and the closing run through their states.
        if (i == 3) {
            EXPECT_TRUE(service->CloseWindowImmediately(record));
        } else {
            StepUntil(record, WindowState::Opened);
            EXPECT_TRUE(service->CloseWindow(record, ObjectValue{}));
            StepUntil(record, WindowState::Pooled);
        }
        EXPECT_TRUE(CachedRenderTextures::ActiveRenderTextures().empty());
        // The RawImage lives on in the pooled window, so its reference has to be dropped together
        // with the loan.
        EXPECT_EQ(record->RootSceneObject()->GetComponent<engine::RawImage>()->GetTexture(), nullptr);
    }
    EXPECT_EQ(results.size(), 10u);
    // Asks the engine too: a texture taken off the active list but not returned to the engine
    // would pass the checks in the loop and fail here.
    EXPECT_EQ(engine::RenderTexture::TemporaryInUseCount(), 0u);
}

// An immediate close of a window that is closing ends its animation alone: the presets controller
// completes the tweens playing backwards, and the library reports that completion as their arrival at
// the start.
TEST_F(WindowBackdropTest, ClosingAtOnceAWindowThatIsClosingCompletesItsBackwardTweens) {
    Start();
    WindowDetail::Ptr record = Open("Backdropped");
    StepUntil(record, WindowState::Opened);
    EXPECT_FLOAT_EQ(ContentAlpha(record), 1.0f);
    EXPECT_TRUE(service->CloseWindow(record, ObjectValue::Of(7)));
    // Two steps leave the window partway: the state is Closing and the content still has some
    // alpha. The immediate close needs this, or there would be no running tween left to complete.
    driver.Run(2);
    ASSERT_EQ(record->State(), WindowState::Closing);
    EXPECT_GT(ContentAlpha(record), 0.0f);

    // This call carries no result. The 7 stored by the first request must survive it and reach the
    // closer exactly once.
    EXPECT_TRUE(service->CloseWindowImmediately(record));
    EXPECT_EQ(record->State(), WindowState::Pooled);
    EXPECT_FLOAT_EQ(ContentAlpha(record), 0.0f);
    ASSERT_EQ(results.size(), 1u);
    int result = 0;
    EXPECT_TRUE(results[0]->TryCastResult(result));
    EXPECT_EQ(result, 7);
    EXPECT_TRUE(CachedRenderTextures::ActiveRenderTextures().empty());
}

TEST_F(WindowBackdropTest, ABackdropCreatedAgainGivesItsEarlierTextureBackFirst) {
    auto* backdrop = engine::SceneObject::Create("Backdrop")->AddComponent<WindowBlurredBackground>();
    backdrop->CreateBackground(); // no material: nothing
    EXPECT_EQ(backdrop->HeldTexture(), nullptr);
    backdrop->BlurMaterial = engine::Material::Create(engine::Shader::Find("Hidden/WindowBlur"));
    backdrop->CreateBackground();
    // If the second call took a texture without returning the first, the active list would hold
    // two.
    backdrop->CreateBackground();
    EXPECT_EQ(CachedRenderTextures::ActiveRenderTextures().size(), 1u);
    // No release is asked for: destroying the object has to give the texture back by itself.
    engine::Object::DestroyImmediate(backdrop->GetSceneObject());
    EXPECT_TRUE(CachedRenderTextures::ActiveRenderTextures().empty());
    EXPECT_EQ(engine::RenderTexture::TemporaryInUseCount(), 0u);
}

TEST_F(WindowBackdropTest, ABackdropUpdatedEachFrameCapturesAgainWithItsWindowHidden) {
    Start();
    engine::SceneObject::Create("World")->AddComponent<engine::Camera>();
    WindowDetail::Ptr record = Open("Backdropped");
    StepUntil(record, WindowState::Opened);
    // Switched on once the window is open, and the listener is added later still, so the samples
    // come from per-frame captures and not from the one made during the opening.
    Backdrop(record)->UpdateEachFrame = true;
    auto* group = record->RootSceneObject()->GetComponent<engine::CanvasGroup>();
    std::vector<float> alphas;
    // Samples the root's alpha at the moment the signal fires. The window must be hidden then, or
    // it would be blurred into its own backdrop.
    CachedRenderTextures::SignalWillRenderBlurredBackground().AddListener(
        base::signals::Signal<>::Callback::FromLambda([&] { alphas.push_back(group->Alpha()); }));

    // Two frames give two samples, both 0. Afterwards the alpha is back at 1, and one texture is
    // active, not three, since a new capture replaces the one before.
    driver.Run(2);
    EXPECT_EQ(alphas, (std::vector<float>{0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(CachedRenderTextures::ActiveRenderTextures().size(), 1u);
}

TEST_F(WindowBackdropTest, TheRenderPipelineBackdropCannotDrawAndItsServiceOnlyRegisters) {
    // Start is not called in this test: adding the component is enough to register it as a
    // service.
    auto* pipeline = engine::SceneObject::Create("Pipeline")->AddComponent<PipelineBlurScreenShotService>();
    EXPECT_EQ(Service<PipelineBlurScreenShotService>(), pipeline);
    EXPECT_TRUE(pipeline->BlurPromises().empty());

    auto* backdrop = engine::SceneObject::Create("Backdrop")->AddComponent<PipelineWindowBlurController>();
    EXPECT_THROW(backdrop->CreateBackground(), std::logic_error);
    // It never holds a texture, so there is nothing to give back.
    EXPECT_NO_THROW(backdrop->ReleaseBackground());
}

TEST_F(WindowBackdropTest, AWindowWithTheRenderPipelineBackdropClosesAndIsDestroyedWithoutThrowing) {
    Start();
    // This backdrop's CreateBackground throws, so backdrops are turned off for the opening.
    // Closing and destroying the window are what the test is after.
    service->DisableBlurredBackgrounds = true;
    WindowDetail::Ptr record = Open("PipelineBackdropped");
    ASSERT_TRUE(record);
    StepUntil(record, WindowState::Opened);
    EXPECT_NO_THROW(service->CloseWindowImmediately(record));
    EXPECT_EQ(record->State(), WindowState::Pooled);

    // The engine logs what a destruction hook throws: nothing may be logged.
    engine::LogCapture log;
    // The pooled window keeps its object, so it can be destroyed by hand here. The log capture has
    // to exist before this, or an entry made during the destruction would be missed.
    engine::SceneObject* root = record->RootSceneObject();
    ASSERT_NE(root, nullptr);
    engine::Object::DestroyImmediate(root);

    // A window destroyed while open releases its backdrop too.
    auto* window = engine::SceneObject::Create("Open")->AddComponent<RecordingWindow>();
    window->BlurredBackground = window->GetSceneObject()->AddComponent<PipelineWindowBlurController>();
    engine::Object::DestroyImmediate(window->GetSceneObject());
    // The message is built only when the expectation fails, so front() is not reached while the
    // list is empty.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
