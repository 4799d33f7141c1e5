/*
 * Blurs textures small enough to work out by hand, then follows the whole screenshot path from
 * camera to blurred sprite. Blur records the input and output of its passes in BlurredTextures,
 * and Dispose destroys what is recorded there except the final result. The caller's own image is
 * among the recorded textures, so it must not be used after Dispose once a round has run. Colours
 * are compared within one byte step because the textures store eight bits a channel.
 */
#include "visuals/core/LinearBlur.h"
#include "visuals/core/ScreenshotHelper.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Color;
using engine::Texture2D;
using Lumetra::LinearBlur;
using Lumetra::ScreenshotHelper;

constexpr float kByteStep = 1.0f / 255.0f;

class LinearBlurTest : public engine::test::EngineTest {
protected:
    // One pixel high, so a vertical pass averages a pixel with copies of itself and only the
    // horizontal pass changes a colour. RGB24 stores no alpha.
    static std::shared_ptr<Texture2D> Row(const std::vector<Color>& pixels) {
        auto texture = Texture2D::Create(static_cast<int>(pixels.size()), 1, engine::TextureFormat::RGB24, false);
        texture->SetPixels(pixels);
        texture->Apply();
        return texture;
    }
};

TEST_F(LinearBlurTest, RadiusZeroKeepsEveryColourAndMakesItOpaque) {
    // RGBA32, so that the alphas 0 and 0.5 are really stored and the change to 1 can be seen.
    auto image = Texture2D::Create(2, 1, engine::TextureFormat::RGBA32, false);
    image->SetPixels({Color(0.2f, 0.4f, 0.6f, 0.0f), Color(1.0f, 0.0f, 0.5f, 0.5f)});
    LinearBlur blur;
    const auto result = blur.Blur(image, 0, 1);
    // Even with nothing to average, a round writes into a new texture and not into the caller's
    // image.
    ASSERT_NE(result, image);
    const std::vector<Color> pixels = result->GetPixels();
    EXPECT_NEAR(pixels[0].r, 0.2f, kByteStep);
    EXPECT_NEAR(pixels[0].g, 0.4f, kByteStep);
    EXPECT_NEAR(pixels[0].b, 0.6f, kByteStep);
    EXPECT_NEAR(pixels[1].b, 0.5f, kByteStep);
    EXPECT_FLOAT_EQ(pixels[0].a, 1.0f);
    EXPECT_FLOAT_EQ(pixels[1].a, 1.0f);
}

TEST_F(LinearBlurTest, AWindowOfThreeAveragesNeighboursWithTheEdgesRepeated) {
    LinearBlur blur;
    // Radius 1 gives a window of 2 * 1 + 1 = 3 pixels. The red values 0, 0, 1 become (0+0+0)/3,
    // (0+0+1)/3 and (0+1+1)/3, the last counting the right edge twice.
    const auto result = blur.Blur(Row({Color(0, 0, 0, 1), Color(0, 0, 0, 1), Color(1, 0, 0, 1)}), 1, 1);
    const std::vector<Color> pixels = result->GetPixels();
    ASSERT_EQ(pixels.size(), 3u);
    EXPECT_NEAR(pixels[0].r, 0.0f, kByteStep);
    EXPECT_NEAR(pixels[1].r, 1.0f / 3.0f, kByteStep);
    EXPECT_NEAR(pixels[2].r, 2.0f / 3.0f, kByteStep);
    EXPECT_EQ(result->Format(), engine::TextureFormat::RGB24);
    EXPECT_EQ(result->MipmapCount(), 1);
}

TEST_F(LinearBlurTest, DisposeDestroysTheInputAndEveryIntermediateButKeepsTheResult) {
    auto image = Row({Color(1, 0, 0, 1), Color(0, 1, 0, 1)});
    LinearBlur blur;
    const auto result = blur.Blur(image, 1, 2);
    // Taken before Dispose, which empties the list. A Ref can tell that a texture was destroyed
    // without keeping it alive.
    std::vector<engine::Ref<Texture2D>> passes;
    for (const auto& texture : blur.BlurredTextures()) passes.emplace_back(texture.get());
    // Two rounds of two passes, each recorded with its input.
    ASSERT_EQ(passes.size(), 8u);
    EXPECT_EQ(passes.front().Get(), image.get());
    EXPECT_EQ(passes.back().Get(), result.get());
    blur.Dispose();
    EXPECT_TRUE(blur.BlurredTextures().empty());
    // Stops before the last entry, which is the result. The first entry is the image passed in, so
    // this also checks that the input is destroyed.
    for (std::size_t i = 0; i + 1 < passes.size(); ++i) EXPECT_FALSE(passes[i].IsAlive()) << i;
    EXPECT_TRUE(engine::Ref<Texture2D>(result.get()).IsAlive());
}

TEST_F(LinearBlurTest, NoRoundsGiveTheImageItselfAndDisposeLeavesItAlone) {
    auto image = Row({Color(1, 0, 0, 1)});
    LinearBlur blur;
    // With 0 rounds the radius has no effect and nothing is recorded, so Dispose has nothing to
    // destroy and the image, which is also the result, survives.
    EXPECT_EQ(blur.Blur(image, 3, 0), image);
    blur.Dispose();
    EXPECT_TRUE(engine::Ref<Texture2D>(image.get()).IsAlive());
}

TEST_F(LinearBlurTest, ANegativeRadiusOrNoImageIsRefusedBeforeAnythingIsMade) {
    auto image = Row({Color(1, 0, 0, 1)});
    LinearBlur blur;
    EXPECT_THROW(blur.Blur(image, -1, 1), std::invalid_argument);
    EXPECT_THROW(blur.Blur(nullptr, 1, 1), std::invalid_argument);
    // The arguments are checked before the input is recorded; otherwise a later Dispose would
    // destroy an image that was never blurred.
    EXPECT_TRUE(blur.BlurredTextures().empty());
}

TEST_F(LinearBlurTest, TheScreenshotIsTheMainCamerasViewBlurredAtTheScreensProportions) {
    engine::Screen::SetSize(1080, 1920);
    engine::SceneObject* holder = engine::SceneObject::Create("Main Camera");
    // The screenshot finds its camera by this tag.
    holder->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = holder->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(Color(0.0f, 0.5f, 1.0f, 1.0f));

    // The width is given and the height follows the screen: 90 * 1920 / 1080 = 160.
    const auto sprite = ScreenshotHelper::TakeScreenshot(90, 2, 1);
    ASSERT_NE(sprite, nullptr);
    const auto& texture = sprite->GetTexture();
    EXPECT_EQ(texture->Width(), 90);
    EXPECT_EQ(texture->Height(), 160);
    EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), 1.0f);
    EXPECT_FLOAT_EQ(sprite->NormalizedPivot().x, 0.5f);
    EXPECT_FLOAT_EQ(sprite->NormalizedPivot().y, 0.5f);
    EXPECT_EQ(camera->RenderCount(), 1);
    // Headless the camera clears its target to its background, which the blur keeps.
    const Color centre = texture->GetPixel(45, 80);
    EXPECT_NEAR(centre.g, 0.5f, kByteStep);
    EXPECT_NEAR(centre.b, 1.0f, kByteStep);
    // The camera's target and the active render texture were borrowed for the shot; both must be
    // back to none afterwards.
    EXPECT_EQ(camera->TargetTexture(), nullptr);
    EXPECT_EQ(engine::RenderTexture::Active(), nullptr);
}

TEST_F(LinearBlurTest, WithoutAMainCameraTheScreenshotIsBlackAndABadSizeLeavesNoTarget) {
    const auto sprite = ScreenshotHelper::TakeScreenshot(9, 1, 1);
    // With no camera to render, the picture is still made: black and fully opaque.
    EXPECT_NEAR(sprite->GetTexture()->GetPixel(4, 4).r, 0.0f, kByteStep);
    EXPECT_FLOAT_EQ(sprite->GetTexture()->GetPixel(4, 4).a, 1.0f);
    EXPECT_THROW(ScreenshotHelper::TakeScreenshot(0, 1, 1), std::invalid_argument);
    EXPECT_THROW(ScreenshotHelper::TakeScreenshot(9, -1, 1), std::invalid_argument);
    EXPECT_EQ(engine::RenderTexture::Active(), nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
