/*
 * Checks that the shop's offer displays fill their name, icon, description and contents from a
 * currency offer. The fixture builds one diamond offer together with the sprite lookup, the skin
 * and the German text that the displays draw on. Each test creates a display, passes the offer to
 * Initialize and reads the widgets back. Most then change the same offer and call Initialize
 * again, so a display has to overwrite or clear what the earlier call left behind.
 */
#include "meta/shop/ShopChestRewardsDefinitionDisplay.h"
#include "meta/shop/ShopCurrencyRewardsDefinitionDisplay.h"
#include "meta/shop/ShopCurrencyRewardsInstanceDisplay.h"
#include "meta/shop/ShopItemRewardsDefinitionDisplay.h"

#include "meta/offers/QNVirtualCurrencyOfferDefinition.h"

#include "meta/chests/Chest.h"
#include "meta/chests/ChestRewardDefinition.h"
#include "meta/chests/ChestVisualDefinition.h"

#include "tests/economy/currencies/CurrencyWorld.h"
#include "tests/economy/ui/RecordingDefinitionDisplay.h"

#include "economy/currencies/CurrencyVisualIds.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/CurrencySkin.h"
#include "economy/records/CurrencySpriteID.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"
#include "economy/ui/ARewardDefinitionDisplayController.h"

#include "persistence/globaldata/GlobalData.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/localisation/LabelLocalizer.h"
#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/Localisation.h"
#include "platform/localisation/LocalizedString.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Fixes the title, so a test that reads "Diamonds" from a name label knows that the text came
// through the currency's skin.
class TitledSkin : public CurrencySkin {
public:
    std::string CurrencyTitle() const override { return "Diamonds"; }
};

class ShopOfferDisplaysTest : public CurrencyWorld {
protected:
    ShopOfferDisplaysTest() {
        // This asset is a key, not a picture. The skin maps it to normalSprite two lines below, so
        // it must exist before that Set call, and a display finds the picture by going from the
        // registered ids to the skin.
        ids->normalSprite = engine::Asset::CreateInstance<CurrencySpriteID>();
        GlobalData::RegisterData(ids);
        skin->Sprites().Set(ids->normalSprite, normalSprite);
        // A raw pointer is handed over here, while the skin member holds shared ownership for the
        // whole test.
        diamond->SetCurrencySkin(skin.get());
        // This is a localisation key. With German current it resolves to "Dreißig Diamanten", so a
        // display that printed the key itself would fail the text checks.
        offer->DescriptionTerm = "Offer/Gems";
        auto language = engine::Asset::CreateInstance<platform::localisation::LanguageTerms>();
        language->SetLanguage("German", "de", false);
        language->SetTerm("Offer/Gems", "Dreißig Diamanten");
        platform::localisation::Localisation::AddLanguage(language);
        // The language is selected by name, so it has to be added first, with its term already
        // set.
        platform::localisation::Localisation::SetCurrentLanguage("German");
    }

    // Builds a display with the two widgets that the tests have in common. Description is left to
    // the tests because its type differs: the currency displays take a RichTextLabel and the chest
    // display a LabelLocalizer.
    template <class T>
    T* NewDisplay() {
        auto* display = engine::SceneObject::Create("Display")->AddComponent<T>();
        display->Name = Child<engine::RichTextLabel>("Name");
        display->Icon = Child<engine::Image>("Icon");
        // The icon starts with a sprite of its own, so a later null sprite means that the display
        // cleared it, and a later normalSprite means that it was replaced.
        display->Icon->SetSprite(engine::Asset::CreateInstance<engine::Sprite>());
        return display;
    }
    // Makes a separate scene object for one component and sets no parent. The display is tied to
    // it through the pointer that the caller stores.
    template <class T>
    static T* Child(const std::string& name) {
        return engine::SceneObject::Create(name)->AddComponent<T>();
    }
    RecordingDefinitionDisplay* NewController() {
        auto* controller = Child<RecordingDefinitionDisplay>("Contents");
        // Starting inactive makes the later ActiveSelf check meaningful: the display itself must
        // have switched the contents on.
        controller->GetSceneObject()->SetActive(false);
        return controller;
    }

    std::shared_ptr<CurrencyVisualIds> ids = engine::Asset::CreateInstance<CurrencyVisualIds>();
    std::shared_ptr<TitledSkin> skin = engine::Asset::CreateInstance<TitledSkin>();
    std::shared_ptr<engine::Sprite> normalSprite = engine::Asset::CreateInstance<engine::Sprite>();
    std::shared_ptr<engine::Sprite> offerSprite = engine::Asset::CreateInstance<engine::Sprite>();
    std::shared_ptr<CurrencyIntRewardDefinition> gems = std::make_shared<CurrencyIntRewardDefinition>(diamond, 30);
    // Members are initialised in the order they are declared, so gems has to stay above offer,
    // which takes it as a constructor argument.
    std::shared_ptr<QNVirtualCurrencyOfferDefinition> offer = std::make_shared<QNVirtualCurrencyOfferDefinition>(
        "gems", std::make_shared<CurrencyAmountInt>(gold, 100), gems);
};

TEST_F(ShopOfferDisplaysTest, ACurrencyOfferShowsItsCurrencyItsOwnSpriteOrTheNormalOneAndItsDescription) {
    auto* display = NewDisplay<ShopCurrencyRewardsDefinitionDisplay>();
    display->Description = Child<engine::RichTextLabel>("Description");
    RecordingDefinitionDisplay* contents = NewController();
    display->displayController = contents;

    display->Initialize(offer);
    EXPECT_EQ(display->Name->GetText(), "Diamonds");
    EXPECT_EQ(display->Icon->GetSprite(), normalSprite);
    EXPECT_EQ(display->Description->GetText(), "Dreißig Diamanten");
    // The comparison is by address and for exactly one entry: the controller must receive the
    // offer's own definition, once per Initialize.
    EXPECT_EQ(contents->shown, std::vector<const IRewardDefinition*>{gems.get()});
    EXPECT_TRUE(contents->GetSceneObject()->ActiveSelf());

    // With both pictures available, the offer's own sprite wins over the currency's normal one.
    offer->OfferSprite = offerSprite;
    display->Initialize(offer);
    EXPECT_EQ(display->Icon->GetSprite(), offerSprite);

    offer->SetRewardDefinition(nullptr);
    display->Initialize(offer);
    EXPECT_EQ(display->Name->GetText(), "Not Found");
    EXPECT_EQ(display->Description->GetText(), "Not Found");
    // OfferSprite is still set at this point, yet the icon must be empty: without a reward the
    // offer's own picture is not used either.
    EXPECT_EQ(display->Icon->GetSprite(), nullptr);
    EXPECT_FALSE(contents->GetSceneObject()->ActiveSelf());
}

TEST_F(ShopOfferDisplaysTest, ARolledCurrencyOfferShowsTheSameOrNotFoundWithoutAReward) {
    auto* display = NewDisplay<ShopCurrencyRewardsInstanceDisplay>();
    display->Description = Child<engine::RichTextLabel>("Description");
    // The rolled reward is passed beside the offer, with the same currency and amount as the
    // definition, so the same texts and sprite are expected.
    display->Initialize(offer, std::make_shared<CurrencyIntRewardInstance>(diamond, 30));
    EXPECT_EQ(display->Name->GetText(), "Diamonds");
    EXPECT_EQ(display->Icon->GetSprite(), normalSprite);
    EXPECT_EQ(display->Description->GetText(), "Dreißig Diamanten");
    offer->OfferSprite = offerSprite;
    display->Initialize(offer, std::make_shared<CurrencyIntRewardInstance>(diamond, 30));
    EXPECT_EQ(display->Icon->GetSprite(), offerSprite);

    // The offer still holds its gems definition and its sprite. A null instance alone is enough to
    // give "Not Found" and an empty icon.
    display->Initialize(offer, nullptr);
    EXPECT_EQ(display->Name->GetText(), "Not Found");
    EXPECT_EQ(display->Description->GetText(), "Not Found");
    EXPECT_EQ(display->Icon->GetSprite(), nullptr);
}

TEST_F(ShopOfferDisplaysTest, AChestOfferShowsTheChestItsOwnSpriteOrTheClosedOneAndTheDescriptionTerm) {
    auto visual = engine::Asset::CreateInstance<ChestVisualDefinition>();
    visual->spriteClosed = engine::Asset::CreateInstance<engine::Sprite>();
    visual->spriteOpened = engine::Asset::CreateInstance<engine::Sprite>();
    auto chest = engine::Asset::CreateInstance<Chest>();
    chest->_chestNameLocalized = platform::localisation::LocalizedString("Chests/Rare");
    chest->VisualDefinition = visual;
    auto reward = std::make_shared<ChestRewardDefinition>(chest, 1);
    offer->SetRewardDefinition(reward);
    offer->DescriptionTerm = "Chests/RareDescription";

    auto* display = NewDisplay<ShopChestRewardsDefinitionDisplay>();
    // This label keeps a term, so the test compares the key "Chests/RareDescription" and not a
    // translated text.
    display->Description = Child<platform::localisation::LabelLocalizer>("Description");
    display->DescriptionParameter = engine::SceneObject::Create("Parameter");
    RecordingDefinitionDisplay* contents = NewController();
    display->displayController = contents;

    display->Initialize(offer);
    // The fixture adds no German text for "Chests/Rare", so the expected name is taken from the
    // chest and not written out.
    EXPECT_EQ(display->Name->GetText(), chest->ChestNameLocalized().ToString());
    EXPECT_EQ(display->Icon->GetSprite(), visual->spriteClosed);
    EXPECT_EQ(display->Description->Term(), "Chests/RareDescription");
    EXPECT_FALSE(display->DescriptionParameter->ActiveSelf());
    EXPECT_EQ(contents->shown, std::vector<const IRewardDefinition*>{reward.get()});
    offer->OfferSprite = offerSprite;
    display->Initialize(offer);
    EXPECT_EQ(display->Icon->GetSprite(), offerSprite);

    // Covers two ways of having no chest: the offer has no reward definition at all, or it has a
    // chest reward whose chest is null. Both must end in the same "Not Found" state.
    for (const bool withDefinition : {false, true}) {
        SCOPED_TRACE(withDefinition ? "a chest reward without a chest" : "no reward definition");
        // Each pass first shows the valid chest again and asserts that there is a sprite.
        // Otherwise the second pass would start from an icon the first had already emptied and
        // would prove nothing.
        display->Initialize(offer);
        ASSERT_NE(display->Icon->GetSprite(), nullptr);
        offer->SetRewardDefinition(withDefinition ? std::make_shared<ChestRewardDefinition>(nullptr, 1) : nullptr);
        display->Initialize(offer);
        EXPECT_EQ(display->Name->GetText(), "Not Found");
        EXPECT_EQ(display->Description->Term(), "Not Found");
        EXPECT_EQ(display->Icon->GetSprite(), nullptr);
        // Puts the valid reward back, which the next pass needs for its opening Initialize.
        offer->SetRewardDefinition(reward);
    }
}

TEST_F(ShopOfferDisplaysTest, ARewardOfAnotherKindChangesNothingAndAnItemOfferIsNotImplemented) {
    auto* currencyDisplay = NewDisplay<ShopCurrencyRewardsDefinitionDisplay>();
    // The marker text tells two outcomes apart: a missing reward writes "Not Found", while a
    // reward of a kind the display does not handle must leave the label as it was.
    currencyDisplay->Name->SetText("before");
    auto chest = engine::Asset::CreateInstance<Chest>();
    offer->SetRewardDefinition(std::make_shared<ChestRewardDefinition>(chest, 1));
    currencyDisplay->Initialize(offer);
    EXPECT_EQ(currencyDisplay->Name->GetText(), "before");

    auto* chestDisplay = NewDisplay<ShopChestRewardsDefinitionDisplay>();
    chestDisplay->Name->SetText("before");
    // The same check the other way round: a chest display receives a currency reward.
    offer->SetRewardDefinition(gems);
    chestDisplay->Initialize(offer);
    EXPECT_EQ(chestDisplay->Name->GetText(), "before");

    auto* itemDisplay = engine::SceneObject::Create("Item")->AddComponent<ShopItemRewardsDefinitionDisplay>();
    // The item display gets no widgets because its Initialize is expected to throw for this offer.
    EXPECT_THROW(itemDisplay->Initialize(offer), std::logic_error);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
