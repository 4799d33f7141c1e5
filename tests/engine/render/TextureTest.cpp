/*
 * Checks how textures store and guard their pixels, how the pool lends temporary render textures,
 * and how both kinds of texture load from data. Most pixel tests write a colour, read it back and
 * compare it with the value the format can hold. Refused calls are followed by a look at what must
 * not have changed: texels, pool counts or the asset cache. The active render texture and the pool
 * are static state, so the order of calls within a test matters.
 */
#include "engine/assets/AssetFormatError.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/assets/AssetTest.h"
#include "tests/engine/render/ExpectRefused.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using ::testing::HasSubstr;

// Compares channel by channel, so a failure names the channel that is off, and the test goes on
// after it. The tolerance is that of EXPECT_FLOAT_EQ, a few rounding steps, far finer than one
// 8-bit step.
void ExpectColor(Color actual, Color expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

class TextureTest : public AssetTest {};

TEST_F(TextureTest, PixelsKeepEightBitsAndComeBottomRowFirst) {
    auto texture = Texture2D::Create(4, 2, TextureFormat::RGBA32, false);
    texture->SetPixel(3, 1, {1.0f, 0.5f, 0.0f, 1.0f});
    // 0.5 x 255 = 127.5 is stored as 128, so the value read back is slightly above the one
    // written.
    ExpectColor(texture->GetPixel(3, 1), {1.0f, 128.0f / 255.0f, 0.0f, 1.0f});
    texture->SetPixel(1, 0, Color::Green());

    const std::vector<Color> pixels = texture->GetPixels();
    // The index is y x width + x: (1, 0) lands at 1, and (3, 1) at 1 x 4 + 3 = 7. A pixel that was
    // never written reads as clear.
    ASSERT_EQ(pixels.size(), 8u);
    ExpectColor(pixels[1], Color::Green());                      // bottom row first
    ExpectColor(pixels[7], {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}); // top right last
    ExpectColor(pixels[0], Color::Clear());
    texture->Apply();
    texture->Apply();
    // Calls are counted even when no pixel was written between them.
    EXPECT_EQ(texture->ApplyCount(), 2);
}

TEST_F(TextureTest, EachFormatKeepsItsPrecision) {
    struct Case {
        TextureFormat format;
        Color expected; // of (0.2, 0.6, 0.8, 0.5); halves go to the even step
    };
    // Each stored channel is rounded to its number of steps. In RGB565, 0.2 x 31 = 6.2 gives 6,
    // 0.6 x 63 = 37.8 gives 38 and 0.8 x 31 = 24.8 gives 25. A channel the format lacks reads as a
    // fixed value: alpha as 1, the colours of Alpha8 as 1, green and blue of RFloat as 0.
    const Case cases[] = {
        {TextureFormat::RGBA32, {51 / 255.0f, 153 / 255.0f, 204 / 255.0f, 128 / 255.0f}},
        {TextureFormat::RGB24, {51 / 255.0f, 153 / 255.0f, 204 / 255.0f, 1.0f}},
        {TextureFormat::RGBA4444, {3 / 15.0f, 9 / 15.0f, 12 / 15.0f, 8 / 15.0f}},
        {TextureFormat::RGB565, {6 / 31.0f, 38 / 63.0f, 25 / 31.0f, 1.0f}},
        {TextureFormat::Alpha8, {1.0f, 1.0f, 1.0f, 128 / 255.0f}},
        {TextureFormat::RFloat, {0.2f, 0.0f, 0.0f, 1.0f}},
        {TextureFormat::RGBAFloat, {0.2f, 0.6f, 0.8f, 0.5f}},
        {TextureFormat::RGBAHalf, {0.199951171875f, 0.60009765625f, 0.7998046875f, 0.5f}},
    };
    for (const Case& c : cases) {
        // ExpectColor fails at the same lines for every format, so the trace tells which one it
        // was.
        SCOPED_TRACE(static_cast<int>(c.format));
        auto texture = Texture2D::Create(1, 1, c.format);
        texture->SetPixel(0, 0, {0.2f, 0.6f, 0.8f, 0.5f});
        ExpectColor(texture->GetPixel(0, 0), c.expected);
    }
}

TEST_F(TextureTest, AnUnreadableTextureThrowsAndStaysUnchanged) {
    auto texture = Texture2D::Create(2, 2);
    texture->SetName("Atlas");
    texture->SetPixel(0, 0, Color::Red());
    // The second argument gives up read access; from here on every pixel call is refused.
    texture->Apply(false, true);
    EXPECT_FALSE(texture->IsReadable());
    // Written as a try block because the message is checked too: it must name the texture.
    try {
        texture->SetPixel(0, 0, Color::Blue());
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("'Atlas'"));
    }
    EXPECT_THROW(texture->GetPixels(), std::logic_error);
    // Four colours fit the 2 x 2 texture. A wrong count could throw std::invalid_argument, which
    // is a std::logic_error too, and the check would pass for the wrong reason.
    EXPECT_THROW(texture->SetPixels(std::vector<Color>(4)), std::logic_error);
    EXPECT_THROW(texture->ReadPixels({0, 0, 2, 2}, 0, 0), std::logic_error);
    // Its texels are still those written while it was readable.
    ExpectColor(detail::TexelAccess::Of(*texture).Get(0, 0), Color::Red());
}

TEST_F(TextureTest, AccessOutsideTheTextureIsOutOfRange) {
    auto texture = Texture2D::Create(4, 2);
    texture->SetPixel(0, 0, Color::Red());
    EXPECT_THROW(texture->GetPixel(4, 0), std::out_of_range);
    EXPECT_THROW(texture->SetPixel(-1, 0, Color::Blue()), std::out_of_range);
    // Here the start is inside but the end is not: x 3 + 2 = 5 passes the width of 4. In the next
    // call y 1 + 2 = 3 passes the height of 2, while its eight colours do match 4 x 2.
    EXPECT_THROW(texture->GetPixels(3, 0, 2, 1), std::out_of_range);
    EXPECT_THROW(texture->SetPixels(0, 1, 4, 2, std::vector<Color>(8)), std::out_of_range);
    EXPECT_THROW(texture->SetPixels(std::vector<Color>(3)), std::invalid_argument);
    // None of the refused writes touched the pixel set at the start.
    ExpectColor(texture->GetPixel(0, 0), Color::Red());
    EXPECT_THROW(Texture2D::Create(0, 4), std::invalid_argument);
    EXPECT_THROW(Texture2D::Create(20000, 4), std::invalid_argument);
    EXPECT_THROW(Texture2D::Create(4, 4, static_cast<TextureFormat>(99)), std::invalid_argument);
}

TEST_F(TextureTest, AMipChainHasALevelPerHalving) {
    EXPECT_EQ(Texture2D::Create(256, 64)->MipmapCount(), 9);
    // The larger side decides and halves round down: 5, 2, 1 makes three levels, and 256 down to 1
    // makes nine.
    EXPECT_EQ(Texture2D::Create(5, 3)->MipmapCount(), 3);
    EXPECT_EQ(Texture2D::Create(256, 64, TextureFormat::RGBA32, false)->MipmapCount(), 1);
}

TEST_F(TextureTest, ReadPixelsCopiesABlockOfTheActiveRenderTexture) {
    auto target = RenderTexture::Create(4, 4, 0, RenderTextureFormat::ARGBFloat);
    auto source = Texture2D::Create(4, 4, TextureFormat::RGBAFloat);
    for (int y = 0; y < 4; ++y) {
        // Each colour holds its own position, red as x / 4 and green as y / 4, so a texel read
        // later tells where it came from.
        for (int x = 0; x < 4; ++x) source->SetPixel(x, y, {x / 4.0f, y / 4.0f, 0.0f, 1.0f});
    }
    // Blit is the way into a render texture; here the copy of texels is what is under test.
    detail::TexelAccess::Of(*target).CopyScaled(detail::TexelAccess::Of(*source));
    RenderTexture::SetActive(target.get());
    auto read = Texture2D::Create(2, 2, TextureFormat::RGBAFloat);
    read->ReadPixels({2, 1, 2, 2}, 0, 0);
    // The block starts at (2, 1), so its first texel is (2/4, 1/4). Its texel (1, 1) is the
    // source's (3, 2), which is (3/4, 2/4).
    ExpectColor(read->GetPixel(0, 0), {0.5f, 0.25f, 0.0f, 1.0f});
    ExpectColor(read->GetPixel(1, 1), {0.75f, 0.5f, 0.0f, 1.0f});
    // The block must fit at both ends: here the source runs to 3 + 2 = 5 of 4, in the next call
    // the destination to 1 + 2 = 3 of 2.
    EXPECT_THROW(read->ReadPixels({3, 3, 2, 2}, 0, 0), std::out_of_range);
    EXPECT_THROW(read->ReadPixels({0, 0, 2, 2}, 1, 0), std::out_of_range);
    // The screen holds no picture headless.
    RenderTexture::SetActive(nullptr);
    read->ReadPixels({0, 0, 2, 2}, 0, 0);
    // Black replaces the colour left by the earlier read, so the call did write.
    ExpectColor(read->GetPixel(1, 1), Color::Black());
}

TEST_F(TextureTest, TheTemporaryPoolLendsByDescriptor) {
    auto first = RenderTexture::GetTemporary(64, 32, 24);
    EXPECT_EQ(RenderTexture::TemporaryInUseCount(), 1u);
    RenderTexture::ReleaseTemporary(first);
    EXPECT_EQ(RenderTexture::TemporaryInUseCount(), 0u);

    // The same width, height and depth bring back the texture just released, which counts as in
    // use again. The requests below each differ in one of width, depth or format, so each gets a
    // new one.
    EXPECT_EQ(RenderTexture::GetTemporary(64, 32, 24), first);
    auto other = RenderTexture::GetTemporary(32, 32, 24);
    EXPECT_NE(other, first);
    EXPECT_NE(RenderTexture::GetTemporary(64, 32, 0), first);
    EXPECT_NE(RenderTexture::GetTemporary(64, 32, 24, RenderTextureFormat::ARGBHalf), first);
    EXPECT_EQ(RenderTexture::TemporaryInUseCount(), 4u);
    EXPECT_EQ(RenderTexture::TemporaryCount(), 4u);

    LogCapture capture;
    RenderTexture::ReleaseTemporary(other);
    RenderTexture::ReleaseTemporary(other);
    RenderTexture::ReleaseTemporary(RenderTexture::Create(8, 8));
    // The first release of `other` is silent. The second and the one of a texture made by Create
    // log one entry each and leave the count alone: 4 - 1 = 3.
    EXPECT_EQ(capture.Entries().size(), 2u);
    EXPECT_TRUE(capture.Contains("released twice"));
    EXPECT_TRUE(capture.Contains("not lent by the temporary pool"));
    EXPECT_EQ(RenderTexture::TemporaryInUseCount(), 3u);

    // One destroyed by its borrower is not lent again.
    RenderTexture::ReleaseTemporary(first);
    Object::DestroyImmediate(first.get());
    // The descriptor still matches, so only the destruction keeps the pool from lending it.
    EXPECT_NE(RenderTexture::GetTemporary(64, 32, 24), first);
    EXPECT_THROW(RenderTexture::GetTemporary(64, 32, 8), std::invalid_argument);
}

TEST_F(TextureTest, TexturesLoadFromData) {
    auto texture = Resources::Load<Texture2D>("render/Checker");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->Format(), TextureFormat::RGB24);
    EXPECT_EQ(texture->WrapMode(), TextureWrapMode::Clamp);
    EXPECT_EQ(texture->FilterMode(), FilterMode::Point);
    EXPECT_EQ(texture->MipmapCount(), 1);
    ExpectColor(texture->GetPixel(1, 0), Color::White());
    ExpectColor(texture->GetPixel(0, 1), {1.0f, 1.0f, 1.0f, 1.0f});
    ExpectColor(texture->GetPixel(1, 1), Color::Black());

    // The copy has the texels and the format of the loaded texture.
    auto copy = Asset::Instantiate(*texture);
    ExpectColor(copy->GetPixel(1, 0), Color::White());
    EXPECT_EQ(copy->Format(), TextureFormat::RGB24);

    auto target = Resources::Load<RenderTexture>("render/Target");
    ASSERT_TRUE(target);
    EXPECT_EQ(target->Width(), 270);
    EXPECT_EQ(target->Depth(), 24);
    EXPECT_EQ(target->Format(), RenderTextureFormat::ARGBHalf);
}

TEST_F(TextureTest, BadTextureDataIsRefusedNamingTheField) {
    struct Case {
        const char* path;
        const char* field;
        const char* problem;
    };
    const Case cases[] = {
        {"render/BadTextureSize", "height", "outside 1..16384"},
        {"render/BadTexturePixels", "pixels", "3 pixels given for a texture of 4"},
        {"render/BadTextureFormat", "format", "not a texture format"},
        {"render/BadRenderTextureDepth", "depthBufferBits", "not 0, 16, 24 or 32"},
    };
    for (const Case& c : cases) {
        ExpectRefused(c.path, c.field, c.problem);
        // A refused file leaves nothing in the cache, so no later load can be handed a half-built
        // asset.
        EXPECT_EQ(Resources::CachedCount(), 0u);
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
