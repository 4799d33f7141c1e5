/*
 * Checks the offer layer from definition to rolled instance to JSON text. A definition pairs an ID
 * with a reward definition; creating an instance rolls that reward and passes the ID on, and a
 * virtual-currency offer also passes on its price. The claimed state of an instance lives in its
 * reward, so the two must agree whichever side is written. The tests build their offers through
 * the fixture's helpers and also cover the gaps: no reward, no price and JSON without an ID.
 */
#include "tests/economy/offers/OfferWorld.h"
#include "tests/economy/rewards/RewardDoubles.h"

#include "economy/offers/BasicOfferGenerator.h"
#include "economy/offers/IAPOfferDefinition.h"
#include "economy/offers/OfferInstance.h"
#include "economy/offers/VirtualCurrencyOfferDefinition.h"
#include "economy/offers/VirtualCurrencyOfferInstance.h"

#include "economy/rewards/CurrencyIntRewardDefinition.h"

#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/IRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"

#include "persistence/storage/JsonFileStorageUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using RewardPtr = std::shared_ptr<IRewardInstance>;

class OfferDefinitions : public OfferWorld {};

// The purchase ID has no value of its own here: it is the offer ID, so renaming an offer also
// changes what it is bought under.
TEST_F(OfferDefinitions, ARealMoneyOfferIsBoughtUnderItsOfferID) {
    const auto offer = RealOffer("pack.gems", 10);
    EXPECT_EQ(offer->GetOfferType(), "IAPOffer");
    EXPECT_EQ(offer->GetPurchaseID(), "pack.gems");
    EXPECT_TRUE(offer->IsValid());
}

TEST_F(OfferDefinitions, CreatingAnInstanceRollsTheRewardUnderTheOfferID) {
    const auto offer = RealOffer("pack", 10);
    const auto instance = std::dynamic_pointer_cast<OfferInstance>(offer->CreateOfferInstance(true));
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->OfferID(), "pack");
    const auto reward = std::dynamic_pointer_cast<CurrencyIntRewardInstance>(instance->RewardInstance());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Value(), 10);
    // Through the reward-definition interface the offer rolls an offer instance too.
    RewardPtr rolled;
    ASSERT_TRUE(offer->TryCreateReward(rolled));
    EXPECT_NE(std::dynamic_pointer_cast<OfferInstance>(rolled), nullptr);

    // With no reward definition, creating directly still gives an instance that carries the ID and
    // a null reward.
    IAPOfferDefinition empty("empty", nullptr);
    const auto bare = empty.CreateOfferInstance(false);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->OfferID(), "empty");
    EXPECT_EQ(bare->RewardInstance(), nullptr);
    std::shared_ptr<IOfferInstance> none;
    // The Try form is stricter than the direct call above: nothing to roll means false, and the
    // output pointer stays null.
    EXPECT_FALSE(empty.TryCreateOfferInstance(none));
    EXPECT_EQ(none, nullptr);
}

TEST_F(OfferDefinitions, AVirtualOffersInstanceCarriesThePriceAndItsCopySharesIt) {
    const auto offer = VirtualOffer("deal", 30);
    const auto instance = std::dynamic_pointer_cast<VirtualCurrencyOfferInstance>(offer->CreateOfferInstance(true));
    ASSERT_NE(instance, nullptr);
    // Comparing shared pointers compares addresses, so this demands the very same price object and
    // not merely an equal amount.
    EXPECT_EQ(instance->Price, offer->Price);
    instance->SetIsClaimed(true);

    const auto copy = std::dynamic_pointer_cast<VirtualCurrencyOfferInstance>(instance->GetCopy(true));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->OfferID(), "deal");
    EXPECT_EQ(copy->Price, instance->Price);
    ASSERT_NE(copy->RewardInstance(), nullptr);
    // The reward is the part that must not be shared. Since claiming writes through to the reward,
    // a shared one would let claiming the copy claim the original.
    EXPECT_NE(copy->RewardInstance(), instance->RewardInstance());
    EXPECT_TRUE(copy->IsClaimed());
    // A copy does not count as equal to its original, although ID, price and claimed state all
    // match; an instance does equal itself.
    EXPECT_FALSE(copy->RewardEquals(instance.get()));
    EXPECT_TRUE(instance->RewardEquals(instance.get()));

    VirtualCurrencyOfferDefinition unpriced("free", nullptr, Gems(1));
    const auto price = unpriced.GetPrice();
    ASSERT_NE(price, nullptr);
    // A missing price is replaced by a non-null one, and the second call must return that same
    // object, so a caller may hold on to it.
    EXPECT_EQ(unpriced.GetPrice(), price);
    // A default-constructed instance has been given no price either, and its getter must still not
    // return null.
    VirtualCurrencyOfferInstance read;
    ASSERT_NE(read.GetPrice(), nullptr);
}

TEST_F(OfferDefinitions, AnInstancesClaimedFlagIsItsRewards) {
    auto reward = std::make_shared<CurrencyIntRewardInstance>(gems, 5);
    OfferInstance instance("o", reward);
    instance.SetIsClaimed(true);
    EXPECT_TRUE(reward->IsClaimed());
    // Writing to the reward behind the instance's back shows that the instance reads the flag
    // afresh and keeps no cached value.
    reward->SetIsClaimed(false);
    EXPECT_FALSE(instance.IsClaimed());
    reward->SetIsClaimed(true);
    EXPECT_TRUE(instance.IsClaimed());

    OfferInstance empty("e", nullptr);
    // There is no reward to hold the flag, so claiming is accepted without error but leaves
    // nothing behind.
    empty.SetIsClaimed(true);
    EXPECT_FALSE(empty.IsClaimed());
    EXPECT_EQ(std::dynamic_pointer_cast<OfferInstance>(empty.GetCopy(true))->RewardInstance(), nullptr);
}

TEST_F(OfferDefinitions, ABasicGeneratorHandsOutANewListOfItsVirtualOffersEachTime) {
    auto generator = engine::Asset::CreateInstance<BasicOfferGenerator>();
    generator->SetOffers({VirtualOffer("a", 1)});
    auto list = generator->VirtualCurrencyOffers();
    // Emptying the returned list must not touch the generator, which still reports its one offer
    // below.
    list.clear();
    EXPECT_EQ(generator->VirtualCurrencyOffers().size(), 1u);
    EXPECT_EQ(generator->Offers().size(), 1u);
}

TEST_F(OfferDefinitions, InstancesWriteTheirIDAndRewardAndTheVirtualOneItsPrice) {
    const OfferInstance instance("o1", nullptr);
    // A null reward is written out as null, not left out of the text.
    EXPECT_EQ(JsonFileStorageUtils::Serialize(instance), R"({"ID":"o1","rewInst":null})");
    const VirtualCurrencyOfferInstance priced("o2", std::make_shared<CurrencyIntRewardInstance>(gems, 3),
                                              std::make_shared<CurrencyAmountInt>(gold, 7));
    const std::string json = JsonFileStorageUtils::Serialize(priced);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the text begins with this prefix.
    EXPECT_EQ(json.rfind(R"({"ID":"o2","rewInst":{)", 0), 0u) << json;
    EXPECT_NE(json.find(R"("Price":{)"), std::string::npos) << json;

    const auto read = JsonFileStorageUtils::Deserialize<VirtualCurrencyOfferInstance>(json);
    EXPECT_EQ(read.OfferID(), "o2");
    ASSERT_NE(read.Price, nullptr);
    EXPECT_EQ(read.Price->Value(), 7);
    // Writing the object that was read must give the same text again, which would expose a field
    // lost on the way in.
    EXPECT_EQ(JsonFileStorageUtils::Serialize(read), json);
}

TEST_F(OfferDefinitions, ADefinitionReadWithoutItsIDFailsNamingIt) {
    const auto read =
        JsonFileStorageUtils::Deserialize<std::shared_ptr<IAPOfferDefinition>>(R"({"ID":"x","RewDef":null})");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->OfferID(), "x");
    EXPECT_EQ(JsonFileStorageUtils::Serialize(*read), R"({"ID":"x","RewDef":null})");
    // Neither text has an ID. The second adds a null price, so an absent ID must be what fails,
    // with or without the other keys.
    for (const char* text : {R"({"RewDef":null})", R"({"Price":null,"RewDef":null})"}) {
        std::shared_ptr<VirtualCurrencyOfferDefinition> built;
        try {
            built = JsonFileStorageUtils::Deserialize<std::shared_ptr<VirtualCurrencyOfferDefinition>>(text);
            ADD_FAILURE() << "read without an id: " << text;
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find("'ID'"), std::string::npos) << error.what();
        }
        // The assignment is never reached when the read throws, so no half-built definition
        // escapes.
        EXPECT_EQ(built, nullptr);
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
