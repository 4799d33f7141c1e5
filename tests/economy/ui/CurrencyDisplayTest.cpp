/*
 * Checks what currency displays write to their labels, graphics and images for a given definition,
 * amount or pocket. The fixture gives gold a skin; titles, descriptions, colours and sprites come
 * from that skin, while the number comes from the amount, through a formatter if one is set.
 * Setters refresh the elements at once, so several tests never show the view; when just a settings
 * field changes, the tests call UpdateText themselves.
 */
#include "economy/ui/CurrencyDisplay.h"
#include "economy/ui/CurrencyDefinitionDisplay.h"
#include "economy/ui/SimpleLetterSuffixedCurrencyFormatter.h"

#include "economy/records/CurrencyAmountDouble.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/CurrencySkin.h"

#include "persistence/storage/DirtyFlag.h"

#include "tests/economy/ui/CurrencyUiTest.h"

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class TitledSkin : public CurrencySkin {
public:
    std::string CurrencyTitle() const override { return "Gold coins"; }
    std::string CurrencyDescription() const override { return "Shiny"; }
};

class CurrencyDisplayTest : public CurrencyUiTest {
protected:
    // Hands over a plain pointer; the skin member owns the object and keeps it alive while a test
    // runs. Members are initialized before this body, so the skin exists here.
    CurrencyDisplayTest() { gold->SetCurrencySkin(skin.get()); }

    CurrencyDisplay* NewDisplay() {
        auto* display = NewView<CurrencyDisplay>();
        display->_ValueText.SetField(value);
        display->_TitleText.SetField(title);
        display->_DescriptionText.SetField(description);
        return display;
    }

    std::shared_ptr<TitledSkin> skin = engine::Asset::CreateInstance<TitledSkin>();
    engine::RichTextLabel* value = NewLabel();
    engine::RichTextLabel* title = NewLabel();
    engine::RichTextLabel* description = NewLabel();
};

TEST_F(CurrencyDisplayTest, WithoutACurrencyTitleAndDescriptionSayUnknownAndThePresetsStay) {
    auto* display = NewView<CurrencyDefinitionDisplay>();
    display->_TitleText.SetField(title);
    display->_DescriptionText.SetField(description);
    auto* graphic = NewLabel();
    graphic->SetColor(engine::Color(0, 1, 0, 1));
    auto colorId = engine::Asset::CreateInstance<CurrencyColorID>();
    skin->Colors().Set(colorId, engine::Color(1, 0, 0, 1));
    // Element, look id and enabled flag. The flag is on, yet the graphic stays green until a
    // currency brings a skin to ask.
    display->_UpdatedGraphicColors = {{graphic, colorId, true}};
    Show();
    EXPECT_EQ(title->GetText(), "N/A");
    EXPECT_EQ(description->GetText(), "N/A");
    EXPECT_EQ(graphic->GetColor(), engine::Color(0, 1, 0, 1));

    display->SetCurrencyDefinition(gold);
    EXPECT_EQ(title->GetText(), "Gold coins");
    EXPECT_EQ(description->GetText(), "Shiny");
    EXPECT_EQ(graphic->GetColor(), engine::Color(1, 0, 0, 1));
}

TEST_F(CurrencyDisplayTest, EachEnabledPresetTakesTheSkinsLookForItsIdAndAMissingIdLeavesItsElement) {
    const engine::Color before(0, 1, 0, 1), red(1, 0, 0, 1);
    auto known = engine::Asset::CreateInstance<CurrencyColorID>();
    auto unknown = engine::Asset::CreateInstance<CurrencyColorID>();
    auto spriteId = engine::Asset::CreateInstance<CurrencySpriteID>();
    auto sprite = engine::Asset::CreateInstance<engine::Sprite>();
    skin->Colors().Set(known, red);
    skin->Sprites().Set(spriteId, sprite);
    engine::Graphic* recoloured = NewLabel();
    engine::Graphic* disabled = NewLabel();
    engine::Graphic* missing = NewLabel();
    for (engine::Graphic* graphic : {recoloured, disabled, missing}) graphic->SetColor(before);
    auto* image = NewView<engine::Image>("Icon");
    CurrencyDisplay* display = NewDisplay();
    // Three cases in one list: a known id turns green to red, the same id with its flag off is
    // passed over, and an id without a colour in the skin leaves green instead of falling back to
    // some default.
    display->_UpdatedGraphicColors = {{recoloured, known, true}, {disabled, known, false}, {missing, unknown, true}};
    display->_UpdatedImageSprites = {{image, spriteId, true}};

    display->SetCurrencyDefinition(gold);
    EXPECT_EQ(recoloured->GetColor(), red);
    EXPECT_EQ(disabled->GetColor(), before);
    EXPECT_EQ(missing->GetColor(), before);
    EXPECT_EQ(image->GetSprite(), sprite);
}

TEST_F(CurrencyDisplayTest, TheTextIsPrefixNumberSuffixWithTheFormattersNumberWhenThereIsOne) {
    CurrencyDisplay* display = NewDisplay();
    display->_Prefix = "P";
    display->_Suffix = "S";
    display->SetAmount<int>(gold, 5);
    EXPECT_EQ(value->GetText(), "P5S");
    display->SetAmount<int>(gold, 12345);
    EXPECT_EQ(value->GetText(), "P12,345S");
    display->_UseThousandsSeparator = false;
    display->UpdateText();
    EXPECT_EQ(value->GetText(), "P12345S");

    // The formatter supplies just the number, 12345 / 1000 = 12 with a K, and the display still
    // puts its own prefix and suffix around it.
    display->_CurrencyFormatter = engine::Asset::CreateInstance<SimpleLetterSuffixedCurrencyFormatter>();
    display->UpdateText();
    EXPECT_EQ(value->GetText(), "P12KS");
}

TEST_F(CurrencyDisplayTest, APocketShowsItsDisplayedValueNotItsRealOne) {
    CurrencyDisplay* display = NewDisplay();
    GoldPocket()->Set(40);
    GoldPocket()->SyncDisplayValue(false);
    // Lifts the real value to 40 + 60 = 100 while the displayed one stays at the synced 40, so the
    // text reveals which of the two was read.
    auto entry = wallet.AddCurrencySilent<int>(gold, 60, DirtyFlag::NoChange);
    ASSERT_EQ(GoldPocket()->Value(), 100);
    display->SetAmount(GoldPocket());
    EXPECT_EQ(value->GetText(), "40");
    EXPECT_EQ(display->CurrencyDefinition(), gold);
}

TEST_F(CurrencyDisplayTest, MissingAmountsPocketsAndCurrenciesAndAnotherValueTypeLeaveTheDisplayAsItWas) {
    CurrencyDisplay* display = NewDisplay();
    display->SetAmount<int>(gold, 7);
    // Kept to compare pointers later: the refused calls must leave the very same amount object in
    // place, not an equal one built anew.
    const std::shared_ptr<ICurrencyAmount> shown = display->CurrentAmount();
    display->SetAmount(std::shared_ptr<ICurrencyAmount>());
    display->SetAmount(static_cast<const ACurrencyPocket*>(nullptr));
    display->SetCurrencyDefinition(nullptr);
    EXPECT_FALSE(display->TrySetAmount<double>(2.5));
    // The form without a currency relies on the one already set; gold counts in ints, so 3.5 is
    // dropped silently, where TrySetAmount returns false.
    display->SetAmount<double>(3.5);
    EXPECT_EQ(display->CurrentAmount(), shown);
    EXPECT_EQ(value->GetText(), "7");

    EXPECT_TRUE(display->TrySetAmount<int>(9));
    EXPECT_EQ(display->CurrentAmount()->CurrencyDefinition(), gold);
    EXPECT_EQ(value->GetText(), "9");
}

TEST_F(CurrencyDisplayTest, ADoubleCurrencyStartsFromItsEmptyAmountAndTakesDoubleValues) {
    CurrencyDisplay* display = NewDisplay();
    // No amount is given, so the display starts from the currency's empty amount and shows 0. From
    // then on essence takes doubles: the int 3 is refused, although it would convert.
    display->SetCurrencyDefinition(essence);
    EXPECT_EQ(value->GetText(), "0");
    EXPECT_FALSE(display->TrySetAmount<int>(3));
    EXPECT_TRUE(display->TrySetAmount<double>(1234.5));
    EXPECT_EQ(value->GetText(), "1,234.5");
}

TEST_F(CurrencyDisplayTest, ADisplayWithoutItsLabelsStillKeepsItsAmount) {
    auto* display = NewView<CurrencyDisplay>();
    Show();
    display->SetAmount<int>(gold, 5);
    display->SetCurrencyDefinition(essence);
    EXPECT_EQ(display->CurrencyDefinition(), essence);
    display->_ValueText.SetField(value);
    // A label that is set but toggled off is not written, so the 2 must not appear in it.
    display->_ValueText.SetIsToggled(false);
    display->SetAmount<double>(2.0);
    EXPECT_EQ(value->GetText(), "");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
