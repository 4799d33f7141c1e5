// The priority strategy: the groups searched in order, the offer wall's own provider, the shown-advert
// notices and the parts the Part leaves unimplemented.
#include "services/ads/PriorityAdsManager.h"

#include "tests/services/ads/FakeAdUnits.h"

#include "tests/engine/EngineTest.h"

#include "core/services/DefaultGame.h"

#include "engine/core/ConstructionBatch.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Each test builds providers on their own scene objects and places them in the manager's groups,
// which stay empty until then. The fakes count calls, so a test can tell which provider served and
// that the others were left alone.
class PriorityAdsManagerTest : public engine::test::EngineTest {
protected:
    PriorityAdsManagerTest() {
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        driver.Step();
        manager = engine::SceneObject::Create("Ads")->AddComponent<PriorityAdsManager>();
    }
    // A provider with an interstitial and a popup, each loaded as given.
    FakeAdverts* Provider(const std::string& name, bool interstitialLoaded, bool popupLoaded = false) {
        auto* object = engine::SceneObject::Create(name);
        engine::ConstructionBatch batch;
        // The units are added ahead of the provider component and within one batch, so they are
        // already on the object when the batch closes.
        object->AddComponent<FakeInterstitialUnit>()->loaded = interstitialLoaded;
        object->AddComponent<FakePopupUnit>()->loaded = popupLoaded;
        auto* provider = object->AddComponent<FakeAdverts>();
        provider->SetDontDestroyOnLoad = false;
        return provider;
    }
    static FakeInterstitialUnit* Interstitial(FakeAdverts* provider) {
        return provider->GetSceneObject()->GetComponent<FakeInterstitialUnit>();
    }
    static FakePopupUnit* Popup(FakeAdverts* provider) {
        return provider->GetSceneObject()->GetComponent<FakePopupUnit>();
    }

    PriorityAdsManager* manager = nullptr;
};

// Unloading the serving unit step by step moves the choice from FirstPriority to MiddleRoundRobin
// and then to BackFill. Middle and Back are loaded from the start, so position decides and not
// readiness alone.
TEST_F(PriorityAdsManagerTest, TheFirstLoadedUnitInGroupOrderServes) {
    FakeAdverts* first0 = Provider("First0", false);
    FakeAdverts* first1 = Provider("First1", true);
    FakeAdverts* middle = Provider("Middle", true);
    FakeAdverts* back = Provider("Back", true);
    // The empty slot must be passed over by the search without ending it, as First1 comes after
    // it. GetAdverts keeps the slot, so its callers have to expect null entries.
    manager->FirstPriority = {first0, nullptr, first1};
    manager->MiddleRoundRobin = {middle};
    manager->BackFill = {back};
    ASSERT_TRUE(manager->ShowInterstitialIfReady("AfterRun"));
    EXPECT_EQ(Interstitial(first1)->shows, 1);
    EXPECT_EQ(Interstitial(middle)->shows + Interstitial(back)->shows + Interstitial(first0)->shows, 0);
    Interstitial(first1)->loaded = false;
    ASSERT_TRUE(manager->ShowInterstitialIfReady("AfterRun"));
    EXPECT_EQ(Interstitial(middle)->shows, 1);
    Interstitial(middle)->loaded = false;
    EXPECT_EQ(manager->GetHighestPriorityLoadedInterstitial(), Interstitial(back));
    Interstitial(back)->loaded = false;
    EXPECT_FALSE(manager->IsInterstitialReady());
    EXPECT_FALSE(manager->ShowInterstitialIfReady("AfterRun"));
    EXPECT_EQ(manager->GetAdverts(), (std::vector<AAdverts*>{first0, nullptr, first1, middle, back}));
}

// Other has no popup loaded and sits in a later group, yet it is told the placement as well. The
// notice goes by membership in a group, not by who served or who was ready.
TEST_F(PriorityAdsManagerTest, APopupShownTellsEveryGroupedProvidersListeningPopupUnit) {
    FakeAdverts* serving = Provider("Serving", false, true);
    FakeAdverts* other = Provider("Other", false, false);
    manager->MiddleRoundRobin = {serving};
    manager->BackFill = {other};
    EXPECT_TRUE(manager->IsPopupReady());
    ASSERT_TRUE(manager->ShowPopupIfReady("Menu"));
    EXPECT_EQ(Popup(serving)->shownPlacements, std::vector<std::string>{"Menu"});
    EXPECT_EQ(Popup(other)->shownPlacements, std::vector<std::string>{"Menu"});
    manager->SetHasRemoveAds(true);
    EXPECT_FALSE(manager->ShowPopupIfReady("Menu"));
}

TEST_F(PriorityAdsManagerTest, TheOfferWallComesFromItsOwnProviderAndWithoutItTheQueryFails) {
    // Without a provider the caller gets a promise that has already failed, not null, so it can
    // handle this like any other failed query.
    auto promise = manager->GetOfferWallCurrencyUpdate();
    ASSERT_NE(promise, nullptr);
    EXPECT_EQ(promise->State(), FailablePromiseState::Failed);
    EXPECT_EQ(promise->Error(), "OfferWall not available");
    EXPECT_FALSE(manager->IsOfferWallReady());

    auto* object = engine::SceneObject::Create("Wall");
    FakeOfferWallUnit* wall = nullptr;
    {
        engine::ConstructionBatch batch;
        wall = object->AddComponent<FakeOfferWallUnit>();
        // The provider is set here and in none of the three groups, so the calls below can reach
        // the wall through this field alone.
        manager->AdvertsWithOfferWall = object->AddComponent<FakeAdverts>();
        manager->AdvertsWithOfferWall.Get()->SetDontDestroyOnLoad = false;
    }
    EXPECT_TRUE(manager->ShowOfferWallIfReady("Shop"));
    EXPECT_EQ(wall->placement, "Shop");
    // Equality of the pointers shows that the unit's own promise is passed on, without a wrapper
    // around it.
    EXPECT_EQ(manager->GetOfferWallCurrencyUpdate(), wall->promise);
}

TEST_F(PriorityAdsManagerTest, TheFirstBannerCallFixesTheBannerUnitForGood) {
    const auto banner = [](const char* name) {
        auto* object = engine::SceneObject::Create(name);
        engine::ConstructionBatch batch;
        auto* unit = object->AddComponent<FakeBannerUnit>();
        object->AddComponent<FakeAdverts>()->SetDontDestroyOnLoad = false;
        return unit;
    };
    FakeBannerUnit* back = banner("Back");
    FakeBannerUnit* first = banner("First");
    // Back is the sole provider known at the first banner call, so that call settles on it.
    manager->BackFill = {back->GetSceneObject()->GetComponent<FakeAdverts>()};
    EXPECT_TRUE(manager->PreloadBanner(BannerPosition::Bottom, BannerSize::Normal));
    EXPECT_EQ(back->preloads, 1);
    // A better-placed provider added later is not switched to.
    manager->FirstPriority = {first->GetSceneObject()->GetComponent<FakeAdverts>()};
    // First is now both better placed and loaded, which would win a new search. The show still
    // goes to Back, so the choice made by PreloadBanner is kept.
    first->loaded = true;
    EXPECT_TRUE(manager->ShowBannerIfReady(BannerPosition::Bottom, BannerSize::Normal));
    EXPECT_EQ(back->shows, 1);
    EXPECT_EQ(first->shows + first->preloads, 0);
}

TEST_F(PriorityAdsManagerTest, BannerReadinessIsNotImplementedAndAnUnknownKindIsRefused) {
    EXPECT_THROW((void)manager->IsBannerReady(), std::logic_error);
    // The value 7 names no advert kind. The cast gets it past the compiler, and the manager must
    // reject it at run time.
    EXPECT_THROW(manager->NotifyOnShownListeners(static_cast<BaseAdsManager::AdType>(7), "x"), std::out_of_range);
    // With all groups empty there is no banner unit to hold, and the show answers false instead of
    // throwing.
    EXPECT_FALSE(manager->ShowBannerIfReady(BannerPosition::Top, BannerSize::Normal));
}

// The list of signalled values is compared right after each call, with no engine step between
// them, so a signal put off to a later step would fail the test.
TEST_F(PriorityAdsManagerTest, TheHeldBannerShowsHidesAndIsDestroyedAndEachChangeIsSignalledAtOnce) {
    auto* object = engine::SceneObject::Create("Banner");
    FakeBannerUnit* banner = nullptr;
    FakeAdverts* provider = nullptr;
    {
        engine::ConstructionBatch batch;
        banner = object->AddComponent<FakeBannerUnit>();
        provider = object->AddComponent<FakeAdverts>();
        provider->SetDontDestroyOnLoad = false;
    }
    banner->loaded = true;
    manager->FirstPriority = {provider};
    std::vector<bool> visible;
    // The listener writes to a local vector by reference, so no banner change may be signalled
    // after the test body ends.
    manager->OnBannerVisibilityChangSignal().AddListener(
        base::signals::Signal<bool>::Callback::FromLambda([&visible](bool shown) { visible.push_back(shown); }));
    ASSERT_TRUE(manager->ShowBannerIfReady(BannerPosition::Top, BannerSize::Normal));
    EXPECT_EQ(visible, std::vector<bool>{true});
    manager->HideBanner(BannerPosition::Top);
    EXPECT_EQ(banner->hides, 1);
    EXPECT_EQ(visible, (std::vector<bool>{true, false}));
    manager->DestroyBanner();
    EXPECT_EQ(banner->destroys, 1);
    // Destroying signals false although the banner was already hidden, so listeners can receive
    // the same value twice in a row.
    EXPECT_EQ(visible, (std::vector<bool>{true, false, false}));
    // Destroyed, the banner is no longer visible: a hide asks nothing of the unit.
    manager->HideBanner(BannerPosition::Top);
    EXPECT_EQ(banner->hides, 1);
    // A show the unit refuses is not signalled.
    banner->showable = false;
    EXPECT_FALSE(manager->ShowBannerIfReady(BannerPosition::Top, BannerSize::Normal));
    // Still the three earlier entries: neither the hide after the destroy nor the refused show
    // added one.
    EXPECT_EQ(visible.size(), 3u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
