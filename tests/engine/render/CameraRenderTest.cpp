/*
 * Checks what cameras and blits leave behind in two places: the pixels of their target and the
 * entries of RenderRecord. Work done by hand, through Camera::Render or Graphics::Blit, gathers in
 * the pending record until driver.Step() closes the frame; it is then read from
 * RenderRecord::Last(), next to the cameras the frame itself rendered. Pixels are read back
 * through a Texture2D, which takes them from the active RenderTexture, so the target has to be
 * active before ReadPixels. The records keep values as they were at the time of the call, so the
 * tests change masks, targets and keywords between calls.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderRecord.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using ::testing::ElementsAre;

class CameraRenderTest : public EngineTest {
protected:
    // The depth decides the place in the frame's order; cameras left at 0 tie with each other.
    Camera* NewCamera(const std::string& name, float depth = 0.0f) {
        Camera* camera = SceneObject::Create(name)->AddComponent<Camera>();
        camera->SetDepth(depth);
        return camera;
    }
};

// The ASSERT ends this helper at the first wrong pixel, so a bad texture gives one message with
// its x,y and not one per pixel. It does not end the calling test, which goes on to its next line.
void ExpectEverywhere(const Texture2D& texture, Color expected) {
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) ASSERT_EQ(texture.GetPixel(x, y), expected) << x << "," << y;
    }
}

TEST_F(CameraRenderTest, ACameraClearsItsTargetToItsBackground) {
    auto target = RenderTexture::Create(8, 8, 24);
    Camera* camera = NewCamera("Capture");
    camera->SetBackgroundColor(Color::Red());
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetTargetTexture(target.get());
    camera->Render();

    // ReadPixels has no source argument: it reads whichever render texture is active.
    RenderTexture::SetActive(target.get());
    auto read = Texture2D::Create(8, 8, TextureFormat::RGBA32, false);
    read->ReadPixels({0, 0, 8, 8}, 0, 0);
    read->Apply();
    ExpectEverywhere(*read, Color::Red());

    // The frame's render step clears it as well; a camera that keeps the colour does not.
    camera->SetBackgroundColor(Color::Blue());
    // The second and third reads do not set the active texture again, so they rely on the step
    // leaving the target active.
    driver.Step();
    read->ReadPixels({0, 0, 8, 8}, 0, 0);
    ExpectEverywhere(*read, Color::Blue());
    camera->SetBackgroundColor(Color::Green());
    // With Depth the colour is kept: the background is green by now, yet the pixels must still be
    // the blue of the step before.
    camera->SetClearFlags(CameraClearFlags::Depth);
    driver.Step();
    read->ReadPixels({0, 0, 8, 8}, 0, 0);
    ExpectEverywhere(*read, Color::Blue());
}

TEST_F(CameraRenderTest, OnlyTheViewportIsCleared) {
    auto target = RenderTexture::Create(4, 4);
    Camera* camera = NewCamera("Half");
    camera->SetBackgroundColor(Color::White());
    camera->SetTargetTexture(target.get());
    // The right half of a 4 pixel wide target is columns 2 and 3. Column 1 lies just outside and
    // keeps the black of a new render texture, column 2 just inside and takes the white
    // background.
    camera->SetViewportRect({0.5f, 0.0f, 0.5f, 1.0f});
    camera->Render();
    RenderTexture::SetActive(target.get());
    auto read = Texture2D::Create(4, 4);
    read->ReadPixels({0, 0, 4, 4}, 0, 0);
    EXPECT_EQ(read->GetPixel(1, 3), Color::Black());
    EXPECT_EQ(read->GetPixel(2, 0), Color::White());
}

TEST_F(CameraRenderTest, EnabledCamerasRenderInDepthOrderEachFrame) {
    Camera* front = NewCamera("Front", 5);
    Camera* back = NewCamera("Back", -1);
    Camera* middle = NewCamera("Middle", 0);
    // Shares depth 0 with the camera before it, so the expected order also fixes how ties fall:
    // the one created first renders first.
    Camera* alsoMiddle = NewCamera("AlsoMiddle", 0);
    // Depth 2 would put it between the middle cameras and the front one; being disabled, it must
    // be missing from the record.
    NewCamera("Off", 2)->SetEnabled(false);
    auto target = RenderTexture::Create(270, 480);
    middle->SetTargetTexture(target.get());
    middle->SetCullingMask(1 << 5);
    // Rects are given as fractions of the target: half of 270 is 135 pixels wide, at the full
    // height of 480.
    middle->SetViewportRect({0, 0, 0.5f, 1});
    middle->SetBackgroundColor(Color::Red());
    driver.Step();

    const FrameRecord& frame = RenderRecord::Last();
    EXPECT_EQ(frame.Frame(), Time::FrameCount());
    std::vector<ObjectId> order;
    for (const CameraRecord& c : frame.Cameras()) order.push_back(c.camera);
    EXPECT_THAT(order, ElementsAre(back->Id(), middle->Id(), alsoMiddle->Id(), front->Id()));
    const CameraRecord& m = frame.Cameras()[1];
    EXPECT_EQ(m.target, target->Id());
    EXPECT_EQ(m.cullingMask, LayerMask(1 << 5));
    EXPECT_EQ(m.pixelRect, Rect(0, 0, 135, 480));
    EXPECT_EQ(m.backgroundColor, Color::Red());
    // The back camera has no target, so its rect is the whole 1080 x 1920 screen and its recorded
    // target is the empty id.
    EXPECT_EQ(frame.Cameras()[0].pixelRect, Rect(0, 0, 1080, 1920));
    EXPECT_EQ(frame.Cameras()[0].target, ObjectId{});
    // The step has handed its cameras to the last frame, and the pending record starts over empty.
    EXPECT_TRUE(RenderRecord::Pending().Cameras().empty());
}

TEST_F(CameraRenderTest, HandRendersAreRecordedWithTheMaskAndTargetTheyHad) {
    Camera* camera = NewCamera("Main");
    // Disabling keeps it out of the frame's own render, while Render() still works on it.
    camera->SetEnabled(false); // rendered by hand only
    auto capture = RenderTexture::Create(16, 16);
    const LayerMask before = camera->CullingMask();
    camera->SetTargetTexture(capture.get());
    // Clears bit 5 and leaves the other layers as they were. Both mask and target are put back
    // before the second render, so the first entry is right only if it was copied at the time of
    // the call.
    camera->SetCullingMask(before & ~(1 << 5));
    camera->Render();
    camera->SetTargetTexture(nullptr);
    camera->SetCullingMask(before);
    camera->Render();
    EXPECT_EQ(camera->RenderCount(), 2);

    const FrameRecord& pending = RenderRecord::Pending();
    ASSERT_EQ(pending.Commands().size(), 2u);
    // A command does not hold the render itself but an index into the list for its kind, here
    // HandRenders().
    const CameraRecord& first = pending.HandRenders()[pending.Commands()[0].index];
    EXPECT_EQ(first.target, capture->Id());
    EXPECT_EQ(first.cullingMask, LayerMask(before & ~(1 << 5)));
    EXPECT_EQ(pending.HandRenders()[1].target, ObjectId{});
    EXPECT_EQ(pending.HandRenders()[1].cullingMask, before);

    driver.Step();
    EXPECT_EQ(RenderRecord::Last().Commands().size(), 2u);
    EXPECT_TRUE(RenderRecord::Last().Cameras().empty()); // the disabled camera takes no part in the frame
    EXPECT_TRUE(RenderRecord::Pending().Commands().empty());
    // A second step with nothing rendered by hand in between: the commands belong to one frame and
    // must not carry over into the next.
    driver.Step();
    EXPECT_TRUE(RenderRecord::Last().Commands().empty());
}

TEST_F(CameraRenderTest, BlitsAreRecordedInOrderWithTheValuesAsTheyWere) {
    // Seven passes, so pass 1 asked for below exists.
    auto blur = Material::Create(Shader::Register("Hidden/Blur", {}, 7));
    auto a = RenderTexture::GetTemporary(27, 48);
    auto b = RenderTexture::GetTemporary(27, 48);
    blur->SetFloat("_Radius", 1.0f);
    blur->EnableKeyword("FAST");
    Shader::EnableKeyword("GAMMA_CORRECTION");
    Graphics::Blit(a.get(), b.get(), blur.get(), 1);
    // The same material is used for both blits with another radius, and the global keyword is
    // switched off between them. A record that pointed at the live material would show 2 for both.
    blur->SetFloat("_Radius", 2.0f);
    Shader::DisableKeyword("GAMMA_CORRECTION");
    Graphics::Blit(b.get(), a.get(), blur.get());
    // A blit leaves its destination as the active texture; the last one went into this texture.
    EXPECT_EQ(RenderTexture::Active(), a.get());

    driver.Step();
    const FrameRecord& frame = RenderRecord::Last();
    ASSERT_EQ(frame.Commands().size(), 2u);
    const BlitRecord& first = frame.Blits()[0];
    const BlitRecord& second = frame.Blits()[1];
    EXPECT_EQ(first.source, a->Id());
    EXPECT_EQ(first.target, b->Id());
    EXPECT_EQ(first.material, blur->Id());
    EXPECT_EQ(first.pass, 1);
    // Leaving the pass out of the call is recorded as -1.
    EXPECT_EQ(second.pass, -1);
    EXPECT_EQ(second.source, b->Id());
    // Stops the test here if the value is not found, since the next line dereferences the result.
    ASSERT_TRUE(frame.FindValue(first, "_Radius"));
    EXPECT_FLOAT_EQ(frame.FindValue(first, "_Radius")->floatValue, 1.0f);
    EXPECT_FLOAT_EQ(frame.FindValue(second, "_Radius")->floatValue, 2.0f);
    EXPECT_THAT(frame.KeywordsOf(first), ElementsAre(Shader::KeywordToID("FAST")));
    EXPECT_THAT(frame.GlobalKeywordsOf(first), ElementsAre(Shader::KeywordToID("GAMMA_CORRECTION")));
    EXPECT_TRUE(frame.GlobalKeywordsOf(second).empty());
}

TEST_F(CameraRenderTest, ABlitCopiesThePixelsScaledToTheTarget) {
    auto source = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
    // Pixels run along x first, then y: red (0,0), green (1,0), blue (0,1), white (1,1). Scaled to
    // 4 x 4, each covers a block of 2 x 2, so target pixel (3,0) comes from source (1,0), which is
    // green, and (0,3) from (0,1), which is blue.
    source->SetPixels({Color::Red(), Color::Green(), Color::Blue(), Color::White()});
    auto target = RenderTexture::Create(4, 4);
    Graphics::Blit(source.get(), target.get());
    auto read = Texture2D::Create(4, 4);
    // No SetActive is needed, because the blit has just made the target active.
    read->ReadPixels({0, 0, 4, 4}, 0, 0);
    EXPECT_EQ(read->GetPixel(1, 1), Color::Red());
    EXPECT_EQ(read->GetPixel(3, 0), Color::Green());
    EXPECT_EQ(read->GetPixel(0, 3), Color::Blue());
    EXPECT_EQ(read->GetPixel(2, 2), Color::White());
    EXPECT_EQ(RenderRecord::Pending().Blits()[0].material, ObjectId{});
}

TEST_F(CameraRenderTest, ADestroyedTextureOrMaterialBlitsNothing) {
    auto material = Material::Create(Shader::Register("Hidden/Copy"));
    auto source = Texture2D::Create(2, 2);
    source->SetPixels(std::vector<Color>(4, Color::Red()));
    auto target = RenderTexture::Create(2, 2);
    auto gone = Material::Create(*material);
    // The shared pointer still holds the object, so get() is not null; the blit has to notice that
    // the object was destroyed. It must not fall back to a plain copy, which would turn the target
    // red.
    Object::DestroyImmediate(gone.get());
    Graphics::Blit(source.get(), target.get(), gone.get());
    auto goneSource = Texture2D::Create(2, 2);
    Object::DestroyImmediate(goneSource.get());
    Graphics::Blit(goneSource.get(), target.get(), material.get());
    LogCapture capture;
    Graphics::Blit(source.get(), target.get(), material.get(), 3); // the shader has one pass
    EXPECT_TRUE(capture.Contains("has no pass 3"));
    // A pass number past the end is logged and skipped, but -2 throws. -1 is different again: it
    // stands for a call without a pass.
    EXPECT_THROW(Graphics::Blit(source.get(), target.get(), material.get(), -2), std::invalid_argument);

    // None of the four refused blits may leave a command, and the target must still have its first
    // black.
    EXPECT_TRUE(RenderRecord::Pending().Commands().empty());
    auto read = Texture2D::Create(2, 2);
    RenderTexture::SetActive(target.get());
    read->ReadPixels({0, 0, 2, 2}, 0, 0);
    EXPECT_EQ(read->GetPixel(0, 0), Color::Black());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
