/*
 * Tests the offer manager as a registered service, from choosing an offer to opening a window with
 * it. The manager draws on two separate lists: CurrencyOfferGenerators answers which offer suits a
 * needed amount, and OfferGenerators serves look-ups by id or kind and remote updates. A recording
 * window service stands in for real windows, so tests can read which definition was opened and
 * with what context. Offers are compared by pointer, which tells two offers with the same id
 * apart.
 */
#include "tests/economy/offers/OfferWorld.h"

#include "economy/offers/AOfferDefinition.h"
#include "economy/offers/BaseOfferManager.h"
#include "economy/offers/BasicOfferGenerator.h"
#include "economy/offers/IAPOfferGenerator.h"
#include "economy/offers/IOfferManager.h"
#include "economy/offers/VirtualCurrencyOfferGenerator.h"

#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/IRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"

#include "view/windows/IWindowManager.h"
#include "view/windows/WindowDefinition.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Counts the offer updates that starting play runs, and the remote updates asked of it.
class CountingGenerator : public VirtualCurrencyOfferGenerator {
public:
    // Overrides both hooks with bare counters, so the numbers show calls alone and no offers are
    // produced.
    void UpdateOffers() override { ++updates; }
    void TryRemoteUpdate() override { ++remoteUpdates; }
    int updates = 0;
    int remoteUpdates = 0;
};

// Supplies a manager with both windows assigned and a window service that works. Tests for failure
// take away one of these at a time.
class OfferService : public OfferWorld {
protected:
    OfferService() {
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        manager = engine::SceneObject::Create("Offers")->AddComponent<BaseOfferManager>();
        // Two separate definitions, so a test can tell from the recorded one which window was
        // opened.
        manager->_singleOfferWindow = engine::Asset::CreateInstance<WindowDefinition>();
        manager->_claimWindow = engine::Asset::CreateInstance<WindowDefinition>();
        // Registered by hand, whereas the manager above registers itself as the offer service when
        // it is created.
        RegisterService<IWindowManager>(&windows);
    }
    // Runs before the member it unregisters is destroyed, so the service entry does not outlive
    // the object. Some tests have already unregistered it, so a repeated call must be harmless.
    ~OfferService() override { UnregisterService<IWindowManager>(&windows); }

    RecordingWindows windows;
    // Owned by its scene object, not by the fixture, so it dangles once that object is destroyed.
    BaseOfferManager* manager = nullptr;
};

TEST_F(OfferService, IsRegisteredWhileItExists) {
    EXPECT_EQ(Service<IOfferManager>(), manager);
    // Destroyed at once, not at a later point in the frame, so the very next lookup must already
    // find nothing.
    engine::Object::DestroyImmediate(manager->GetSceneObject());
    EXPECT_EQ(Service<IOfferManager>(), nullptr);
}

// No offer gives gold, so the first need is passed over and the second decides. For 100 gems the
// offer of 120 covers the need and the one of 80 does not.
TEST_F(OfferService, DisplayOfferOpensTheSingleOfferWindowWithTheOffersFound) {
    auto generator = engine::Asset::CreateInstance<BasicOfferGenerator>();
    generator->realCurrencyOffers = {RealOffer("small", 80), RealOffer("big", 120)};
    manager->CurrencyOfferGenerators = {generator};
    const IOfferManager::CurrencyAmountList needs = {std::make_shared<CurrencyAmountInt>(gold, 10), Need(100)};

    ASSERT_TRUE(manager->DisplayOffer(&needs));
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].definition, manager->_singleOfferWindow);
    // The context is read back by its exact type, and a different type gives null. It is a list
    // even when only one offer was found.
    const auto* offers = windows.opened[0].context.As<IOfferManager::OfferList>();
    ASSERT_NE(offers, nullptr);
    EXPECT_EQ(*offers, (IOfferManager::OfferList{generator->realCurrencyOffers[1]}));
}

TEST_F(OfferService, DisplayOfferOpensNothingWithoutAnOfferANeedOrAWindowService) {
    auto generator = engine::Asset::CreateInstance<BasicOfferGenerator>();
    generator->realCurrencyOffers = {RealOffer("gems", 80)};
    manager->CurrencyOfferGenerators = {generator};
    const IOfferManager::CurrencyAmountList goldOnly = {std::make_shared<CurrencyAmountInt>(gold, 10)};
    const IOfferManager::CurrencyAmountList none;
    // A need that the 80 gem offer does cover. When it fails below, only the missing window
    // service can be the cause.
    const IOfferManager::CurrencyAmountList gems = {Need(10)};
    EXPECT_FALSE(manager->DisplayOffer(&goldOnly));
    EXPECT_FALSE(manager->DisplayOffer(&none));
    EXPECT_FALSE(manager->DisplayOffer(nullptr));
    UnregisterService<IWindowManager>(&windows);
    EXPECT_FALSE(manager->DisplayOffer(&gems));
    EXPECT_TRUE(windows.opened.empty());
}

// The reward travels as a shared pointer to the interface, and the test reads it back under that
// same type. The window must receive the very same reward object.
TEST_F(OfferService, ShowClaimWindowOpensTheClaimWindowWithTheReward) {
    const std::shared_ptr<IRewardInstance> reward = std::make_shared<CurrencyIntRewardInstance>(gems, 5);
    ASSERT_TRUE(manager->ShowClaimWindow(reward));
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].definition, manager->_claimWindow);
    const auto* context = windows.opened[0].context.As<std::shared_ptr<IRewardInstance>>();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(*context, reward);

    UnregisterService<IWindowManager>(&windows);
    EXPECT_FALSE(manager->ShowClaimWindow(reward));
    // The service is put back before the claim window is cleared, so each of the two refusals has
    // a single cause.
    RegisterService<IWindowManager>(&windows);
    manager->_claimWindow = nullptr;
    EXPECT_FALSE(manager->ShowClaimWindow(reward));
    EXPECT_EQ(windows.opened.size(), 1u);
}

// The ids overlap on purpose: "shared" and "late" each occur as a real and as a virtual offer in
// different generators. The leading null entry must be skipped.
TEST_F(OfferService, LookUpsAskTheGeneratorsInOrderAndByKind) {
    auto basic = engine::Asset::CreateInstance<BasicOfferGenerator>();
    basic->realCurrencyOffers = {RealOffer("shared", 1)};
    basic->virtualCurrencyOffers = {VirtualOffer("basicVirtual", 2)};
    auto virtualOnly = engine::Asset::CreateInstance<VirtualCurrencyOfferGenerator>();
    virtualOnly->virtualCurrencyOffers = {VirtualOffer("shared", 3), VirtualOffer("late", 4)};
    auto realOnly = engine::Asset::CreateInstance<IAPOfferGenerator>();
    realOnly->realCurrencyOffers = {RealOffer("late", 5), RealOffer("", 6)};
    manager->OfferGenerators = {nullptr, basic, virtualOnly, realOnly};

    // Without a kind, the first generator in the list that knows the id wins: basic for "shared",
    // virtualOnly for "late".
    EXPECT_EQ(manager->GetOffer("shared"), basic->realCurrencyOffers[0]);
    EXPECT_EQ(manager->GetOffer("late"), virtualOnly->virtualCurrencyOffers[1]);
    EXPECT_EQ(manager->GetOffer("missing"), nullptr);
    // A look-up by kind passes over offers of the other kind, so "late" now comes from realOnly,
    // although virtualOnly stands before it.
    EXPECT_EQ(manager->GetRealCurrencyOffer("late"), realOnly->realCurrencyOffers[0]);
    EXPECT_EQ(manager->GetRealCurrencyOffer("basicVirtual"), nullptr);
    EXPECT_EQ(manager->GetVirtualCurrencyOffer("shared"), virtualOnly->virtualCurrencyOffers[0]);
    EXPECT_EQ(manager->GetVirtualCurrencyOffer("basicVirtual"), basic->virtualCurrencyOffers[0]);
    // The real-money-only generator gives none at once for an empty id.
    EXPECT_EQ(realOnly->GetIAPOffer(""), nullptr);
    EXPECT_EQ(realOnly->GetIAPOffer("late"), realOnly->realCurrencyOffers[0]);

    EXPECT_EQ(manager->GetOfferGenerator<VirtualCurrencyOfferGenerator>(), virtualOnly);
    // Asking for the common base type matches any generator, so the first one that is not null is
    // returned.
    EXPECT_EQ(manager->GetOfferGenerator<AOfferGenerator>(), basic);
    EXPECT_EQ(manager->GetOfferGenerator<IAPOfferGenerator>(), realOnly);
    manager->OfferGenerators = {basic};
    // The basic generator also holds real-money offers, but the match goes by class, so it does
    // not count as an IAPOfferGenerator.
    EXPECT_EQ(manager->GetOfferGenerator<IAPOfferGenerator>(), nullptr);
}

// Each generator offers its best and the manager picks among them by the same rule: the smallest
// covering amount, else the largest short one.
TEST_F(OfferService, TheCurrencyOfferIsTheClosestOfAllCurrencyGenerators) {
    auto first = engine::Asset::CreateInstance<IAPOfferGenerator>();
    first->realCurrencyOffers = {RealOffer("short", 90)};
    auto second = engine::Asset::CreateInstance<VirtualCurrencyOfferGenerator>();
    second->virtualCurrencyOffers = {VirtualOffer("covering", 150)};
    auto third = engine::Asset::CreateInstance<IAPOfferGenerator>();
    third->realCurrencyOffers = {RealOffer("equal", 150), RealOffer("closer", 110)};
    manager->CurrencyOfferGenerators = {first, nullptr, second};
    // For 100, the 150 covers and beats the nearer but short 90. Once the third generator joins,
    // its 110 covers with less excess and wins.
    EXPECT_EQ(manager->TryGetCurrencyOffer(Need(100)), second->virtualCurrencyOffers[0]);
    manager->CurrencyOfferGenerators = {first, second, third};
    EXPECT_EQ(manager->TryGetCurrencyOffer(Need(100)), third->realCurrencyOffers[1]);
    manager->CurrencyOfferGenerators = {third, second};
    // For 120 the 110 falls short, so two offers of 150 tie and the generator listed first
    // decides.
    EXPECT_EQ(manager->TryGetCurrencyOffer(Need(120)), third->realCurrencyOffers[0]);
    manager->CurrencyOfferGenerators.clear();
    EXPECT_EQ(manager->TryGetCurrencyOffer(Need(100)), nullptr);
}

TEST_F(OfferService, StartingPlayUpdatesAGeneratorsOffersAndRemoteUpdatesReachEveryGenerator) {
    auto counting = engine::Asset::CreateInstance<CountingGenerator>();
    // Creating the asset has already run one update, before the manager knows the generator.
    EXPECT_EQ(counting->updates, 1);
    auto other = engine::Asset::CreateInstance<CountingGenerator>();
    // The null between the two generators must not stop the round before it reaches the second.
    manager->OfferGenerators = {counting, nullptr, other};
    manager->TryRemoteUpdateGenerators();
    EXPECT_EQ(counting->remoteUpdates, 1);
    EXPECT_EQ(other->remoteUpdates, 1);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
