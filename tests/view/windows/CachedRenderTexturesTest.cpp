/*
 * Exercises the capture of the screen into temporary textures: which cameras render into it, how
 * the blur copies it back and forth, and when the textures are given back. The checks mostly read
 * the pending frame record, which lists renders and blits in call order, so a test can compare
 * sources, targets, passes and keywords without looking at pixels. A capture counts as active from
 * its creation until its release, and the tests follow that through the list of active textures
 * and the count of temporaries in use. Screen size, shader keywords and that count are global, so
 * a test has to release what it created.
 */
#include "view/windows/backdrop/CachedRenderTextures.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRecord.h"
#include "engine/render/Material.h"
#include "engine/render/RenderRecord.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::LayerMask;
using Kernel = CachedRenderTextures::BlurKernelSize;

class CachedRenderTexturesTest : public engine::test::EngineTest {
protected:
    // A small screen: headless blits copy every pixel.
    CachedRenderTexturesTest() {
        // Both sides halve evenly, so a downsample of 1 gives exactly 54 by 96 in the screenshot
        // test. The blur test sets a larger size of its own.
        engine::Screen::SetSize(108, 192);
        blur = engine::Material::Create(engine::Shader::Register("Hidden/WindowBlur", {}, 7));
    }

    // The layer belongs to the camera's object and the culling mask to the camera itself. They are
    // set apart because a capture uses them differently: the layer decides whether the camera
    // takes part, the culling mask what it draws.
    engine::Camera* NewCamera(const std::string& name, int layer, LayerMask cullingMask) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->SetLayer(layer);
        auto* camera = object->AddComponent<engine::Camera>();
        camera->SetCullingMask(cullingMask);
        return camera;
    }

    // The record is read in the middle of a frame, before anything is submitted, so a listener can
    // ask how many renders have been made so far.
    static const engine::FrameRecord& Pending() { return engine::RenderRecord::Pending(); }
    // Gives null both for an id that finds nothing and for an object of another type, because the
    // cast of a null pointer is null too.
    static engine::RenderTexture* Texture(engine::ObjectId id) {
        return dynamic_cast<engine::RenderTexture*>(engine::Object::Find(id));
    }

    // Owns the material, while the calls under test get the bare pointer. It has to outlive them,
    // because recorded blits are compared with its id afterwards.
    std::shared_ptr<engine::Material> blur;
};

// A camera takes part if it is enabled and its object's layer is in the mask. It then renders with
// its own culling mask ANDed with that mask, and gets its target and culling mask back.
TEST_F(CachedRenderTexturesTest, OnlyEnabledCamerasOnLayersInTheMaskRenderSeeingBothMasksAndAreRestored) {
    // Contains each layer but 5, which is where the camera named outside stands.
    const LayerMask mask = ~(1 << 5);
    engine::Camera* seen = NewCamera("seen", 0, -1);
    // Sees layers 3 and 5. ANDed with the mask, bit 5 drops out and only 1 << 3 is left, which is
    // the value expected of the second render.
    engine::Camera* narrow = NewCamera("narrow", 3, (1 << 3) | (1 << 5));
    engine::Camera* disabled = NewCamera("disabled", 0, -1);
    disabled->SetEnabled(false);
    engine::Camera* outside = NewCamera("outside", 5, -1); // would see layers in the mask
    auto own = engine::RenderTexture::Create(8, 8);
    // With a target of its own, this camera shows that the old target is put back. A plain reset
    // to null would pass for the first camera but not here.
    narrow->SetTargetTexture(own.get());

    auto capture = CachedRenderTextures::CreateBackground(blur.get(), 2, 1, Kernel::Small, 1.0f, false, mask);
    ASSERT_TRUE(capture);
    const auto renders = Pending().HandRenders();
    // Has to stop the test on failure, as the two entries are indexed right below. The order
    // checked there is the order in which the cameras were created.
    ASSERT_EQ(renders.size(), 2u);
    EXPECT_EQ(renders[0].camera, seen->Id());
    EXPECT_EQ(renders[0].cullingMask, mask);
    EXPECT_EQ(renders[1].camera, narrow->Id());
    EXPECT_EQ(renders[1].cullingMask, LayerMask(1 << 3));
    for (const auto& render : renders) EXPECT_EQ(render.target, capture->Id());
    // Counts cannot be negative, so a sum of zero means that neither of the two cameras rendered.
    EXPECT_EQ(outside->RenderCount() + disabled->RenderCount(), 0);
    EXPECT_EQ(seen->TargetTexture(), nullptr);
    EXPECT_EQ(seen->CullingMask(), LayerMask(-1));
    EXPECT_EQ(narrow->TargetTexture(), own.get());
    EXPECT_EQ(narrow->CullingMask(), LayerMask((1 << 3) | (1 << 5)));
    CachedRenderTextures::ReleaseBackground(capture);
}

// One listener serves both signals and throws each time. The capture must still finish, and the
// number of renders seen by the listener shows on which side of the rendering a signal was raised.
TEST_F(CachedRenderTexturesTest, TheCaptureSignalsSurroundTheRenderingAndTheirListenersFailuresAreSwallowed) {
    NewCamera("main", 0, -1);
    std::vector<std::size_t> rendersSeen;
    // Notes the count before throwing, so a call leaves its trace even though it fails.
    auto failing = [&rendersSeen] {
        rendersSeen.push_back(Pending().HandRenders().size());
        throw std::runtime_error("listener failure");
    };
    CachedRenderTextures::SignalWillRenderBlurredBackground().AddListener(
        base::signals::Signal<>::Callback::FromLambda(failing));
    CachedRenderTextures::SignalBlurredBackgroundRenderingFinished().AddListener(
        base::signals::Signal<>::Callback::FromLambda(failing));

    auto capture = CachedRenderTextures::CreateBackground(blur.get(), 2, 1, Kernel::Small, 1.0f, false, -1);
    // The first signal comes before any camera has rendered, the second after the single camera
    // has: hence 0, then 1.
    EXPECT_EQ(rendersSeen, (std::vector<std::size_t>{0, 1}));
    EXPECT_FALSE(Pending().Blits().empty()); // the blur went on
    CachedRenderTextures::ReleaseBackground(capture);

    // The throwing listeners are still attached here, so a signal raised by the screenshot would
    // add a third entry.
    auto screenshot = CachedRenderTextures::CreateScreenshot(0, false, -1);
    EXPECT_EQ(rendersSeen.size(), 2u); // screenshots raise no signals
    CachedRenderTextures::ReleaseScreenshot(screenshot);
}

// Two iterations give six blits: one copy down from the capture, two passes per iteration between
// the small textures a and b, and one copy back up.
TEST_F(CachedRenderTexturesTest, TheBlurRunsItsPassesAtTheDownsampledSizeAndGivesItsTexturesBack) {
    for (const bool gamma : {true, false}) {
        SCOPED_TRACE(gamma);
        // Starts each round with an empty record, without which the second would find the blits of
        // the first as well. The screen size and the material are therefore set up again after it.
        engine::World::Reset();
        engine::Screen::SetSize(1080, 1920);
        blur = engine::Material::Create(engine::Shader::Register("Hidden/WindowBlur", {}, 7));
        auto capture = CachedRenderTextures::CreateBackground(blur.get(), 2, 2, Kernel::Medium, 1.0f, gamma, -1);
        ASSERT_TRUE(capture);
        EXPECT_EQ(capture->Width(), 1080);
        EXPECT_EQ(capture->Height(), 1920);
        EXPECT_EQ(capture->Depth(), 24);

        const engine::FrameRecord& record = Pending();
        const auto blits = record.Blits();
        ASSERT_EQ(blits.size(), 6u);
        // The small textures are known only from the blits that write them: the first fills a, the
        // second fills b.
        const engine::ObjectId a = blits[0].target;
        const engine::ObjectId b = blits[1].target;
        struct Step {
            engine::ObjectId source, target;
            int pass;
            float radius;
        };
        // The iterations use the same pair of passes, 3 then 4, but the radius grows from 1 to 2.
        // The result ends in a after each iteration, so a is the source of the final copy.
        const Step steps[] = {
            {capture->Id(), a, -1, 0.0f}, {a, b, 3, 1.0f}, {b, a, 4, 1.0f}, {a, b, 3, 2.0f}, {b, a, 4, 2.0f},
            {a, capture->Id(), -1, 0.0f}};
        // The assertion on six blits above keeps this index within the six expected steps.
        for (std::size_t i = 0; i < blits.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(blits[i].source, steps[i].source);
            EXPECT_EQ(blits[i].target, steps[i].target);
            EXPECT_EQ(blits[i].pass, steps[i].pass);
            // Only the four blur passes have a radius to compare. The 0.0f in the first and last
            // steps is a filler that is not checked.
            if (i >= 1 && i <= 4) {
                ASSERT_TRUE(record.FindValue(blits[i], "_Radius"));
                EXPECT_FLOAT_EQ(record.FindValue(blits[i], "_Radius")->floatValue, steps[i].radius);
                EXPECT_EQ(blits[i].material, blur->Id());
                const int keyword = engine::Shader::KeywordToID(CachedRenderTextures::kGammaKeyword);
                if (gamma) {
                    EXPECT_THAT(record.GlobalKeywordsOf(blits[i]), testing::Contains(keyword));
                } else {
                    EXPECT_THAT(record.GlobalKeywordsOf(blits[i]), testing::Not(testing::Contains(keyword)));
                }
            }
        }
        EXPECT_EQ(blits[0].material, blur->Id());
        EXPECT_EQ(blits[5].material, engine::ObjectId{}); // the plain copy back
        // The small texture can still be found by its id after it was given back, which allows its
        // size to be read: 1080 >> 2 is 270 and 1920 >> 2 is 480.
        ASSERT_NE(Texture(a), nullptr);
        EXPECT_EQ(Texture(a)->Width(), 270);
        EXPECT_EQ(Texture(a)->Height(), 480);
        EXPECT_EQ(Texture(a)->Depth(), 0);
        EXPECT_EQ(engine::RenderTexture::TemporaryInUseCount(), 1u); // the capture only
        EXPECT_EQ(engine::RenderTexture::Active(), nullptr);
        // The keyword is global and stays as the capture set it, on in the first round and off in
        // the second.
        EXPECT_EQ(engine::Shader::IsKeywordEnabled(CachedRenderTextures::kGammaKeyword), gamma);

        CachedRenderTextures::ReleaseBackground(capture);
        EXPECT_TRUE(CachedRenderTextures::ActiveRenderTextures().empty());
        EXPECT_EQ(engine::RenderTexture::TemporaryInUseCount(), 0u);
    }
}

// Covers both forms of the call, the one that captures the screen and the one that is given a
// source texture. No command at all may be recorded, so the material has to be checked before the
// cameras render.
TEST_F(CachedRenderTexturesTest, WithoutAMaterialNothingIsCapturedOrLent) {
    NewCamera("main", 0, -1);
    EXPECT_EQ(CachedRenderTextures::CreateBackground(nullptr, 2, 2, Kernel::Medium, 1.0f, false, -1), nullptr);
    auto own = engine::RenderTexture::Create(8, 8);
    EXPECT_FALSE(CachedRenderTextures::CreateBackground(own.get(), nullptr, 2, 2, Kernel::Medium, 1.0f, false, -1));
    EXPECT_TRUE(Pending().Commands().empty());
    EXPECT_TRUE(CachedRenderTextures::ActiveRenderTextures().empty());
}

// The cameras render straight into a texture of the reduced size, 108 >> 1 by 192 >> 1, so no blit
// is needed.
TEST_F(CachedRenderTexturesTest, AScreenshotIsTheDownsampledScreenUnblurredAndEveryTextureIsGivenBackOnce) {
    NewCamera("main", 0, -1);
    auto screenshot = CachedRenderTextures::CreateScreenshot(1, true, -1);
    EXPECT_EQ(screenshot->Width(), 54);
    EXPECT_EQ(screenshot->Height(), 96);
    EXPECT_EQ(screenshot->Depth(), 24);
    EXPECT_TRUE(Pending().Blits().empty());
    ASSERT_EQ(Pending().HandRenders().size(), 1u);
    EXPECT_EQ(Pending().HandRenders()[0].target, screenshot->Id());
    EXPECT_TRUE(engine::Shader::IsKeywordEnabled(CachedRenderTextures::kGammaKeyword));
    // Taken while the screenshot is still out, to show that both kinds are tracked together and
    // released independently.
    auto background = CachedRenderTextures::CreateBackground(blur.get(), 2, 1, Kernel::Big, 1.0f, false, -1);
    EXPECT_EQ(CachedRenderTextures::ActiveRenderTextures().size(), 2u);

    CachedRenderTextures::ReleaseScreenshot(screenshot);
    CachedRenderTextures::ReleaseScreenshot(screenshot); // given back already: left alone
    CachedRenderTextures::ReleaseBackground(background);
    EXPECT_TRUE(CachedRenderTextures::ActiveRenderTextures().empty());
    // The second release of the screenshot must not count again, or this number would no longer
    // match the textures really lent.
    EXPECT_EQ(engine::RenderTexture::TemporaryInUseCount(), 0u);
}

// A downsample beyond the screen's size would ask for a texture without pixels.
TEST_F(CachedRenderTexturesTest, ALargeDownsampleStopsAtOnePixel) {
    EXPECT_EQ(CachedRenderTextures::DownsampledSide(1080, 2), 270);
    // 1080 >> 12 is 0, which is raised to 1.
    EXPECT_EQ(CachedRenderTextures::DownsampledSide(1080, 12), 1);
    // 34 & 31 is 2, so the result is the same as for a downsample of 2.
    EXPECT_EQ(CachedRenderTextures::DownsampledSide(1080, 34), 270); // the low five bits
    // 108 >> 8 and 192 >> 8 are both 0, so both sides are raised to one pixel.
    auto screenshot = CachedRenderTextures::CreateScreenshot(8, false, -1);
    EXPECT_EQ(screenshot->Width(), 1);
    EXPECT_EQ(screenshot->Height(), 1);
    CachedRenderTextures::ReleaseScreenshot(screenshot);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
