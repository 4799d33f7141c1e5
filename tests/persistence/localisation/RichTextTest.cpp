/*
 * Checks how rich text is assembled, first in the tag builder alone and then in currency amounts
 * formatted through a display preset. The builder appends tags in call order to its own text or to
 * a string supplied from outside. For amounts, the preset holds ids for colours and sprites, and
 * the currency's skin maps those ids to actual values, so both have to be set up before an amount
 * can show them. The fixture builds that chain, and Show() formats one number through it.
 */
#include "persistence/localisation/CurrencyAmountLocalizeParam.h"
#include "persistence/localisation/RichTextBuilder.h"
#include "persistence/localisation/UTCurrencyAmountParamSOPreset.h"

#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/CurrencySkin.h"
#include "tests/economy/records/TestCurrencyDefinition.h"

#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

TEST(RichTextBuilderTest, EachOperationAppendsItsTag) {
    struct Case {
        const char* name;
        std::function<void(RichTextBuilder&)> write;
        std::string expected;
    };
    // Channels are rounded to the nearest byte: 0.5 * 255 = 127.5 becomes 80 in hex, and alpha
    // 0.25 * 255 = 63.75 becomes 40.
    const engine::Color orange{1.0f, 0.5f, 0.0f, 0.25f};
    // Each row runs on a fresh builder. Channels outside 0 to 1 are clamped, so 2.0 gives FF and
    // -1.0 gives 00. The sprite tags start with a space, which separates the icon from the text
    // before it.
    const std::vector<Case> cases{
        {"bold", [](RichTextBuilder& b) { b.BeginBold().AddText("x").EndBold(); }, "<b>x</b>"},
        {"hex colour", [](RichTextBuilder& b) { b.BeginColor("12ab").EndColor(); }, "<color=#12ab></color>"},
        {"rgb", [&](RichTextBuilder& b) { b.BeginColorRGB(orange); }, "<color=#FF8000>"},
        {"rgba", [&](RichTextBuilder& b) { b.BeginColorRGBA(orange); }, "<color=#FF800040>"},
        {"clamped", [](RichTextBuilder& b) { b.BeginColorRGB(engine::Color(2.0f, -1.0f, 0.2f, 1.0f)); },
         "<color=#FF0033>"},
        {"sprite", [](RichTextBuilder& b) { b.AddRichTextSprite("coin"); }, " <sprite name=\"coin\">"},
        {"hex sprite", [](RichTextBuilder& b) { b.AddRichTextHexColoredSprite("coin", "ABC"); },
         " <sprite name=\"coin\" color=#ABC>"},
        {"rgb sprite", [&](RichTextBuilder& b) { b.AddRichTextColoredRGBSprite("coin", orange); },
         " <sprite name=\"coin\" color=#FF8000>"},
        {"rgba sprite", [&](RichTextBuilder& b) { b.AddRichTextColoredRGBASprite("coin", orange); },
         " <sprite name=\"coin\" color=#FF800040>"},
    };
    for (const Case& c : cases) {
        RichTextBuilder builder;
        c.write(builder);
        // Exporting with true also empties the builder, which the second export confirms.
        EXPECT_EQ(builder.Export(true), c.expected) << c.name;
        EXPECT_EQ(builder.Export(false), "") << c.name;
    }
}

TEST(RichTextBuilderTest, ExportKeepsTheTextUnlessClearedAndAnOutsideTextIsWrittenInPlace) {
    std::string outside = "old";
    RichTextBuilder builder(outside);
    // Reset discards "old", which would otherwise stay in front of the new text.
    builder.Reset().AddText("a");
    EXPECT_EQ(builder.Export(false), "a");
    builder.AddText("b");
    // The outside string is the builder's storage, so the text is there before any export.
    EXPECT_EQ(outside, "ab");
    EXPECT_EQ(builder.Export(true), "ab");
    // Clearing on export empties the caller's string as well, so only the returned value still
    // holds the text.
    EXPECT_EQ(outside, "");
}

class CurrencyAmountText : public engine::test::EngineTest {
protected:
    CurrencyAmountText() {
        gold = engine::Asset::CreateInstance<test::TestCurrencyDefinition>();
        gold->SetUniqueID("Gold");
        skin = engine::Asset::CreateInstance<CurrencySkin>();
        textColor = engine::Asset::CreateInstance<CurrencyColorID>();
        iconColor = engine::Asset::CreateInstance<CurrencyColorID>();
        spriteName = engine::Asset::CreateInstance<CurrencySpriteNameID>();
        // The skin is a lookup table keyed by id asset; an id works only with a skin that has an
        // entry for it.
        skin->Colors().Set(textColor, engine::Color(1, 0.5f, 0, 1));
        skin->Colors().Set(iconColor, engine::Color(0, 0, 1, 1));
        skin->SpriteNames().Set(spriteName, "N");
        // The skin is passed as a raw pointer; the fixture's own shared pointer keeps the object
        // alive during the test.
        gold->SetCurrencySkin(skin.get());
        preset = engine::Asset::CreateInstance<UTCurrencyAmountParamSOPreset>();
    }
    std::string Show(int value) { return preset->GetParamValue(CurrencyAmountInt(gold, value)); }

    std::shared_ptr<test::TestCurrencyDefinition> gold;
    std::shared_ptr<CurrencySkin> skin;
    std::shared_ptr<CurrencyColorID> textColor, iconColor;
    std::shared_ptr<CurrencySpriteNameID> spriteName;
    std::shared_ptr<UTCurrencyAmountParamSOPreset> preset;
};

TEST_F(CurrencyAmountText, TheSignIsShownBeforeNonZeroNumbersOnly) {
    preset->SetShowNumberSign(true);
    // Zero gets no sign even with the option on.
    EXPECT_EQ(Show(0), "0");
    EXPECT_EQ(Show(25), "+25");
    EXPECT_EQ(Show(-3), "-3");
    // The smallest int, written as a subtraction because 2147483648 does not fit in an int. Its
    // positive counterpart does not fit either, so the digits cannot be obtained by negating the
    // value.
    EXPECT_EQ(Show(-2147483647 - 1), "-2147483648");
    preset->SetShowNumberSign(false);
    EXPECT_EQ(Show(25), "25");
}

TEST_F(CurrencyAmountText, BoldColourAndIconComposeInOrder) {
    preset->SetBoldText(true);
    preset->SetShowNumberSign(true);
    EXPECT_EQ(Show(25), "<b>+25</b>");

    preset->SetBoldText(false);
    preset->SetShowNumberSign(false);
    preset->SetSpriteNameID(spriteName);
    // The minus belongs to the number and stays with the sign option off. Without an icon colour
    // id the sprite tag has no colour attribute.
    EXPECT_EQ(Show(-3), "-3 <sprite name=\"N\">");

    preset->SetBoldText(true);
    preset->SetTextColorID(textColor);
    preset->SetIconColorID(iconColor);
    // Bold encloses the colour, the colour encloses the number, and the icon follows outside both.
    EXPECT_EQ(Show(7), "<b><color=#FF8000>7</color></b> <sprite name=\"N\" color=#0000FF>");
    // The ids stay assigned; these switches alone remove the colours.
    preset->SetChangeTextColor(false);
    preset->SetChangeIconColor(false);
    EXPECT_EQ(Show(7), "<b>7</b> <sprite name=\"N\">");
}

TEST_F(CurrencyAmountText, UnknownIdsTakeTheSkinsDefaultsAndNoCurrencyGivesTheBareNumber) {
    // These ids are new and have no entry in the skin, so its fallback colour and sprite name
    // appear.
    preset->SetTextColorID(engine::Asset::CreateInstance<CurrencyColorID>());
    preset->SetSpriteNameID(engine::Asset::CreateInstance<CurrencySpriteNameID>());
    EXPECT_EQ(Show(4), "<color=#FF00FF>4</color> <sprite name=\"missing\">");
    preset->SetBoldText(true);
    // Without a currency there is no skin to ask, and the whole formatting is skipped: neither the
    // bold nor the sprite set above appears.
    EXPECT_EQ(preset->GetParamValue(CurrencyAmountInt(std::shared_ptr<ABaseCurrencyDefinition>(), -9)), "-9");
}

TEST_F(CurrencyAmountText, AnAmountParameterIsRichTextOnceItHoldsAFormattedAmount) {
    // A default-constructed parameter holds no formatted amount and therefore counts as plain
    // text.
    CurrencyAmountLocalizeParam blank;
    EXPECT_FALSE(blank.IsRichText());
    preset->SetBoldText(true);
    CurrencyAmountLocalizeParam param("PRICE", CurrencyAmountInt(gold, 5), *preset);
    EXPECT_TRUE(param.IsRichText());
    EXPECT_EQ(param.ParamName(), "PRICE");
    EXPECT_EQ(param.GetParamValue(), "<b>5</b>");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
