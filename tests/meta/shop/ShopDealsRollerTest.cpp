/*
 * Checks how ShopDealsRoller picks deals from packs and decides which of them are priced in gems.
 * The roller is used on its own: the seed goes to its constructor, while packs, offer count and
 * gem range are passed with the call. Small packs are built by the helpers, and currency results
 * are read as a map from offer id to price. Rules that must hold for any roll are asserted seed by
 * seed, whereas outcomes left to chance are gathered over many seeds and checked after the loop.
 */
#include "meta/shop/ShopDealsRoller.h"

#include "meta/offers/CurrencyDealDefinition.h"
#include "meta/offers/CurrencyDealsPack.h"
#include "meta/offers/FreeDealDefinition.h"
#include "meta/offers/FreeDealsPack.h"

#include "tests/economy/currencies/CurrencyWorld.h"
#include "tests/persistence/conditions/FixedCondition.h"

#include "economy/rewards/CurrencyIntRewardDefinition.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using DealPtr = std::shared_ptr<CurrencyDealDefinition>;

class ShopDealsRollerTest : public CurrencyWorld {
protected:
    // A price of 0 means the deal is not sold in that currency: (10, 0) is for coins alone, (0,
    // 40) for gems alone and (0, 0) has no price at all. The reward is set because a deal without
    // one is never chosen.
    DealPtr Deal(const std::string& id, int coins, int gems) {
        auto deal = std::make_shared<CurrencyDealDefinition>(id);
        deal->coinPrice = coins;
        deal->gemPrice = gems;
        deal->SetRewardDefinition(std::make_shared<CurrencyIntRewardDefinition>(gold, 3));
        return deal;
    }
    std::shared_ptr<FreeDealDefinition> Free(const std::string& id) {
        auto deal = std::make_shared<FreeDealDefinition>(id);
        deal->SetRewardDefinition(std::make_shared<CurrencyIntRewardDefinition>(diamond, 1));
        return deal;
    }
    static std::shared_ptr<CurrencyDealsPack> Pack(std::vector<DealPtr> deals) {
        auto pack = std::make_shared<CurrencyDealsPack>("P");
        pack->offerDefinitions = std::move(deals);
        return pack;
    }
    // Offer id -> the price's currency name and value.
    std::map<std::string, std::pair<std::string, int>> Prices(const ShopDealsRoller::OfferList& offers) const {
        // The result is keyed by id, so a second offer with the same id would vanish by
        // overwriting the first; the check in the loop reports it before that happens.
        std::map<std::string, std::pair<std::string, int>> prices;
        for (const auto& offer : offers) {
            EXPECT_EQ(prices.count(offer->OfferID()), 0U) << offer->OfferID() << " offered twice";
            const auto& price = offer->Price;
            const auto currency = price ? price->CurrencyDefinition() : nullptr;
            const std::string name = currency == gold ? "Gold" : currency == diamond ? "Diamond" : "none";
            // A missing price becomes "none" and -1, values that no deal in these tests has, so it
            // cannot pass for a real price.
            prices[offer->OfferID()] = {name, price ? price->Value() : -1};
        }
        return prices;
    }
};

TEST_F(ShopDealsRollerTest, TheGemCountIsTheRangesUniformValueRoundedHalfToEven) {
    // Equal bounds leave the draw a single possible value, so these rows test the rounding alone.
    // Halves go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2.
    const struct {
        float low, high;
        int expected;
    } cases[] = {{0.5f, 0.5f, 0}, {1.5f, 1.5f, 2}, {2.5f, 2.5f, 2}, {1.4f, 1.4f, 1}, {2.6f, 2.6f, 3}, {1, 1, 1}};
    ShopDealsRoller roller(7);
    for (const auto& c : cases) EXPECT_EQ(roller.RollGemOfferCount({c.low, c.high}), c.expected) << c.low;
    std::set<int> seen;
    // Between 1 and 3, draws below 1.5 round to 1, those above 2.5 to 3 and the rest to 2. Two
    // hundred draws are enough to meet all three while staying inside the range.
    for (int i = 0; i < 200; ++i) {
        const int g = roller.RollGemOfferCount({1.0f, 3.0f});
        ASSERT_GE(g, 1);
        ASSERT_LE(g, 3);
        seen.insert(g);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_F(ShopDealsRollerTest, WithOneGemSlotAndOnlyCoinDealsTheLastSlotStaysEmpty) {
    std::vector<DealPtr> deals;
    for (int i = 0; i < 7; ++i) deals.push_back(Deal("C" + std::to_string(i), 10 + i, 0));
    for (std::int32_t seed = 1; seed <= 10; ++seed) {
        ShopDealsRoller roller(seed);
        // Of five slots one is reserved for gems, which leaves four for coins. No deal here has a
        // gem price, so the reserved slot is not handed to a fifth coin deal.
        const auto offers = roller.ResolveCurrencyOffers({Pack(deals)}, 5, {1, 1});
        ASSERT_EQ(offers.size(), 4U);
        for (const auto& [id, price] : Prices(offers)) EXPECT_EQ(price.first, "Gold") << id;
    }
}

TEST_F(ShopDealsRollerTest, WithOneGemSlotExactlyOneDealIsInGemsAndAGemOnlyDealTakesIt) {
    // Six deals compete for five slots, so a roll leaves exactly one out. If that is G,
    // both-priced B1 and B2 are offered and one of them has to supply the gem price.
    const DealPtr gemOnly = Deal("G", 0, 40);
    const std::vector<DealPtr> deals{gemOnly,           Deal("B1", 100, 20), Deal("B2", 110, 25),
                                     Deal("C1", 50, 0), Deal("C2", 60, 0),   Deal("C3", 70, 0)};
    int rollsWithGemOnly = 0;
    for (std::int32_t seed = 1; seed <= 60; ++seed) {
        ShopDealsRoller roller(seed);
        const auto prices = Prices(roller.ResolveCurrencyOffers({Pack(deals)}, 5, {1, 1}));
        ASSERT_EQ(prices.size(), 5U);
        int inGems = 0;
        // The comparison adds 1 for a gem price and 0 otherwise.
        for (const auto& [id, price] : prices) inGems += price.first == "Diamond";
        EXPECT_EQ(inGems, 1) << "seed " << seed;
        if (prices.count("G")) {
            ++rollsWithGemOnly;
            EXPECT_EQ(prices.at("G"), (std::pair<std::string, int>{"Diamond", 40}));
            // With G in the single gem slot nothing is left to switch, so B1 and B2 keep their
            // coin prices. Either may be the deal left out, hence the lookup first.
            for (const char* both : {"B1", "B2"})
                if (prices.count(both)) {
                    EXPECT_EQ(prices.at(both).first, "Gold") << both;
                }
        }
    }
    // Both outcomes have to occur among the 60 seeds; otherwise the checks for G, or the case
    // without it, would never have been exercised.
    EXPECT_GT(rollsWithGemOnly, 0);
    EXPECT_LT(rollsWithGemOnly, 60);
}

TEST_F(ShopDealsRollerTest, WithTwoGemSlotsOneGemOnlyAndTwoBothPricedExactlyOneOfTheTwoSwitches) {
    // Once both both-priced deals are chosen the gem slots are taken and the gem-only deal is refused;
    // then both of them go to gems.
    std::set<std::string> switched;
    int rollsWithAllThree = 0;
    for (std::int32_t seed = 1; seed <= 40; ++seed) {
        ShopDealsRoller roller(seed);
        // Three offers with two gem slots leave one slot for coins. If G is chosen before both B
        // deals are in, it takes one gem slot, one B deal switches for the other and the last
        // stays in coins.
        const auto prices = Prices(roller.ResolveCurrencyOffers(
            {Pack({Deal("G", 0, 40), Deal("B1", 100, 20), Deal("B2", 110, 25)})}, 3, {2, 2}));
        // Two offers mean that G was refused: B1 and B2 fill the gem slots at 20 and 25, and the
        // coin slot stays empty.
        if (prices.size() == 2U) {
            ASSERT_EQ(prices.count("G"), 0U);
            EXPECT_EQ(prices.at("B1"), (std::pair<std::string, int>{"Diamond", 20}));
            EXPECT_EQ(prices.at("B2"), (std::pair<std::string, int>{"Diamond", 25}));
            continue;
        }
        ASSERT_EQ(prices.size(), 3U);
        ++rollsWithAllThree;
        EXPECT_EQ(prices.at("G"), (std::pair<std::string, int>{"Diamond", 40}));
        // Different currencies mean that exactly one of the two switched, since the only other
        // currency seen here is gold.
        ASSERT_NE(prices.at("B1").first, prices.at("B2").first) << "seed " << seed;
        const std::string inGems = prices.at("B1").first == "Diamond" ? "B1" : "B2";
        EXPECT_EQ(prices.at(inGems).second, inGems == "B1" ? 20 : 25);
        switched.insert(inGems);
    }
    EXPECT_GT(rollsWithAllThree, 0);
    // Over the seeds each of the two must have been the one to switch, so the choice cannot depend
    // on a fixed order.
    EXPECT_EQ(switched, (std::set<std::string>{"B1", "B2"}));
}

TEST_F(ShopDealsRollerTest, WithTwoGemSlotsAndOneBothPricedDealNoneSwitches) {
    ShopDealsRoller roller(3);
    // One both-priced deal cannot fill two gem slots. It is expected to stay at 100 coins instead
    // of filling just one of them.
    const auto prices = Prices(roller.ResolveCurrencyOffers({Pack({Deal("B", 100, 20)})}, 5, {2, 2}));
    ASSERT_EQ(prices.size(), 1U);
    EXPECT_EQ(prices.at("B"), (std::pair<std::string, int>{"Gold", 100}));
}

TEST_F(ShopDealsRollerTest, ADealIsChosenOnceAndNeverWithoutAPriceOrARewardOrFromAnUnavailablePackOrDeal) {
    // This deal is put into two packs below, so both offer it, yet it may be chosen once.
    const DealPtr shared = Deal("Shared", 10, 0);
    const DealPtr hidden = Deal("Hidden", 10, 0);
    hidden->availabilityCondition = std::make_shared<FixedCondition>(false);
    // It has a coin price but no reward, so the missing reward is the sole reason to refuse it.
    auto noReward = std::make_shared<CurrencyDealDefinition>("NoReward");
    noReward->coinPrice = 10;
    auto closed = Pack({Deal("Closed", 10, 0)});
    closed->availabilityCondition = std::make_shared<FixedCondition>(false);
    for (std::int32_t seed = 1; seed <= 10; ++seed) {
        ShopDealsRoller roller(seed);
        // Five offers are asked for, so there is room for the refused deals as well; their absence
        // comes from the rules and not from a lack of slots.
        const auto prices = Prices(roller.ResolveCurrencyOffers(
            {Pack({shared, Deal("Unpriced", 0, 0), hidden, noReward}), Pack({shared}), closed, Pack({})}, 5, {0, 0}));
        EXPECT_EQ(prices.size(), 1U);
        EXPECT_EQ(prices.count("Shared"), 1U);
        // LastChosen returns the definitions behind the roll, here the very object that both packs
        // share.
        EXPECT_EQ(roller.LastChosen(), (std::vector<DealPtr>{shared}));
    }
}

TEST_F(ShopDealsRollerTest, TheFreeRollTakesOnePackAndUpToTheCountOfItsDistinctAvailableDeals) {
    auto big = std::make_shared<FreeDealsPack>("Big");
    auto hidden = Free("Hidden");
    hidden->availabilityCondition = std::make_shared<FixedCondition>(false);
    auto empty = std::make_shared<FreeDealDefinition>("NoReward");
    // Of the five entries three can be chosen: one is closed by its condition and one has no
    // reward. Asking for six therefore gives three, and asking for two gives two.
    big->offerDefinitions = {Free("A"), Free("B"), Free("C"), hidden, empty};
    for (std::int32_t seed = 1; seed <= 10; ++seed) {
        ShopDealsRoller roller(seed);
        std::set<std::string> ids;
        for (const auto& offer : roller.ResolveFreeOffers({big}, 6)) ids.insert(offer->OfferID());
        EXPECT_EQ(ids, (std::set<std::string>{"A", "B", "C"}));
        EXPECT_EQ(roller.ResolveFreeOffers({big}, 2).size(), 2U);
    }
    auto other = std::make_shared<FreeDealsPack>("Other");
    other->offerDefinitions = {Free("X")};
    std::set<std::string> firsts;
    for (std::int32_t seed = 1; seed <= 20; ++seed) {
        ShopDealsRoller roller(seed);
        const auto offers = roller.ResolveFreeOffers({big, other}, 6);
        ASSERT_FALSE(offers.empty());
        // "X" exists in the other pack alone, so the first offer tells which pack the roll took.
        firsts.insert(offers.front()->OfferID() == "X" ? "Other" : "Big");
        // One pack gives one deal and the other three; a size of four would mean that deals of
        // both were mixed.
        EXPECT_TRUE(offers.size() == 1U || offers.size() == 3U) << "deals of one pack only";
    }
    EXPECT_EQ(firsts.size(), 2U);
}

TEST_F(ShopDealsRollerTest, NoAvailableFreePackGivesAnEmptyList) {
    auto closed = std::make_shared<FreeDealsPack>("Closed");
    closed->offerDefinitions = {Free("A")};
    closed->availabilityCondition = std::make_shared<FixedCondition>(false);
    ShopDealsRoller roller(1);
    // Three ways to have nothing to choose: a pack closed by its condition, a pack without deals
    // and, below, no packs at all.
    EXPECT_TRUE(roller.ResolveFreeOffers({closed, std::make_shared<FreeDealsPack>()}, 6).empty());
    EXPECT_TRUE(roller.ResolveFreeOffers({}, 6).empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
