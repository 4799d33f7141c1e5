/*
 * Pins down how offers are ranked against a needed amount: the smallest amount that covers it
 * wins, otherwise the largest that falls short, and an offer without that currency drops out. The
 * rule is checked first in the static list and pairwise forms, then through generators that apply
 * it to their own lists. The last tests cover how an offer's amount is found among nested rewards
 * and how a generator lists the offers that cover a need.
 */
#include "tests/economy/offers/OfferWorld.h"

#include "economy/offers/AOfferDefinition.h"
#include "economy/offers/AOfferGenerator.h"
#include "economy/offers/BasicOfferGenerator.h"
#include "economy/offers/IAPOfferDefinition.h"
#include "economy/offers/IAPOfferGenerator.h"
#include "economy/offers/VirtualCurrencyOfferGenerator.h"

#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/rewards/MultiRewardDefinition.h"

#include "engine/assets/Asset.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Offers = std::vector<std::shared_ptr<IAPOfferDefinition>>;

// Adds nothing to its base; it gives these tests a suite name of their own.
class ClosestOffer : public OfferWorld {};

// Offers named by what they give; -1 gives no gems at all (gold only).
TEST_F(ClosestOffer, TheListFormPicksTheSmallestCoveringElseTheLargestShortOffer) {
    // Each row needs an amount of gems and lists what the offers give, in order. The name is
    // printed when the row fails.
    struct Case {
        const char* name;
        int need;
        std::vector<int> gives;
        int expected; // index of the winner; -1 for none
    };
    // Covering comes before closeness: for 100, the 300 wins over the 90, though it is 200 away
    // and the other only 10. In the row with 100, 99 and 101 the exact match counts as covering
    // with no excess.
    const std::vector<Case> cases = {
        {"smallest covering", 100, {80, 120, 150}, 1},
        {"covering after larger covering", 100, {150, 120, 80}, 1},
        {"largest short", 100, {50, 80}, 1},
        {"equal covering: first", 100, {120, 120}, 0},
        {"equal short: first", 100, {80, 80}, 0},
        {"exact need covers", 100, {100, 99, 101}, 0},
        {"covering beats a larger short one met first", 100, {90, 300}, 1},
        {"without gems drops out", 100, {-1, 80}, 1},
        {"no offer gives gems", 100, {-1, -1}, -1},
    };
    for (const Case& c : cases) {
        Offers offers;
        for (std::size_t i = 0; i < c.gives.size(); ++i) {
            const std::string id = "o" + std::to_string(i);
            // A negative entry becomes an offer of 500 gold. That is more than any gem amount in
            // the table, so a ranking that ignored the currency would pick it.
            offers.push_back(c.gives[i] < 0 ? std::make_shared<IAPOfferDefinition>(
                                                  id, std::make_shared<CurrencyIntRewardDefinition>(gold, 500))
                                            : RealOffer(id, c.gives[i]));
        }
        const auto best = AOfferGenerator::GetClosestOfferForCurrency(Need(c.need), &offers);
        // Compares pointers, so in the rows with equal amounts only the offer at the expected
        // index passes.
        EXPECT_EQ(best, c.expected < 0 ? nullptr : offers[static_cast<std::size_t>(c.expected)]) << c.name;
    }
}

TEST_F(ClosestOffer, TheListFormGivesNoneForNoListAnEmptyListOrNoNeed) {
    const Offers empty;
    const Offers one{RealOffer("a", 10)};
    // The cast selects the list overload and hands it a null list. No list, an empty list and a
    // missing need all answer with null and do not throw.
    EXPECT_EQ(AOfferGenerator::GetClosestOfferForCurrency(Need(5), static_cast<const Offers*>(nullptr)), nullptr);
    EXPECT_EQ(AOfferGenerator::GetClosestOfferForCurrency(Need(5), &empty), nullptr);
    EXPECT_EQ(AOfferGenerator::GetClosestOfferForCurrency(nullptr, &one), nullptr);
}

// Argument order matters only for equal amounts: of the two offers giving 120, whichever is passed
// first is returned.
TEST_F(ClosestOffer, ThePairwiseFormFollowsTheSameRuleWithTheFirstMetFirst) {
    const std::shared_ptr<AOfferDefinition> a80 = RealOffer("a", 80), b120 = RealOffer("b", 120),
                                            c150 = RealOffer("c", 150), d120 = RealOffer("d", 120),
                                            noGems = std::make_shared<IAPOfferDefinition>(
                                                "g", std::make_shared<CurrencyIntRewardDefinition>(gold, 999));
    struct Case {
        std::shared_ptr<AOfferDefinition> first, second, expected;
    };
    // A null offer and one without gems are treated alike: the other side wins even when it falls
    // short. If both sides are out the result is null, not a fallback offer.
    const std::vector<Case> cases = {
        {a80, b120, b120},     {b120, a80, b120},           {c150, b120, b120},        {b120, d120, b120},
        {d120, b120, d120},    {noGems, a80, a80},          {a80, noGems, a80},        {nullptr, c150, c150},
        {c150, nullptr, c150}, {nullptr, nullptr, nullptr}, {noGems, noGems, nullptr},
    };
    // The rows have no names, so a failure reports the index, counted from zero.
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(AOfferGenerator::GetClosestOfferForCurrency(Need(100), cases[i].first, cases[i].second),
                  cases[i].expected)
            << "case " << i;
}

// The preference for virtual offers only breaks ties. With 120 on both sides the virtual one wins,
// but a real offer of 110 is closer to 100 and is chosen.
TEST_F(ClosestOffer, ABasicGeneratorPrefersItsVirtualOfferOnEqualAmounts) {
    auto generator = engine::Asset::CreateInstance<BasicOfferGenerator>();
    generator->realCurrencyOffers = {RealOffer("real", 120)};
    generator->virtualCurrencyOffers = {VirtualOffer("virtual", 120)};
    EXPECT_EQ(generator->GetClosestOfferForCurrency(Need(100)), generator->virtualCurrencyOffers[0]);
    generator->realCurrencyOffers = {RealOffer("real", 110)};
    EXPECT_EQ(generator->GetClosestOfferForCurrency(Need(100)), generator->realCurrencyOffers[0]);
}

// The real list has an offer that covers 100. The virtual list has none, so its larger short offer
// of 80 is returned and not null.
TEST_F(ClosestOffer, SingleKindGeneratorsPickFromTheirOwnList) {
    auto real = engine::Asset::CreateInstance<IAPOfferGenerator>();
    real->realCurrencyOffers = {RealOffer("a", 80), RealOffer("b", 120)};
    EXPECT_EQ(real->GetClosestOfferForCurrency(Need(100)), real->realCurrencyOffers[1]);
    auto virtualOffers = engine::Asset::CreateInstance<VirtualCurrencyOfferGenerator>();
    virtualOffers->virtualCurrencyOffers = {VirtualOffer("a", 50), VirtualOffer("b", 80)};
    EXPECT_EQ(virtualOffers->GetClosestOfferForCurrency(Need(100)), virtualOffers->virtualCurrencyOffers[1]);
}

// Only rewards directly inside the offer's multi reward are searched. The 500 gems sit one level
// deeper and are not found.
TEST_F(ClosestOffer, AnOfferIsRankedByItsFirstRewardOfTheCurrencyDownToDepthOne) {
    auto shallow = std::make_shared<MultiRewardDefinition>();
    shallow->RewardDefinitions->push_back(std::make_shared<CurrencyIntRewardDefinition>(gold, 1));
    shallow->RewardDefinitions->push_back(Gems(130));
    shallow->RewardDefinitions->push_back(Gems(10));
    auto nested = std::make_shared<MultiRewardDefinition>();
    nested->RewardDefinitions->push_back(std::make_shared<MultiRewardDefinition>(Gems(500)));
    IAPOfferDefinition shallowOffer("s", shallow), nestedOffer("n", nested);

    std::shared_ptr<ICurrencyAmount> amount;
    ASSERT_TRUE(shallowOffer.TryGetRewardWithDefinition(gems, amount));
    // The amount is 130: the gold before it is skipped, and the 10 gems after it are neither added
    // nor preferred.
    EXPECT_EQ(amount->CompareTo(Need(130).get()), 0);
    std::shared_ptr<CurrencyAmount<int>> typed;
    ASSERT_TRUE(shallowOffer.TryGetRewardWithDefinition<int>(gems, typed));
    EXPECT_EQ(typed->Value(), 130);
    EXPECT_FALSE(nestedOffer.TryGetRewardWithDefinition(gems, amount));
    // The failed call also clears the output, which still held 130 from the first call, so no
    // stale amount is left behind.
    EXPECT_EQ(amount, nullptr);
    // The very same definition object: another currency with the same id does not match.
    auto lookalike = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    lookalike->SetUniqueID("Gem");
    EXPECT_FALSE(shallowOffer.TryGetRewardWithDefinition(lookalike, amount));
}

// Unlike the closest-offer calls, this collects all offers that cover the need, in list order and
// not sorted by closeness.
TEST_F(ClosestOffer, TheOffersForACurrencyListRealOnesFirstThenVirtualOnesThatCover) {
    auto generator = engine::Asset::CreateInstance<BasicOfferGenerator>();
    generator->realCurrencyOffers = {RealOffer("r1", 100), RealOffer("r2", 20), RealOffer("r3", 300)};
    generator->virtualCurrencyOffers = {VirtualOffer("v1", 150), VirtualOffer("v2", 99)};
    // The passed list is extended and returned. Its existing offer "x" gives only 1 gem but stays,
    // because the need filters only what is being added.
    auto kept = std::make_shared<BasicOfferGenerator::OfferList>(BasicOfferGenerator::OfferList{RealOffer("x", 1)});
    const auto list = generator->GetOffersForCurrency(Need(100), kept);
    ASSERT_EQ(list, kept);
    std::vector<std::string> ids;
    for (const auto& offer : *list) ids.push_back(offer->OfferID());
    // For 100, r1 covers exactly and is included, while r2 with 20 and v2 with 99 fall short.
    EXPECT_EQ(ids, (std::vector<std::string>{"x", "r1", "r3", "v1"}));
    // Null means there was no need to search for. A need that no offer covers gives an empty list
    // instead, even when no list was passed in.
    EXPECT_EQ(generator->GetOffersForCurrency(nullptr, kept), nullptr);
    ASSERT_NE(generator->GetOffersForCurrency(Need(1000), nullptr), nullptr);
    EXPECT_TRUE(generator->GetOffersForCurrency(Need(1000), nullptr)->empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
