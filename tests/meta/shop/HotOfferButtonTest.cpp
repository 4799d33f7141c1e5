// The daily deal's confirm-exchange button: the deals' title and the deal's description naming the
// currency the deal is priced in; after a purchase the daily deals announce themselves again, so the
// bought deal's tile redraws.
#include "meta/offers/QNConfirmExchangeHotOfferButton.h"

#include "tests/meta/shop/ShopDealsWorld.h"
#include "tests/runs/ui/RecordingRewardClaimer.h"

#include "meta/offers/CurrencyDealDefinition.h"
#include "meta/offers/CurrencyDealsPack.h"
#include "meta/shop/DailyDealsManager.h"

#include "persistence/localisation/UniversalParamProvider.h"
#include "platform/localisation/LabelLocalizer.h"
#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/Localisation.h"
#include "platform/localisation/LocalizedString.h"

#include "economy/offers/VirtualCurrencyOfferInstance.h"

#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

// Adds to the deals world a claimer that records and a German language with the title and the two
// currency words. No text is set for the deal description, so the tests compare its term rather
// than its translation.
class HotOfferButtonTest : public ShopDealsWorld {
protected:
    HotOfferButtonTest() {
        RegisterService<IGlobalRewardClaimer>(&claimer);
        auto language = engine::Asset::CreateInstance<platform::localisation::LanguageTerms>();
        language->SetLanguage("German", "de", false);
        language->SetTerm("Shop/DailyDeal", "Tagesangebot");
        language->SetTerm("Currency/Gold", "Gold");
        // The translation differs from the term's own name, so a button showing "Edelsteine" must
        // have gone through the language.
        language->SetTerm("Currency/Diamond", "Edelsteine");
        platform::localisation::Localisation::AddLanguage(language);
        platform::localisation::Localisation::SetCurrentLanguage("German");
    }
    // The world is torn down first, so its components are gone before the claimer leaves the
    // service registry and is destroyed.
    ~HotOfferButtonTest() override {
        engine::World::Reset();
        UnregisterService<IGlobalRewardClaimer>();
    }
    static SceneObject* UiObject(const std::string& name, SceneObject* parent) {
        SceneObject* object = SceneObject::CreateWith<engine::RectTransform>(name);
        if (parent != nullptr) object->GetTransform()->SetParent(parent->GetTransform(), false);
        return object;
    }
    // Builds the smallest button the tests need. Name and description sit inside Block, which is
    // also InstParent, so hiding the instance hides both; the video button lies outside it and is
    // switched separately.
    QNConfirmExchangeHotOfferButton* NewButton() {
        SceneObject* object = UiObject("Deal", nullptr);
        object->AddComponent<engine::Button>();
        auto* button = object->AddComponent<QNConfirmExchangeHotOfferButton>();
        SceneObject* block = UiObject("Block", object);
        button->InstParent = block;
        button->InstName = UiObject("Name", block)->AddComponent<engine::RichTextLabel>();
        // The label, its localizer and the parameter provider share one object, so switching that
        // object off hides the whole description while the name stays.
        SceneObject* description = UiObject("Description", block);
        description->AddComponent<engine::RichTextLabel>();
        button->InstDescription = description->AddComponent<platform::localisation::LabelLocalizer>();
        button->currencySpecifier = description->AddComponent<UniversalParamProvider>();
        button->VideoBtn = UiObject("Video", object);
        button->HotOffersTerm.Term = "Shop/DailyDeal";
        button->CoinsLocalize = platform::localisation::LocalizedString("Currency/Gold");
        button->GemsLocalize = platform::localisation::LocalizedString("Currency/Diamond");
        return button;
    }
    // The world's currency deals, described, with the first priced in gems only.
    void DescribeDeals() {
        // Changes the shared definitions in place, so offers already handed out are affected too;
        // one test relies on this by calling it after the deals have started. The static cast is
        // unchecked and requires that the generator holds nothing but CurrencyDealsPack.
        for (const auto& pack : currencyGenerator->packs)
            for (const auto& deal : std::static_pointer_cast<CurrencyDealsPack>(pack)->offerDefinitions)
                deal->description.Term = "Shop/DealDescription";
    }
    // Gives null when the id is unknown or belongs to an offer that is not a currency deal, so
    // callers check the result before using it.
    std::shared_ptr<CurrencyDealDefinition> Deal(const std::string& id) const {
        return std::dynamic_pointer_cast<CurrencyDealDefinition>(Service<DailyDealsManager>()->GetOfferByID(id));
    }

    RecordingClaimer claimer;
};

TEST_F(HotOfferButtonTest, AnInstanceShowsTheTitleAndTheDealsDescriptionNamingItsPriceCurrency) {
    DescribeDeals();
    DailyDealsManager* daily = StartDaily();
    const std::shared_ptr<VirtualCurrencyOfferInstance> offer = daily->CurrentCurrencyOffers[0];
    const std::shared_ptr<CurrencyDealDefinition> deal = Deal(offer->OfferID());
    ASSERT_NE(deal, nullptr);
    const struct {
        const char* what;
        int coinPrice;
        const char* word;
    } cases[] = {{"a coin price", 100, "Gold"}, {"gems only", 0, "Edelsteine"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The price is changed on the definition after the offer was made, and the next SetOffer
        // must pick it up: 100 coins select "Gold", 0 coins select "Edelsteine". A new button for
        // each case keeps the first word from leaking into the second.
        deal->coinPrice = c.coinPrice;
        QNConfirmExchangeHotOfferButton* button = NewButton();
        button->SetOffer(offer, true);
        EXPECT_TRUE(button->InstParent->ActiveSelf());
        EXPECT_FALSE(button->VideoBtn->ActiveSelf());
        EXPECT_EQ(button->InstName->GetText(), "Tagesangebot");
        EXPECT_EQ(button->InstDescription->Term(), "Shop/DealDescription");
        EXPECT_TRUE(button->InstDescription->GetSceneObject()->ActiveSelf());
        const std::optional<std::string> param = button->currencySpecifier->GetParameterValue("PARAM1");
        // Stops the test before the optional is dereferenced empty.
        ASSERT_TRUE(param.has_value());
        EXPECT_EQ(*param, c.word);
        button->HideRewardInstanceGraphic();
        EXPECT_FALSE(button->InstParent->ActiveSelf()) << "hiding the instance hides its block";
    }
}

TEST_F(HotOfferButtonTest, ADealWithoutDescriptionHidesTheDescriptionUntilADescribedOneAndNoInstanceShowsNotFound) {
    DailyDealsManager* daily = StartDaily();
    QNConfirmExchangeHotOfferButton* button = NewButton();
    // The deals have not been described yet, so this offer has no description term and the
    // description object must be switched off.
    button->SetOffer(daily->CurrentCurrencyOffers[0], true);
    EXPECT_FALSE(button->InstDescription->GetSceneObject()->ActiveSelf());

    // The same button on a described deal shows its description again.
    DescribeDeals();
    // Reusing the button shows that hiding is undone: a button that could switch the object off
    // but not on again would fail here.
    button->SetOffer(daily->CurrentCurrencyOffers[1], true);
    EXPECT_TRUE(button->InstDescription->GetSceneObject()->ActiveSelf());

    // Without an instance the name shows the fixed text, and the description carries the same
    // words as its term.
    button->ShowRewardInstanceGraphic(nullptr);
    EXPECT_EQ(button->InstName->GetText(), "Not Found");
    EXPECT_EQ(button->InstDescription->Term(), "Not Found");
}

TEST_F(HotOfferButtonTest, APurchaseAnnouncesTheDailyDealsAtTheEndOfTheFrame) {
    DailyDealsManager* daily = StartDaily();
    QNConfirmExchangeHotOfferButton* button = NewButton();
    // A free offer needs no currency, so the fixture can do without filling a wallet.
    const std::shared_ptr<VirtualCurrencyOfferInstance> offer = daily->CurrentFreeOffers[0];
    button->SetOffer(offer, true);
    // Starting the deals and setting the offer may already have announced something, so the test
    // compares with this count instead of zero.
    const int before = refreshed.count;
    EXPECT_TRUE(button->HandleExchange(nullptr, offer));
    EXPECT_EQ(claimer.claimed.size(), 1U);
    EXPECT_EQ(refreshed.count, before) << "not before the frame ends";
    // The claim is immediate but the announcement waits for the end of the frame; this step ends
    // it, and exactly one more refresh must have arrived.
    driver.Step();
    EXPECT_EQ(refreshed.count, before + 1);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
