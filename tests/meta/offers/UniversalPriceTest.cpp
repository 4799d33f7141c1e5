/*
 * Checks a currency price and an advert price, and the translated description of an offer. The
 * prices are read through their type string and pricing type, then sent as a list of base pointers
 * through JSON and back, where the "$type" entry tells which class to rebuild. The gold currency
 * comes from the base fixture and must be found again when the text is read.
 */
#include "meta/offers/AdPrice.h"
#include "meta/offers/CurrencyPrice.h"
#include "meta/offers/QNVirtualCurrencyOfferDefinition.h"

#include "tests/economy/currencies/CurrencyWorld.h"

#include "economy/records/CurrencyAmountInt.h"

#include "services/records/IUniversalPrice.h"
#include "services/records/UniversalPriceType.h"

#include "persistence/storage/JsonFileStorageUtils.h"

#include "engine/assets/Asset.h"

#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/Localisation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Prices = std::vector<std::shared_ptr<IUniversalPrice>>;

class UniversalPriceTest : public CurrencyWorld {
protected:
    // GetTypeString of a price in gold hands back this name.
    UniversalPriceTest() { gold->SetName("Coins"); }
};

TEST_F(UniversalPriceTest, ACurrencyPriceIsNamedAfterItsCurrencyAssetAndAnAdvertIsAlwaysAdvertisement) {
    const CurrencyPrice price(std::make_shared<CurrencyAmountInt>(gold, 40));
    EXPECT_EQ(price.GetTypeString(), "Coins");
    EXPECT_EQ(price.PricingType(), UniversalPriceType::Currency);
    EXPECT_EQ(price.Price()->Value(), 40);
    // Without an amount there is no currency to ask, so the type string is empty.
    EXPECT_EQ(CurrencyPrice().GetTypeString(), "");

    AdPrice ad;
    // The title is set to something else first, to show that the setter does not change what Title
    // returns.
    ad.SetTitle("Watch");
    EXPECT_EQ(ad.Title(), "Advertisement");
    EXPECT_EQ(ad.GetTypeString(), "Advertisement");
    EXPECT_EQ(ad.PricingType(), UniversalPriceType::Ad);
    // The numbers are pinned too, so reordering the enumerators fails here.
    EXPECT_EQ(static_cast<int>(UniversalPriceType::Ad), 0);
    EXPECT_EQ(static_cast<int>(UniversalPriceType::Currency), 1);
}

TEST_F(UniversalPriceTest, BothPricesRoundTripThroughJsonUnderTheirShortTypeNames) {
    const Prices prices{std::make_shared<CurrencyPrice>(std::make_shared<CurrencyAmountInt>(gold, 40)),
                        std::make_shared<AdPrice>()};
    const std::string text = JsonFileStorageUtils::Serialize(prices);
    EXPECT_NE(text.find(R"("$type":"CrcPrice")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("$type":"AdPrice")"), std::string::npos) << text;
    const Prices back = JsonFileStorageUtils::Deserialize<Prices>(text);
    ASSERT_EQ(back.size(), 2u);
    const auto* currency = dynamic_cast<const CurrencyPrice*>(back[0].get());
    ASSERT_NE(currency, nullptr) << text;
    ASSERT_NE(currency->Price(), nullptr);
    // Compares pointers: reading must find the same gold asset, not build an equal one.
    EXPECT_EQ(currency->Price()->CurrencyDefinition(), gold);
    EXPECT_EQ(currency->Price()->Value(), 40);
    EXPECT_NE(dynamic_cast<const AdPrice*>(back[1].get()), nullptr) << text;
}

TEST_F(UniversalPriceTest, AnOfferDescriptionIsItsTermTranslated) {
    auto language = engine::Asset::CreateInstance<platform::localisation::LanguageTerms>();
    language->SetLanguage("German", "de", false);
    language->SetTerm("Offer/Gems", "Ein Sack Edelsteine");
    platform::localisation::Localisation::AddLanguage(language);
    // The description is looked up in the current language, so the switch has to succeed before
    // the offer is asked.
    ASSERT_TRUE(platform::localisation::Localisation::SetCurrentLanguage("German"));
    QNVirtualCurrencyOfferDefinition offer;
    offer.DescriptionTerm = "Offer/Gems";
    EXPECT_EQ(offer.GetTranslatedDescription(), "Ein Sack Edelsteine");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
