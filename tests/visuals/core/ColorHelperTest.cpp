/*
 * Pins how hex text turns into colours and back: reading divides each byte by 255, malformed text
 * throws, and writing drops alpha. Comparisons go through one helper with float tolerance, since a
 * value such as 0x33 / 255 has no exact binary form.
 */
#include "visuals/core/ColorHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Lumetra::ColorHelper;

void ExpectColor(engine::Color actual, float r, float g, float b, float a) {
    EXPECT_FLOAT_EQ(actual.r, r);
    EXPECT_FLOAT_EQ(actual.g, g);
    EXPECT_FLOAT_EQ(actual.b, b);
    EXPECT_FLOAT_EQ(actual.a, a);
}

TEST(LumetraColorHelperTest, HexTextReadsAsBytesOver255WithOptionalAlpha) {
    ExpectColor(ColorHelper::HexToColor("#FF000080"), 1, 0, 0, 128.0f / 255.0f);
    ExpectColor(ColorHelper::HexToColor("0x00ff00"), 0, 1, 0, 1);
    ExpectColor(ColorHelper::HexToColor("336699"), 0.2f, 0.4f, 0.6f, 1);
    // Seven characters left: no alpha pair.
    ExpectColor(ColorHelper::HexToColor("3366990"), 0.2f, 0.4f, 0.6f, 1);
    ExpectColor(ColorHelper::COLOR_DISABLED2, 200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f);
    ExpectColor(ColorHelper::COLOR_SG, 1, 252.0f / 255.0f, 0, 1);
}

TEST(LumetraColorHelperTest, TextThatIsNotAHexColourIsAFormatError) {
    // A space inside a pair is refused, and so is a bad alpha pair after six good digits: no
    // partial colour comes back.
    for (const char* text : {"GG0000", "#12", "", "12 456", "#FF0000Z0"}) {
        EXPECT_THROW(ColorHelper::HexToColor(text), std::invalid_argument) << text;
    }
}

TEST(LumetraColorHelperTest, ColoursWriteAsSixUpperCaseDigitsWithoutAlpha) {
    // The byte 10 must come out padded as 0A.
    EXPECT_EQ(ColorHelper::ColorToHex(engine::Color32(255, 10, 171, 7)), "FF0AAB");
    ExpectColor(ColorHelper::Copy(engine::Color(0.1f, 0.2f, 0.3f, 1), 0.5f), 0.1f, 0.2f, 0.3f, 0.5f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
