/*
 * Checks the shop chest manager together with real timer and currency managers, with time supplied
 * by a manual clock. The fixture builds the timers and currencies first; most tests then call
 * Start, which fills in the manager while its scene object is inactive and runs its loading
 * routine. From there a test moves the clock with Wait or sets key balances with Keys, and reads
 * the result from the running timers and the two notification badges. The clock is installed
 * globally, so the fixture takes it out again at the end.
 */
#include "meta/shop/ShopChestManager.h"
#include "meta/shop/ChestTimerData.h"
#include "meta/shop/IShopChestManager.h"
#include "meta/shop/ShopChestType.h"

#include "tests/persistence/savedata/SaveDataTest.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/timers/ITimerManager.h"
#include "economy/timers/LocalTimerManager.h"
#include "economy/timers/TimerListener.h"
#include "economy/timers/TimerState.h"

#include "services/notifications/GlobalNotificationHolder.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/storage/DirtyFlag.h"

#include "core/services/Services.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::DateTime;
using base::runtime::TimeSpan;

// Holds two key currencies, an unrelated third one and a timer manager. The chest manager is left
// out on purpose, so a test can prepare timers before it loads; chests stays null until Start has
// run.
class ShopChestManagerTest : public SaveDataTest {
protected:
    ShopChestManagerTest()
        : clock(std::make_shared<base::runtime::ManualClock>(
              DateTime(2026, 3, 2, 12, 0, 0, base::runtime::DateTimeKind::Utc), TimeSpan())) {
        DateTime::SetClock(clock);
        LoadAll();
        // A count of 3 makes this a later launch, so timers get their normal length. With 0 the
        // rare timer would start with 60 seconds instead of 3600.
        SaveData::AppData()->SetAppOpenCount(3);
        engine::SceneObject* timerObject = engine::SceneObject::Create("Timers");
        // The object is inactive while the component is added, so the update interval is set
        // before the timer manager becomes active.
        timerObject->SetActive(false);
        timerObject->AddComponent<LocalTimerManager>()->UpdateInterval = 1;
        timerObject->SetActive(true);
        rareKey->SetUniqueID("chest_key_rare");
        legendaryKey->SetUniqueID("chest_key_legendary");
        other->SetUniqueID("Gold");
        currencies = engine::SceneObject::Create("Currencies")->AddComponent<CurrencyManager>();
        currencies->_DestroyProtectionType = DestroyProtectionType::None;
        currencies->CurrencyDefinitions = {rareKey, legendaryKey, other};
        currencies->StartRoutine(currencies->LoadingRoutine());
        driver.Run(2);
    }
    ~ShopChestManagerTest() override {
        // The world goes first, so objects being torn down still see the manual clock. Leaving
        // that clock installed would freeze time for later tests in the same process.
        engine::World::Reset();
        DateTime::ResetClock();
    }

    // Gives each entry a listener of its own, so the rare and legendary timers report their state
    // separately. Both lengths are in seconds.
    static ChestTimerData Entry(ShopChestType type, const std::string& id, int firstRun, int duration) {
        ChestTimerData data(type);
        data.timerID = id;
        data.firstRunDuration = firstRun;
        data.duration = duration;
        data.timerListener = std::make_shared<TimerListener>();
        return data;
    }
    // Must be called before a test uses chests. Badges, keys and timer entries are assigned while
    // the object is inactive, so they are complete when it is activated and the loading routine
    // starts the timers.
    ShopChestManager* Start() {
        engine::SceneObject* object = engine::SceneObject::Create("ShopChests");
        object->SetActive(false);
        chests = object->AddComponent<ShopChestManager>();
        chests->_DestroyProtectionType = DestroyProtectionType::None;
        chests->rareChestNotification = rareBadge;
        chests->legendaryChestNotification = legendaryBadge;
        chests->_rareKeyCurrency = rareKey;
        chests->_legendaryKeyCurrency = legendaryKey;
        chests->_timerData = {Entry(ShopChestType::Rare, "RareVideo", 60, 3600),
                              Entry(ShopChestType::Legendary, "LegendaryVideo", 120, 7200)};
        object->SetActive(true);
        chests->StartRoutine(chests->LoadingRoutine());
        driver.Step();
        return chests;
    }
    // Moving the clock alone runs no frame; the steps afterwards let the timer manager notice the
    // new time and pass an expiry on.
    void Wait(double seconds) {
        clock->Advance(TimeSpan::FromSeconds(seconds));
        driver.Step();
        driver.Step();
    }
    static ITimerManager& Timers() { return *Service<ITimerManager>(); }
    // Returns -1 when no timer has this id, which can't be confused with the positive lengths the
    // tests expect.
    static float DurationOf(const std::string& id) {
        const ITimerManager::TimerPtr timer = Timers().GetTimerInfo(id);
        return timer ? timer->Duration() : -1.0f;
    }
    // Sets the balance to the amount instead of adding to it, so a loop can go from 2 keys back to
    // 0.
    void Keys(const std::shared_ptr<CurrencyDefinitionInt>& key, int amount) {
        currencies->SetCurrency<int>(key, amount, DirtyFlag::NoChange);
    }

    std::shared_ptr<base::runtime::ManualClock> clock;
    std::shared_ptr<CurrencyDefinitionInt> rareKey = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    std::shared_ptr<CurrencyDefinitionInt> legendaryKey = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    std::shared_ptr<CurrencyDefinitionInt> other = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    std::shared_ptr<GlobalNotificationHolder> rareBadge = engine::Asset::CreateInstance<GlobalNotificationHolder>();
    std::shared_ptr<GlobalNotificationHolder> legendaryBadge =
        engine::Asset::CreateInstance<GlobalNotificationHolder>();
    CurrencyManager* currencies = nullptr;
    ShopChestManager* chests = nullptr;
};

TEST_F(ShopChestManagerTest, LoadingStartsEveryTimerThatIsNotRunningAndRegistersTheService) {
    // This timer exists before the manager loads, so it has to keep its 500 seconds. Restarting it
    // would show 7200, the entry's own length.
    Timers().CreateTimer("LegendaryVideo", 500.0f);
    Start();
    EXPECT_EQ(Service<IShopChestManager>(), chests);
    EXPECT_FLOAT_EQ(DurationOf("RareVideo"), 3600.0f);
    EXPECT_FLOAT_EQ(DurationOf("LegendaryVideo"), 500.0f);
    ASSERT_NE(chests->GetTimerController(ShopChestType::Rare), nullptr);
    EXPECT_EQ(chests->GetTimerController(ShopChestType::Rare)->State(), TimerState::Running);
    EXPECT_EQ(chests->GetTimerController(ShopChestType::Ultimate), nullptr);
}

// The first launch wins over a given length: 900 is asked for, yet 60 is used. Later a given
// length counts from 1 upwards, while 0 and -5 fall back to the entry's 3600. Each case also
// restarts a timer that is already running, so its old length must be replaced.
TEST_F(ShopChestManagerTest, ATimerRunsForItsFirstRunLengthOnTheFirstLaunchElseTheGivenOrItsOwn) {
    Start();
    const struct {
        const char* what;
        int appOpens;
        int duration;
        float expected;
    } cases[] = {
        {"first launch", 0, 900, 60.0f},      {"later, given", 4, 900, 900.0f},      {"later, given 1", 4, 1, 1.0f},
        {"later, none given", 4, 0, 3600.0f}, {"later, below zero", 4, -5, 3600.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SaveData::AppData()->SetAppOpenCount(c.appOpens);
        EXPECT_TRUE(chests->StartTimer(ShopChestType::Rare, c.duration));
        EXPECT_FLOAT_EQ(DurationOf("RareVideo"), c.expected);
    }
}

TEST_F(ShopChestManagerTest, AChestWithoutTimerDataStartsNothing) {
    Start();
    const std::size_t before = Timers().GetRunningTimersWithPrefix("").size();
    // The two timers are the ones started on loading; Ultimate has no entry and must not add a
    // third.
    ASSERT_EQ(before, 2u);
    EXPECT_FALSE(chests->StartTimer(ShopChestType::Ultimate, 100));
    EXPECT_EQ(Timers().GetRunningTimersWithPrefix("").size(), before);
}

// A badge adds one for holding keys, however many, and one for an expired timer. Two keys with an
// expired timer therefore give 2, not 3.
TEST_F(ShopChestManagerTest, ABadgeCountsAHeldKeyAndAnExpiredCoolDown) {
    Start();
    const struct {
        const char* what;
        int keys;
        bool expired;
        int expected;
    } cases[] = {
        {"two keys, expired", 2, true, 2},
        {"no key, running", 0, false, 0},
        {"a key, running", 1, false, 1},
        {"no key, expired", 0, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both timers are restarted in each case, so an expiry from the case before doesn't carry
        // over. 10 seconds are over after the wait of 20, while 100000 are still running after 1.
        chests->StartTimer(ShopChestType::Rare, c.expired ? 10 : 100000);
        chests->StartTimer(ShopChestType::Legendary, c.expired ? 10 : 100000);
        Wait(c.expired ? 20.0 : 1.0);
        Keys(rareKey, c.keys);
        Keys(legendaryKey, c.keys);
        EXPECT_EQ(rareBadge->OwnNotificationsCount(), c.expected);
        EXPECT_EQ(legendaryBadge->OwnNotificationsCount(), c.expected);
    }
}

TEST_F(ShopChestManagerTest, TheBadgesFollowOnlyTheKeyCurrencies) {
    Start();
    EXPECT_EQ(rareBadge->OwnNotificationsCount(), 0);
    Keys(rareKey, 3);
    EXPECT_EQ(rareBadge->OwnNotificationsCount(), 1);
    EXPECT_EQ(legendaryBadge->OwnNotificationsCount(), 0);
    Keys(legendaryKey, 1);
    EXPECT_EQ(legendaryBadge->OwnNotificationsCount(), 1);

    // A change of another currency recounts nothing: the badge keeps a count set by hand.
    rareBadge->SetOwnNotificationsCount(5);
    // A recount at this point would replace the 5 with 1, since three rare keys are held and the
    // timer is still running.
    Keys(other, 10);
    EXPECT_EQ(rareBadge->OwnNotificationsCount(), 5);
    chests->UpdateNotification();
    EXPECT_EQ(rareBadge->OwnNotificationsCount(), 1);
}

TEST_F(ShopChestManagerTest, TheDestroyedServiceLetsItsTimersAndTheKeysGo) {
    Start();
    // Keeps its own reference to the listener, because chests must not be used once its scene
    // object is destroyed.
    const std::shared_ptr<TimerListener> rare = chests->_timerData.front().timerListener;
    ASSERT_EQ(rare->State(), TimerState::Running);
    engine::Object::DestroyImmediate(chests->GetSceneObject());
    EXPECT_EQ(Service<IShopChestManager>(), nullptr);
    EXPECT_EQ(rare->State(), TimerState::Undefined);
    // The 7 is a marker: if the destroyed manager were still listening to key changes, the recount
    // would overwrite it.
    rareBadge->SetOwnNotificationsCount(7);
    Keys(rareKey, 4);
    EXPECT_EQ(rareBadge->OwnNotificationsCount(), 7);
}

// The match is exact and case-sensitive. Ultimate is known by its base id alone, so its Video form
// yields no value, as does the lower-case rare id.
TEST_F(ShopChestManagerTest, EveryChestOfferIdMapsToItsBaseChest) {
    Start();
    const struct {
        const char* offerID;
        std::optional<std::string> base;
    } cases[] = {
        {"RareChestVideo", "RareChest"},
        {"RareChestKey", "RareChest"},
        {"RareChest", "RareChest"},
        {"LegendaryChestVideo", "LegendaryChest"},
        {"LegendaryChestKey", "LegendaryChest"},
        {"LegendaryChest", "LegendaryChest"},
        {"UltimateChest", "UltimateChest"},
        {"UltimateChestVideo", std::nullopt},
        {"rarechest", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(chests->GetBaseChestID(c.offerID), c.base) << c.offerID;
}

TEST_F(ShopChestManagerTest, EntriesAreEqualByTypeOnly) {
    const ChestTimerData a = Entry(ShopChestType::Legendary, "A", 1, 2);
    const ChestTimerData b = Entry(ShopChestType::Legendary, "B", 3, 4);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == Entry(ShopChestType::Rare, "A", 1, 2));
    // Entries that compare equal must have equal hashes in unordered containers, so the hash can't
    // take in the id or the lengths.
    EXPECT_EQ(std::hash<ChestTimerData>()(a), 1u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
