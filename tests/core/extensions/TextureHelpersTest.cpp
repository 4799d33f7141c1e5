/*
 * Exercises the texture blur, the clamped pixel look-ups and the copy helpers on textures small
 * enough to work out by hand. The fixture builds one-row sources and compares results within one
 * 8-bit step. The blur tests go from single passes to refused input and then to the calls that
 * create their own result texture. The copy test also covers render textures, where the active
 * target must survive a read.
 */
#include "core/extensions/BlurHelper.h"
#include "core/extensions/TextureUtils.h"

#include "engine/math/Color.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace quarnis {
namespace QUARNIS_FILE_SCOPE {

using engine::Color;
using engine::Texture2D;

// An average such as 0.3 is 76.5 steps of 255, so a stored channel cannot match it exactly.
constexpr float kStep = 1.0f / 255.0f; // one step of an 8-bit channel

class TextureHelpersTest : public engine::test::EngineTest {
protected:
    // The width is the number of pixels and the height is 1, so x indexes the vector directly. The
    // pixels are set without an Apply call.
    static std::shared_ptr<Texture2D> Row(const std::vector<Color>& pixels) {
        auto texture = Texture2D::Create(static_cast<int>(pixels.size()), 1);
        texture->SetPixels(pixels);
        return texture;
    }
    // Alpha is compared exactly, because a blur pass must write 1 whatever alpha the source had.
    static void ExpectRgb(Color actual, float r, float g, float b) {
        EXPECT_NEAR(actual.r, r, kStep);
        EXPECT_NEAR(actual.g, g, kStep);
        EXPECT_NEAR(actual.b, b, kStep);
        EXPECT_EQ(actual.a, 1.0f);
    }
};

TEST_F(TextureHelpersTest, ARadiusZeroPassCopiesTheColoursAndSetsAlphaOne) {
    // The three alphas differ, so a pass that copied alpha along with the colours would fail.
    const std::vector<Color> pixels{{0.2f, 0.4f, 0.6f, 0.0f}, {1, 0, 0, 0.5f}, {0, 1, 1, 1}};
    auto source = Row(pixels);
    auto blurred = Texture2D::Create(3, 1);
    for (bool horizontal : {true, false}) {
        BlurHelper::OneDimensialBlur(*source, *blurred, 0, horizontal);
        for (int x = 0; x < 3; ++x) {
            const Color in = source->GetPixel(x, 0);
            ExpectRgb(blurred->GetPixel(x, 0), in.r, in.g, in.b);
        }
    }
    // One Apply for each pass, and the loop ran two.
    EXPECT_EQ(blurred->ApplyCount(), 2);
}

TEST_F(TextureHelpersTest, APassAveragesRunningSumsAndRepeatsTheEdges) {
    auto source = Row({{0, 0, 0, 1}, {0.6f, 0.6f, 0.6f, 1}, {0.3f, 0.3f, 0.3f, 1}});
    auto blurred = Texture2D::Create(3, 1);
    // Radius 1 averages three samples, with the edge pixel standing in for those outside: x = 0
    // gives (0 + 0 + 0.6) / 3 = 0.2, x = 1 gives 0.9 / 3 = 0.3 and x = 2 gives (0.6 + 0.3 + 0.3) /
    // 3 = 0.4.
    BlurHelper::OneDimensialBlur(*source, *blurred, 1, true);
    ExpectRgb(blurred->GetPixel(0, 0), 0.2f, 0.2f, 0.2f);
    ExpectRgb(blurred->GetPixel(1, 0), 0.3f, 0.3f, 0.3f);
    ExpectRgb(blurred->GetPixel(2, 0), 0.4f, 0.4f, 0.4f);

    // A radius beyond the texture: 6 of the first, 1 of the middle, 4 of the last at x = 0.
    BlurHelper::OneDimensialBlur(*source, *blurred, 5, true);
    ExpectRgb(blurred->GetPixel(0, 0), (0.6f + 4 * 0.3f) / 11, (0.6f + 4 * 0.3f) / 11, (0.6f + 4 * 0.3f) / 11);

    // A column pass over a one-pixel-high texture sees only the pixel itself.
    BlurHelper::OneDimensialBlur(*source, *blurred, 2, false);
    ExpectRgb(blurred->GetPixel(1, 0), 0.6f, 0.6f, 0.6f);
}

TEST_F(TextureHelpersTest, ABlurIntoItselfOrAnotherSizeIsRefused) {
    auto source = Row({{1, 1, 1, 1}, {0, 0, 0, 1}});
    EXPECT_THROW(BlurHelper::OneDimensialBlur(*source, *source, 1, true), std::invalid_argument);
    auto other = Texture2D::Create(3, 1);
    EXPECT_THROW(BlurHelper::OneDimensialBlur(*source, *other, 1, true), std::invalid_argument);
    // The sizes match here, which leaves the negative radius as the reason for the refusal.
    auto same = Texture2D::Create(2, 1);
    EXPECT_THROW(BlurHelper::OneDimensialBlur(*source, *same, -1, true), std::invalid_argument);
    // This step comes last because the source can no longer be blurred afterwards. EXPECT_THROW
    // with std::logic_error also accepts derived types, std::invalid_argument among them.
    source->Apply(false, true);
    EXPECT_THROW(BlurHelper::OneDimensialBlur(*source, *same, 1, true), std::logic_error);
}

TEST_F(TextureHelpersTest, NewTexturesKeepTheFormatAndTheSourceGoesOnlyWhenAsked) {
    // The source has a float format and mipmaps, so the checks can tell that the format carries
    // over while the mipmaps do not.
    auto source = Texture2D::Create(4, 4, engine::TextureFormat::RGBAFloat, true);
    auto once = BlurHelper::OneDimensialBlur(source, 1, true, false);
    EXPECT_EQ(once->Format(), engine::TextureFormat::RGBAFloat);
    EXPECT_EQ(once->MipmapCount(), 1);
    EXPECT_FALSE(source->IsDestroyed());

    source->SetPixel(0, 0, Color::White());
    auto blurred = BlurHelper::Blur(source, 1, 2, false);
    EXPECT_NE(blurred, source);
    EXPECT_EQ(source->GetPixel(0, 0), Color::White()); // the rounds ran on the new texture
    EXPECT_LT(blurred->GetPixel(0, 0).r, 1.0f);
    // Pixel (1, 1) shares neither row nor column with the white corner, so the corner reaches it
    // only through both a horizontal and a vertical pass.
    EXPECT_GT(blurred->GetPixel(1, 1).r, 0.0f);
    BlurHelper::Blur(source, 1, 1, true);
    EXPECT_TRUE(source->IsDestroyed());
}

TEST_F(TextureHelpersTest, ClampedPixelLookUps) {
    auto source = Row({{0.2f, 0, 0, 1}, {0.4f, 0, 0, 1}, {0.8f, 0, 0, 1}});
    // Coordinates outside the texture move to the nearest edge: x = -3 reads pixel 0, x = 3 reads
    // pixel 2, and y = 7 reads row 0, the one row there is.
    EXPECT_NEAR(BlurHelper::GetPixelWithXCheck(*source, -3, 0).r, 0.2f, kStep);
    EXPECT_NEAR(BlurHelper::GetPixelWithXCheck(*source, 1, 0).r, 0.4f, kStep);
    EXPECT_NEAR(BlurHelper::GetPixelWithXCheck(*source, 3, 0).r, 0.8f, kStep);
    EXPECT_NEAR(BlurHelper::GetPixelWithYCheck(*source, 2, 7).r, 0.8f, kStep);
}

TEST_F(TextureHelpersTest, CopiesOf2DAndRenderTextures) {
    auto source = Row({{0.2f, 0.4f, 0.6f, 1}, {1, 0, 0, 0.5f}});
    auto copy = TextureUtils::GetCopy(*source);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->GetPixels(), source->GetPixels());
    EXPECT_EQ(copy->ApplyCount(), 1);
    EXPECT_EQ(TextureUtils::Get2DCopy(*source)->GetPixels(), source->GetPixels());

    auto target = engine::RenderTexture::Create(4, 2);
    auto other = engine::RenderTexture::Create(1, 1);
    // Another target is made active first, so the check after the read can show that it was put
    // back.
    engine::RenderTexture::SetActive(other.get());
    auto read = TextureUtils::ToTexture2D(*target);
    EXPECT_EQ(read->Width(), 4);
    EXPECT_EQ(read->Height(), 2);
    EXPECT_EQ(read->MipmapCount(), 1);
    EXPECT_EQ(read->GetPixel(3, 1), Color::Black()); // a render texture starts opaque black
    EXPECT_EQ(engine::RenderTexture::Active(), other.get());

    // For a render texture this helper takes over the size but not the content: the result is
    // transparent, where ToTexture2D read opaque black.
    auto blank = TextureUtils::Get2DCopy(*target);
    EXPECT_EQ(blank->Width(), 4);
    EXPECT_EQ(blank->GetPixel(0, 0), Color::Clear());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis
