/*
 * Checks how a purchase turns into a dated subscription, on a clock that moves only when a test
 * advances it. A purchase goes through the reward resolver, which has the service record an expiry
 * in the saved app data and signal the change; the fixture collects those signals in a list. The
 * tests then compare the signal, the save and the service's own answers. Loading the saves is left
 * to each test, because the state before loading is itself under test.
 */
#include "meta/offers/subscriptions/SubscriptionManager.h"
#include "meta/offers/subscriptions/SubscriptionPurchaseRewardResolver.h"

#include "tests/persistence/savedata/SaveDataTest.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "platform/sdk/store/Product.h"
#include "platform/sdk/store/StoreTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::DateTime;
using base::runtime::TimeSpan;

// The local clock at 2026-03-02 10:00 (UTC+1) and a service selling "vip" for 7 days, created before
// the saves load.
class SubscriptionManagerTest : public SaveDataTest {
protected:
    // The manual clock is given in UTC with an offset of one hour, so 09:00 UTC reads as 10:00
    // local.
    SubscriptionManagerTest()
        : clock(std::make_shared<base::runtime::ManualClock>(
              DateTime(2026, 3, 2, 9, 0, 0, base::runtime::DateTimeKind::Utc), TimeSpan::FromHours(1))) {
        DateTime::SetClock(clock);
        definitions = engine::Asset::CreateInstance<SubscriptionDefinitions>();
        SubscriptionDefinition vip("vip");
        vip.duration = TimeSpan::FromDays(7);
        definitions->definitions.push_back(vip);
        engine::SceneObject* object = engine::SceneObject::Create("Subscriptions");
        // Kept inactive until the definitions and the listener are in place, so activation finds
        // the component fully set up.
        object->SetActive(false);
        subscriptions = object->AddComponent<SubscriptionManager>();
        subscriptions->_DestroyProtectionType = DestroyProtectionType::None;
        subscriptions->subscriptionDefinitions = definitions;
        subscriptions->SubscriptionExpirationChanged.AddListener(
            base::signals::Signal<std::string, DateTime>::Callback::FromLambda(
                [this](std::string id, DateTime expiry) { changes.emplace_back(std::move(id), expiry); }));
        object->SetActive(true);
    }
    // The clock is static state and would otherwise carry over into later tests. The world is
    // reset here while the members still exist, since the listener captures this.
    ~SubscriptionManagerTest() override {
        engine::World::Reset();
        DateTime::ResetClock();
    }
    // Takes the same path as a store purchase, with a product that carries just an id; the result
    // says whether the resolver accepted it.
    bool Buy(const std::string& id) {
        platform::sdk::store::ProductDefinition definition;
        definition.id = id;
        platform::sdk::store::Product product(definition, {});
        return engine::Asset::CreateInstance<SubscriptionPurchaseRewardResolver>()->OnPurchaseComplete(&product);
    }

    std::shared_ptr<base::runtime::ManualClock> clock;
    std::shared_ptr<SubscriptionDefinitions> definitions;
    SubscriptionManager* subscriptions = nullptr;
    std::vector<std::pair<std::string, DateTime>> changes;
};

// No value means the saves are not loaded; an empty collection means loaded with nothing bought.
TEST_F(SubscriptionManagerTest, BeforeTheSavesLoadThereAreNoExpiries) {
    EXPECT_FALSE(subscriptions->SubscriptionExpirations().has_value());
    EXPECT_FALSE(subscriptions->IsSubscriptionCurrentlyActive("vip"));
    LoadAll();
    ASSERT_TRUE(subscriptions->SubscriptionExpirations().has_value());
    EXPECT_TRUE(subscriptions->SubscriptionExpirations()->empty());
}

TEST_F(SubscriptionManagerTest, APurchaseRunsForItsDurationFromTheLocalNowAndIsSignalled) {
    LoadAll();
    EXPECT_FALSE(subscriptions->IsSubscriptionCurrentlyActive("vip")) << "never bought";
    ASSERT_TRUE(Buy("vip"));
    // 2 March 10:00 plus 7 days, in local time; counting from UTC would give 09:00.
    const DateTime expiry = DateTime(2026, 3, 9, 10, 0, 0);
    DateTime saved;
    ASSERT_TRUE(SaveData::AppData()->TryGetSubscriptionExpiration("vip", saved));
    EXPECT_EQ(saved, expiry);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, "vip");
    EXPECT_EQ(changes[0].second, expiry);
    EXPECT_TRUE(subscriptions->IsSubscriptionCurrentlyActive("vip"));
    // The expiry instant is already outside the subscription: active one second before it,
    // inactive at it.
    EXPECT_TRUE(subscriptions->IsSubscriptionActive("vip", expiry - TimeSpan::FromSeconds(1)));
    EXPECT_FALSE(subscriptions->IsSubscriptionActive("vip", expiry));

    // Bought again three days later: a week from then, not what was left added.
    clock->Advance(TimeSpan::FromDays(3));
    // Bought on 5 March, so it ends on 12 March; adding the four days left would give 16 March.
    ASSERT_TRUE(Buy("vip"));
    EXPECT_EQ(changes.back().second, DateTime(2026, 3, 12, 10, 0, 0));

    // Now 13 March 10:00, one day past the second expiry.
    clock->Advance(TimeSpan::FromDays(8));
    EXPECT_FALSE(subscriptions->IsSubscriptionCurrentlyActive("vip")) << "past its expiry";
}

TEST_F(SubscriptionManagerTest, AProductWithoutADefinitionIsRefusedAndRecordsNothing) {
    LoadAll();
    EXPECT_FALSE(Buy("gems_small"));
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(subscriptions->SubscriptionExpirations()->empty());
    const SubscriptionDefinition* definition = nullptr;
    EXPECT_FALSE(subscriptions->TryGetSubscriptionDefinition("gems_small", definition));
    EXPECT_EQ(definition, nullptr);
    ASSERT_TRUE(subscriptions->TryGetSubscriptionDefinition("vip", definition));
    // The right side is built from the id alone and never gets the fixture's 7-day duration, yet
    // has to compare equal.
    EXPECT_EQ(*definition, SubscriptionDefinition("vip"));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
