/*
 * Drives one special offer cell through several kinds of loot and reads back its texts, colours,
 * picture and scale. The tests call SetContent on the cell the base fixture built and then look at
 * its parts directly. Several tests show a second resource in the same cell, because what one
 * resource switched off or wrote has to be undone by the next.
 */
#include "meta/offers/display/SpecialOfferItemDisplay.h"
#include "tests/runs/loot/LootCellFixture.h"

#include "runs/loot/LootResourceBossChoose.h"
#include "runs/loot/LootResourceChest.h"
#include "runs/loot/LootResourceCurrency.h"
#include "runs/loot/LootResourceEquipment.h"
#include "runs/loot/LootResourceRandomEquipment.h"
#include "tests/runs/loot/FakeLootItems.h"

#include "economy/currencies/BackendCurrencyDefinitionInt.h"
#include "economy/records/CurrencySkin.h"

#include "base/signals/Signal.h"
#include "engine/assets/Asset.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using display::SpecialOfferItemDisplay;

// Supplies a fixed title, so the test can tell the skin's text from a name of the currency itself.
class ReviveSkin : public CurrencySkin {
public:
    std::string CurrencyTitle() const override { return "Free revive"; }
};

class SpecialOfferItemDisplayTest : public LootCellFixture<SpecialOfferItemDisplay> {
protected:
    SpecialOfferItemDisplayTest() {
        // Yellow differs from the magenta expected for the name, so a mix-up of the two rarity
        // colours shows.
        epic->lightTextColor = engine::Color::Yellow();
        revive->SetUniqueID("prePurchasedRevive");
        // The skin is handed over as a raw pointer; the reviveSkin member holds an owning
        // reference through the test.
        revive->SetCurrencySkin(reviveSkin.get());
    }
    std::shared_ptr<LootResourceRandomEquipment> RandomItem() const {
        return std::make_shared<LootResourceRandomEquipment>(LootResourceRandomEquipment::ItemConfig(epic, type, 2));
    }
    engine::Image* Image() const { return cell->ItemImage.Get(); }
    const engine::Text* ImageText() const { return cell->ImageText.Get(); }

    std::shared_ptr<FakeItemType> type = std::make_shared<FakeItemType>();
    std::shared_ptr<BackendCurrencyDefinitionInt> revive =
        engine::Asset::CreateInstance<BackendCurrencyDefinitionInt>();
    std::shared_ptr<ReviveSkin> reviveSkin = engine::Asset::CreateInstance<ReviveSkin>();
};

TEST_F(SpecialOfferItemDisplayTest, TheAmountReadsXThenTheCountInTheItemsTextColourFromOneOn) {
    const struct {
        std::shared_ptr<LootResource> resource;
        std::string text;
    } cases[] = {
        {Equipment(1, false), "x1"},   {Equipment(3, true), "x3"}, {Currency(gold, 250, false), "x250"},
        {Equipment(0, true), "Blade"}, {Equipment(0, false), ""},
    };
    for (const auto& c : cases) {
        // Black is put back before every case, so a colour left by the case before cannot pass for
        // this one's.
        cell->_amountText.Get()->SetColor(engine::Color::Black());
        cell->SetContent(c.resource);
        EXPECT_EQ(AmountText(), c.text) << c.resource->JsonTypeName() << " " << c.resource->GetAmount();
        // For an amount of 0 the text is the item name or empty, and its colour is left open.
        if (c.resource->GetAmount() >= 1) {
            EXPECT_EQ(cell->_amountText.Get()->GetColor(), c.resource->TextColor());
        }
        EXPECT_EQ(cell->Content(), c.resource);
    }
}

TEST_F(SpecialOfferItemDisplayTest, TheNameTakesTheRarityColourAndTheRarityItsLightTextColour) {
    cell->SetContent(Equipment(1, false));
    EXPECT_EQ(cell->_itemNameDisplay.Get()->GetText(), "Blade");
    EXPECT_EQ(cell->_itemNameDisplay.Get()->GetColor(), engine::Color::Magenta());
    EXPECT_EQ(cell->_itemRarityDisplay.Get()->GetText(), "Epic");
    EXPECT_EQ(cell->_itemRarityDisplay.Get()->GetColor(), engine::Color::Yellow());
    EXPECT_EQ(Image()->GetSprite(), blade->icon);
    EXPECT_TRUE(Image()->Enabled());
    EXPECT_EQ(ImageText()->GetText(), "");
    EXPECT_EQ(Image()->GetTransform()->LocalScale(), engine::Vector3(1.0f, 1.0f, 1.0f));

    // The equipment shown before left "Epic" and scale 1, so the chest has to clear the one and
    // change the other.
    cell->SetContent(std::make_shared<LootResourceChest>(std::make_shared<FakeChest>("Chests/Gold")));
    EXPECT_EQ(cell->_itemRarityDisplay.Get()->GetText(), "") << "a chest has no rarity";
    EXPECT_EQ(Image()->GetTransform()->LocalScale(), engine::Vector3(1.5f, 1.5f, 1.5f)) << "a chest is drawn larger";
}

TEST_F(SpecialOfferItemDisplayTest, ARandomItemIsWrittenOutInItsRarityColourOverATintedBackground) {
    // Kept in a variable because the expected text is the item's own LootName.
    const std::shared_ptr<LootResourceRandomEquipment> item = RandomItem();
    cell->SetContent(item);
    EXPECT_FALSE(Image()->Enabled());
    EXPECT_EQ(ImageText()->GetText(), item->LootName());
    EXPECT_EQ(ImageText()->GetColor(), engine::Color::Magenta());
    EXPECT_EQ(cell->BackgroundImage.Get()->GetColor(), engine::Color::Magenta());

    // The next resource in the same cell brings its picture back and empties the text.
    cell->SetContent(Currency(gold, 5, false));
    EXPECT_TRUE(Image()->Enabled());
    EXPECT_EQ(ImageText()->GetText(), "");
}

TEST_F(SpecialOfferItemDisplayTest, TheFreeReviveIsNamedByItsTitleInsteadOfPictured) {
    // Gold comes first so that the picture is known to be on; its going off is then the revive's
    // doing.
    cell->SetContent(Currency(gold, 5, false));
    ASSERT_TRUE(Image()->Enabled());
    cell->SetContent(Currency(revive, 1, false));
    EXPECT_FALSE(Image()->Enabled());
    EXPECT_EQ(ImageText()->GetText(), "Free revive");
    EXPECT_EQ(cell->BackgroundImage.Get()->GetColor(), engine::Color::Black()) << "only a random item tints it";
}

TEST_F(SpecialOfferItemDisplayTest, ABossToChooseShrinksTheCellAndAClickReachesTheItemOnce) {
    int clicks = 0;
    auto boss = std::make_shared<LootResourceBossChoose>(nullptr, nullptr, nullptr);
    boss->OnResourceClickedSignal.AddListener(base::signals::Signal<>::Callback::FromLambda([&clicks] { ++clicks; }));
    cell->SetContent(boss);
    // Setting the same boss twice must neither add a second click listener, which would count 2,
    // nor shrink twice, which would give 0.75 * 0.75 = 0.5625.
    cell->SetContent(boss);
    EXPECT_EQ(cellObject->GetTransform()->LocalScale(), engine::Vector3(0.75f, 0.75f, 0.75f));
    // Goes through the cell's own button, so the click has to travel from the button over the cell
    // to the boss's signal.
    cell->_selectButton.Get()->OnClick().Invoke();
    EXPECT_EQ(clicks, 1);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
