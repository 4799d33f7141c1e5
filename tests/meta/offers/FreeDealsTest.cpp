/*
 * Checks the free deals from two sides: which fields the packs, generators and offer manager
 * expose to the designer and to remote JSON, and which deal a generator picks for a currency need.
 * The field tests pass a visitor through Fields or JsonMembers and compare the names it gathers.
 * The picking test builds packs of diamond deals whose IDs spell out pack and amount, so the
 * chosen ID tells where the deal came from.
 */
#include "meta/offers/FreeDealDefinition.h"
#include "meta/offers/FreeDealsOfferGenerator.h"
#include "meta/offers/FreeDealsPack.h"
#include "meta/offers/OfferManager.h"

#include "tests/economy/currencies/CurrencyWorld.h"

#include "economy/records/CurrencyAmountInt.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// The names of the designer fields of a type.
struct FieldNames {
    std::vector<std::string> names;
    template <class T>
    void operator()(const char* field, T&) {
        // The value is ignored and just the name kept, which lets one template take fields of
        // different types.
        names.emplace_back(field);
    }
};

// Takes a non-const reference because Fields hands out its members as mutable references. Names
// come back in the order in which the type visits them.
template <class T>
std::vector<std::string> FieldsOf(T& value) {
    FieldNames fields;
    value.Fields(fields);
    return fields.names;
}

class FreeDealsTest : public CurrencyWorld {
protected:
    std::shared_ptr<FreeDealsPack> Pack(const std::string& id, std::vector<int> diamonds) {
        auto pack = std::make_shared<FreeDealsPack>(id);
        for (int amount : diamonds) {
            // The ID joins pack and amount: Pack("B", {12, 20}) holds "B_12" and "B_20".
            auto deal = std::make_shared<FreeDealDefinition>(id + "_" + std::to_string(amount));
            deal->SetRewardDefinition(std::make_shared<CurrencyIntRewardDefinition>(diamond, amount));
            pack->offerDefinitions.push_back(deal);
        }
        return pack;
    }
};

TEST_F(FreeDealsTest, PacksAndEveryFreeGeneratorKeepTheirDesignerFields) {
    FreeDealsPack pack;
    EXPECT_EQ(pack.OfferPackID(), "Unnamed free offer pack");
    EXPECT_EQ(FieldsOf(pack), (std::vector<std::string>{"offerPackID", "baseWeight", "weightModifiers",
                                                        "availabilityCondition", "offerDefinitions"}));
    FieldNames json;
    pack.JsonMembers(json);
    EXPECT_EQ(json.names, FieldsOf(pack)) << "remote packs carry the same members";
    const std::vector<std::string> generatorFields{"packs", "packsRemoteUpdater"};
    auto daily = engine::Asset::CreateInstance<FreeDailyDealsOfferGenerator>();
    auto corner = engine::Asset::CreateInstance<FreeAdvertisingDealsOfferGenerator>();
    EXPECT_EQ(FieldsOf(*daily), generatorFields);
    EXPECT_EQ(FieldsOf(*corner), generatorFields);
}

TEST_F(FreeDealsTest, TheGameOfferServiceKeepsTheGeneratorListsOfItsBase) {
    auto* offers = engine::SceneObject::Create("Offers")->AddComponent<OfferManager>();
    // The two lists are searched for by name, so further fields or another order do not break the
    // test.
    const std::vector<std::string> names = FieldsOf(*offers);
    for (const char* field : {"OfferGenerators", "CurrencyOfferGenerators"})
        EXPECT_NE(std::find(names.begin(), names.end(), field), names.end()) << field;
}

TEST_F(FreeDealsTest, TheClosestFreeDealIsFoundOverEveryPackInOrder) {
    auto generator = engine::Asset::CreateInstance<FreeDealsOfferGenerator>();
    generator->packs = {Pack("A", {5, 20}), Pack("B", {12, 20})};
    const auto closest = [&](int need) {
        // A null offer becomes "none", so a failed search shows up as a readable mismatch and not
        // as a crash.
        const auto offer = generator->GetClosestOfferForCurrency(std::make_shared<CurrencyAmountInt>(diamond, need));
        return offer ? offer->OfferID() : std::string("none");
    };
    // For a need of 10 the deals of 12, 20 and 20 cover it, and 12 is the smallest. Stopping at
    // the first pack would give "A_20".
    EXPECT_EQ(closest(10), "B_12") << "the smallest covering deal, from the second pack";
    EXPECT_EQ(closest(15), "A_20") << "equal amounts: the one met first";
    // With 30 needed and 20 the most on offer, the largest deal is still returned; the tie between
    // the packs again goes to A.
    EXPECT_EQ(closest(30), "A_20") << "none covers: the largest";
    // The packs hold diamond deals alone, so a need for gold finds no deal, not even a fallback.
    EXPECT_EQ(generator->GetClosestOfferForCurrency(std::make_shared<CurrencyAmountInt>(gold, 1)), nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
