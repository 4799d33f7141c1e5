/*
 * Checks the shop's currency deals and the generators that hold them: weights, availability,
 * prices, lookup by id, loading from designer data and replacement by remote config. Two small
 * builders make deals and packs in memory, and a generator finds a deal by going through its
 * packs. A deal has no current price until a price setter runs, and an instance made from it keeps
 * the price of that moment. The remote tests share one config table and one generator, and there
 * the end of the fetch decides when new packs appear.
 */
#include "meta/offers/CurrencyDailyDealsOfferGenerator.h"
#include "meta/offers/CurrencyDealDefinition.h"
#include "meta/offers/CurrencyDealsOfferGenerator.h"
#include "meta/offers/CurrencyDealsPack.h"
#include "meta/offers/OfferManager.h"
#include "meta/offers/QNBasicOfferGenerator.h"
#include "meta/offers/QNVirtualCurrencyOfferDefinition.h"

#include "tests/economy/currencies/CurrencyWorld.h"
#include "tests/persistence/conditions/FixedCondition.h"

#include "combat/units/BaseValueModifier.h"

#include "economy/offers/IOfferManager.h"
#include "economy/offers/VirtualCurrencyOfferInstance.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"

#include "persistence/conditions/ICondition.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// The base fixture supplies the gold and diamond definitions, so tests can compare a price's
// currency by pointer.
class ShopDealsTest : public CurrencyWorld {
protected:
    // Builds a deal that can be instanced at once, since it has a reward of 7 diamonds. The
    // default prices of 0 count as no price, so a test that passes only an id gets a deal that
    // cannot be bought with either currency.
    std::shared_ptr<CurrencyDealDefinition> Deal(const std::string& id, int coins = 0, int gems = 0) {
        auto deal = std::make_shared<CurrencyDealDefinition>(id);
        deal->coinPrice = coins;
        deal->gemPrice = gems;
        deal->SetRewardDefinition(std::make_shared<CurrencyIntRewardDefinition>(diamond, 7));
        return deal;
    }
    static std::shared_ptr<CurrencyDealsPack> Pack(const std::string& id,
                                                   std::vector<std::shared_ptr<CurrencyDealDefinition>> deals) {
        auto pack = std::make_shared<CurrencyDealsPack>(id);
        // The list was taken by value, so it can be moved; the pack still shares the deals with
        // the caller, which lets a test compare them by pointer later.
        pack->offerDefinitions = std::move(deals);
        return pack;
    }
};

// Modifiers fold over the base weight of 1 from first to last, so order matters: (1 + 5) * 2 = 12,
// but 1 * 2 + 5 = 7. An empty list leaves the base weight as it is.
TEST_F(ShopDealsTest, WeightModifiersApplyInListOrderOnDealsAndPacks) {
    const struct {
        const char* what;
        std::vector<std::shared_ptr<AFloatValueModifier>> modifiers;
        float expected;
    } cases[] = {
        {"add then multiply",
         {std::make_shared<FloatAddModifier>(5.0f), std::make_shared<FloatMultiplyModifier>(2.0f)},
         12.0f},
        {"multiply then add",
         {std::make_shared<FloatMultiplyModifier>(2.0f), std::make_shared<FloatAddModifier>(5.0f)},
         7.0f},
        {"none", {}, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto deal = Deal("A");
        // Deal and pack share the same modifier objects, so equal results also show that computing
        // one weight does not change the modifiers for the next.
        deal->weightModifiers = c.modifiers;
        auto pack = Pack("P", {});
        pack->weightModifiers = c.modifiers;
        EXPECT_FLOAT_EQ(deal->CalculateWeight(), c.expected);
        EXPECT_FLOAT_EQ(pack->CalculateWeight(), c.expected);
    }
}

TEST_F(ShopDealsTest, AvailabilityIsTheConditionAndTrueWithoutOne) {
    auto deal = Deal("A");
    auto pack = Pack("P", {deal});
    EXPECT_TRUE(deal->CheckAvailability());
    EXPECT_TRUE(pack->CheckAvailability());
    // One condition object serves both the deal and the pack, so a single change of its value
    // reaches both.
    auto condition = std::make_shared<FixedCondition>(false);
    deal->availabilityCondition = condition;
    pack->availabilityCondition = condition;
    EXPECT_FALSE(deal->CheckAvailability());
    EXPECT_FALSE(pack->CheckAvailability());
    // The condition is flipped after it was already asked once. The deal must follow, which shows
    // that availability is read anew and not remembered from the first check.
    condition->value = true;
    EXPECT_TRUE(deal->CheckAvailability());
}

// The limit is 1: prices of 0 and below count as absent, and 1 gem is already a price. The two
// currencies are judged apart, so 5 coins and 0 gems give a coin price only.
TEST_F(ShopDealsTest, APriceBelowOneIsNoPriceAndANeverPricedDealHasNone) {
    const struct {
        int coins, gems;
        bool hasCoin, hasGem;
    } cases[] = {{0, 0, false, false}, {-3, -1, false, false}, {5, 0, true, false}, {0, 1, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + "/" + std::to_string(c.gems));
        auto deal = Deal("A", c.coins, c.gems);
        EXPECT_EQ(deal->HasCoinPrice(), c.hasCoin);
        EXPECT_EQ(deal->HasGemPrice(), c.hasGem);
        // Having a coin or gem price does not select it. GetPrice stays null, even for the deal
        // with 5 coins, because no price setter was called.
        EXPECT_EQ(deal->GetPrice(), nullptr);
    }
}

// Follows one deal through coin price, gem price and free. The instance made under the coin price
// must still cost 120 gold afterwards, so a switch may not write into the amount object that the
// instance holds.
TEST_F(ShopDealsTest, APriceSwitchMakesANewAmountSoEarlierInstancesKeepTheirs) {
    auto deal = Deal("A", 120, 15);
    deal->SetCoinPrice();
    ASSERT_NE(deal->GetPrice(), nullptr);
    EXPECT_EQ(deal->GetPrice()->CurrencyDefinition(), gold);
    const auto coinInstance = std::dynamic_pointer_cast<VirtualCurrencyOfferInstance>(deal->CreateOfferInstance(false));
    ASSERT_NE(coinInstance, nullptr);
    EXPECT_EQ(coinInstance->OfferID(), "A");
    ASSERT_NE(coinInstance->RewardInstance(), nullptr);

    // From here the deal costs 15 diamonds, while the first instance is read again to see that it
    // did not follow.
    deal->SetGemPrice();
    EXPECT_EQ(deal->GetPrice()->CurrencyDefinition(), diamond);
    EXPECT_EQ(std::dynamic_pointer_cast<CurrencyAmountInt>(deal->GetPrice())->Value(), 15);
    EXPECT_EQ(coinInstance->GetPrice()->CurrencyDefinition(), gold);
    EXPECT_EQ(coinInstance->GetPrice()->Value(), 120);

    std::shared_ptr<IOfferInstance> gemInstance;
    ASSERT_TRUE(deal->TryCreateOfferInstance(gemInstance));
    EXPECT_EQ(std::dynamic_pointer_cast<VirtualCurrencyOfferInstance>(gemInstance)->GetPrice()->Value(), 15);

    deal->SetFree();
    EXPECT_TRUE(deal->GetPrice()->IsFree());
    // Without a reward no instance can be made. The out parameter still holds the gem instance
    // from the earlier call, so the null check below shows that a failed try clears it.
    deal->SetRewardDefinition(nullptr);
    EXPECT_FALSE(deal->TryCreateOfferInstance(gemInstance));
    EXPECT_EQ(gemInstance, nullptr);
}

// A default-made deal or pack has a readable placeholder id and a weight of 1, so it takes part in
// weighting without further setup.
TEST_F(ShopDealsTest, DefaultsNameTheDealAndThePack) {
    EXPECT_EQ(CurrencyDealDefinition().OfferID(), "Unnamed Offer");
    EXPECT_FLOAT_EQ(CurrencyDealDefinition().BaseWeight(), 1.0f);
    EXPECT_EQ(CurrencyDealsPack().OfferPackID(), "Unnamed currency offer pack");
    EXPECT_FLOAT_EQ(CurrencyDealsPack().baseWeight, 1.0f);
}

// Two packs hold different deals with the same id, so the pointer comparison tells which one was
// found. A missing id gives null, both before there are packs and after.
TEST_F(ShopDealsTest, ADealIsFoundByIdInTheEarlierPackAndNeverAsAnOfferForAMissingCurrency) {
    auto generator = engine::Asset::CreateInstance<CurrencyDailyDealsOfferGenerator>();
    EXPECT_EQ(generator->GetDealsOffer("A"), nullptr);
    auto first = Deal("A", 10);
    auto second = Deal("A", 20);
    // The wanted deal is second in its pack, behind B, so the search has to go past a first entry
    // that does not match. P1 stands before P2, and therefore the deal for 10 coins wins over the
    // one for 20.
    generator->packs = {Pack("P1", {Deal("B"), first}), Pack("P2", {second})};
    EXPECT_EQ(generator->GetDealsOffer("A"), first);
    EXPECT_EQ(generator->GetOffer("A"), first);
    EXPECT_EQ(generator->GetDealsOffer("C"), nullptr);
    // Deals are reachable by id but are not listed as virtual currency offers. A player short of
    // diamonds is therefore not offered deal A here, although it grants exactly the 7 diamonds
    // asked for.
    EXPECT_TRUE(generator->VirtualCurrencyOffers().empty());
    EXPECT_EQ(generator->GetVirtualCurrencyOffer("A"), nullptr);
    EXPECT_EQ(generator->GetClosestOfferForCurrency(std::make_shared<CurrencyAmountInt>(diamond, 7)), nullptr);
    // Each call makes a new list: changing it leaves the generator's packs alone.
    auto packs = generator->Packs();
    packs.clear();
    EXPECT_EQ(generator->Packs().size(), 2u);
}

// The expected values live in the DailyCoinDeals asset of the test fixtures, so a change to that
// asset needs the same change here.
TEST_F(ShopDealsTest, AGeneratorLoadsItsPacksDealsWeightsPricesAndBindingFromDesignerData) {
    // The root must be set before the load, because the asset is asked for by name alone.
    engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/meta");
    const auto generator = engine::Resources::Load<CurrencyDailyDealsOfferGenerator>("DailyCoinDeals");
    ASSERT_NE(generator, nullptr);
    ASSERT_EQ(generator->CurrencyPacks().size(), 1u);
    const CurrencyDealsPack& pack = *generator->CurrencyPacks().front();
    EXPECT_EQ(pack.OfferPackID(), "Starter");
    EXPECT_FLOAT_EQ(pack.CalculateWeight(), 6.0f);
    const auto deal = std::dynamic_pointer_cast<CurrencyDealDefinition>(generator->GetDealsOffer("coins_small"));
    ASSERT_NE(deal, nullptr);
    EXPECT_EQ(deal->Description().Term, "Deals/CoinsSmall");
    EXPECT_FLOAT_EQ(deal->CalculateWeight(), 5.0f);
    EXPECT_EQ(deal->coinPrice, 250);
    EXPECT_EQ(deal->gemPrice, 20);
    // The binding is loaded with the asset too: the id names the remote value and the key tree
    // holds the single step "coins".
    EXPECT_EQ(generator->packsRemoteUpdater.RemoteId, "daily_deal_packs");
    EXPECT_EQ(generator->packsRemoteUpdater.RemoteKeyTree, std::vector<std::string>{"coins"});
}

// Both generators know the id "gems", and the deals generator comes first in the list. The service
// must still answer with the basic generator's offer, since a deal is not a virtual currency
// offer.
TEST_F(ShopDealsTest, TheOfferServiceLooksAnOfferUpByIdPastTheDealsGenerator) {
    auto deals = engine::Asset::CreateInstance<CurrencyDealsOfferGenerator>();
    deals->packs = {Pack("P", {Deal("gems")})};
    auto basic = engine::Asset::CreateInstance<QNBasicOfferGenerator>();
    auto offer =
        std::make_shared<QNVirtualCurrencyOfferDefinition>("gems", std::make_shared<CurrencyAmountInt>(gold, 50),
                                                           std::make_shared<CurrencyIntRewardDefinition>(diamond, 5));
    basic->virtualCurrencyOffers = {offer};
    // The game component is created before the offer manager, and the manager is then expected to
    // be found as the IOfferManager service without an explicit registration in the test.
    engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
    auto* service = engine::SceneObject::Create("Offers")->AddComponent<OfferManager>();
    service->OfferGenerators = {deals, basic};
    ASSERT_EQ(Service<IOfferManager>(), service);
    EXPECT_EQ(service->GetVirtualCurrencyOffer("gems"), offer);
    EXPECT_EQ(service->GetVirtualCurrencyOffer("none"), nullptr);
    EXPECT_EQ(service->GetOfferGenerator<CurrencyDealsOfferGenerator>(), deals);
}

// The returned list is a copy, but its entries are the same offer objects. Clearing the copy must
// leave the generator with its one offer.
TEST_F(ShopDealsTest, TheBasicGeneratorListsItsOffersInANewListEachCall) {
    auto basic = engine::Asset::CreateInstance<QNBasicOfferGenerator>();
    basic->virtualCurrencyOffers = {std::make_shared<QNVirtualCurrencyOfferDefinition>()};
    auto offers = basic->VirtualCurrencyOffers();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0], basic->virtualCurrencyOffers[0]);
    offers.clear();
    EXPECT_EQ(basic->VirtualCurrencyOffers().size(), 1u);
}

class RemotePacksTest : public ShopDealsTest {
protected:
    // The members below are initialised before this body runs, so the table, the generator and the
    // designed pack already exist here. The name set on the generator is the one the warning must
    // contain.
    RemotePacksTest() {
        GlobalData::RegisterData(table);
        generator->SetName("DailyCoins");
        generator->packsRemoteUpdater.RemoteId = "deal_packs";
        generator->packs = {designed};
    }

    std::shared_ptr<RemoteConfigGlobalData> table = engine::Asset::CreateInstance<RemoteConfigGlobalData>();
    std::shared_ptr<CurrencyDealsOfferGenerator> generator =
        engine::Asset::CreateInstance<CurrencyDealsOfferGenerator>();
    // The pack the designer provided. Tests compare against this pointer to tell whether the
    // generator kept it or took remote packs.
    std::shared_ptr<CurrencyDealsPack> designed = Pack("Designed", {Deal("D", 5)});
};

// The remote pack has base weight 3 and an add modifier of 2, so a weight of 5 shows that the
// polymorphic modifier was read along with the plain fields.
TEST_F(RemotePacksTest, ARemoteListOfPacksReplacesTheDesignedOnesOnceTheFetchEnds) {
    table->DefaultValues = {
        {"deal_packs",
         R"([{"offerPackID":"R","baseWeight":3,"weightModifiers":[{"$type":"Quarnis.FloatAddModifier","value":2}],)"
         R"("offerDefinitions":[{"ID":"gold_deal","coinPrice":90,"gemPrice":9,)"
         R"("_rewardDefinition":{"$type":"crcIRewDef","UID":"Gold","V":500}}]}])"}};
    generator->UpdateOffers();
    // UpdateOffers alone changes nothing while the fetch is open. The designed pack stays in use
    // until the fetch ends.
    ASSERT_EQ(generator->packs.front(), designed);
    RemoteConfigFetcher::FinishWithoutFetch();
    ASSERT_EQ(generator->packs.size(), 1u);
    const auto& pack = generator->packs.front();
    EXPECT_EQ(pack->OfferPackID(), "R");
    EXPECT_FLOAT_EQ(pack->CalculateWeight(), 5.0f);
    const auto deal = std::dynamic_pointer_cast<CurrencyDealDefinition>(generator->GetDealsOffer("gold_deal"));
    ASSERT_NE(deal, nullptr);
    EXPECT_EQ(deal->coinPrice, 90);
    EXPECT_EQ(deal->gemPrice, 9);
    // The reward is read by its short type name, so a non-null definition shows that the name was
    // resolved.
    EXPECT_NE(deal->RewardDefinition(), nullptr);
}

// A bad remote value must not empty the shop. In each case the very same designed pack stays in
// place and the log says which generator was affected.
TEST_F(RemotePacksTest, AnEmptyFailedOrForeignListKeepsTheDesignedPacksWithAWarningNamingTheGenerator) {
    const struct {
        const char* what;
        std::string value;
    } cases[] = {
        {"empty list", "[]"},
        {"no value", ""},
        {"not json", "[{"},
        {"unknown type", R"([{"offerPackID":"R","availabilityCondition":{"$type":"NoSuchCondition"}}])"},
    };
    // Here the fetch is finished before UpdateOffers is called, the reverse of the test above, so
    // the result can be checked right after the call.
    RemoteConfigFetcher::FinishWithoutFetch();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        table->DefaultValues.clear();
        // The "no value" case leaves the table without an entry for the id, which is not the same
        // as an entry holding an empty string.
        if (!c.value.empty()) table->DefaultValues.push_back({"deal_packs", c.value});
        RemoteConfigFetcher::FinishWithoutFetch();
        // Made anew in each round, after the table is set, so a warning from an earlier case
        // cannot satisfy the check of this one.
        engine::LogCapture log;
        generator->UpdateOffers();
        ASSERT_EQ(generator->packs.size(), 1u);
        EXPECT_EQ(generator->packs.front(), designed);
        EXPECT_TRUE(log.Contains("[CurrencyDealsOfferGenerator] The remote packs of DailyCoins are not applied"));
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
