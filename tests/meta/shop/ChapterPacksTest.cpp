/*
 * Runs the chapter pack offers, their popup and their purchase reward against a manual clock and a
 * window manager that records what is opened. The fixture builds a world with three packs, two of
 * them available, and registers its own recorder as a service by plain pointer. Run results raise
 * a death counter in the manager; the popup weighs that counter against a cool-down timer, and an
 * opening shows up in the recorded windows. Tests move the clock themselves and then step the
 * driver, so that the components get frames at the new time.
 */
#include "meta/shop/ChapterPackOfferDefinition.h"
#include "meta/shop/ChapterPackOfferGenerator.h"
#include "meta/shop/ChapterPackPopup.h"
#include "meta/shop/ChapterPackPurchaseReward.h"
#include "meta/shop/ChapterPackWindowContext.h"
#include "meta/shop/ChapterPacksManager.h"

#include "tests/economy/offers/OfferWorld.h"
#include "tests/persistence/conditions/FixedCondition.h"
#include "tests/persistence/savedata/SaveDataTest.h"
#include "tests/runs/ui/RecordingRewardClaimer.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"

#include "economy/offers/BaseOfferManager.h"
#include "economy/timers/ITimerManager.h"
#include "economy/timers/LocalTimerManager.h"

#include "view/game/WindowProvider.h"
#include "view/windows/IWindowManager.h"
#include "view/windows/WindowDefinition.h"

#include "persistence/conditions/ConditionServices.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteDataValue.h"
#include "persistence/remote/RemoteUpdateResolveResult.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "engine/assets/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::DateTime;
using base::runtime::TimeSpan;

// Visitor for WindowProvider::Fields that writes the window into the field named ChapterPackPopup.
// It keeps a reference, so the pointer passed in must outlive the visit.
struct PopupSetter {
    const std::shared_ptr<WindowDefinition>& value;
    template <class T>
    void operator()(const char* field, T& slot) {
        // The operator is instantiated for the type of each visited field, so the type is tested
        // at compile time: a window pointer could not be assigned to a slot of an unrelated type.
        if constexpr (std::is_same_v<T, std::shared_ptr<WindowDefinition>>)
            if (std::string(field) == "ChapterPackPopup") slot = value;
    }
};

// The number of purchase times the app save keeps for an offer.
struct PurchaseTimesReader {
    const std::string& offerId;
    std::size_t count = 0;
    template <class T>
    void operator()(const char* field, T& value) {
        // The lookup by offer id is compiled for the map type alone. An offer without an entry
        // leaves count at 0, and at() is reached after count() has found the key, so it does not
        // throw.
        if constexpr (std::is_same_v<T, std::map<std::string, std::vector<DateTime>>>)
            if (std::string(field) == "_boughtConditionalOfferTimeStamps" && value.count(offerId))
                count = value.at(offerId).size();
    }
};

std::size_t PurchaseTimes(const std::string& offerId) {
    PurchaseTimesReader reader{offerId};
    SaveData::AppData()->JsonMembers(reader);
    return reader.count;
}

class ChapterPacksTest : public SaveDataTest {
protected:
    ChapterPacksTest()
        : clock(std::make_shared<base::runtime::ManualClock>(
              DateTime(2026, 3, 2, 12, 0, 0, base::runtime::DateTimeKind::Utc), TimeSpan())) {
        // The clock goes in before the save is loaded and the timers start, so that setup code
        // asking for the time already gets noon on 2 March 2026.
        DateTime::SetClock(clock);
        LoadAll();
        engine::SceneObject* timerObject = engine::SceneObject::Create("Timers");
        // The component is added to an inactive object so that its interval is set before
        // activation; the packs manager below is prepared the same way.
        timerObject->SetActive(false);
        timerObject->AddComponent<LocalTimerManager>()->UpdateInterval = 1;
        timerObject->SetActive(true);
        for (const char* id : {"pack_a", "pack_b", "pack_c"})
            generator->chapterPacks.push_back(std::make_shared<ChapterPackOfferDefinition>(id));
        // pack_c stays in the list while its condition is false, which lets the tests tell being
        // listed from being available.
        generator->chapterPacks[2]->availabilityCondition = std::make_shared<FixedCondition>(false);
        offers = engine::SceneObject::Create("Offers")->AddComponent<BaseOfferManager>();
        offers->OfferGenerators.push_back(generator);
        auto provider = engine::Asset::CreateInstance<WindowProvider>();
        PopupSetter setter{popupWindow};
        provider->Fields(setter);
        GlobalData::RegisterData<WindowProvider>(provider);
        RegisterService<IWindowManager>(&windows);
        engine::SceneObject* object = engine::SceneObject::Create("ChapterPacks");
        object->SetActive(false);
        packs = object->AddComponent<ChapterPacksManager>();
        packs->_DestroyProtectionType = DestroyProtectionType::None;
        object->SetActive(true);
        popup = std::make_shared<ChapterPackPopup>();
        // The fixed seed keeps the draws repeatable, which the test that counts sixty draws relies
        // on.
        popup->SeedDraws(3);
        driver.Step();
    }
    // A destructor body runs before the members are destroyed, so windows still exists while it is
    // unregistered. The clock is reset last, which keeps the manual time in force while the world
    // is torn down.
    ~ChapterPacksTest() override {
        UnregisterService<IWindowManager>();
        engine::World::Reset();
        DateTime::ResetClock();
    }

    // Sets both settings, which are optional values. A test that wants one of them missing assigns
    // the fields directly instead.
    void Configure(int deaths, double seconds) {
        packs->PopupDeathCooldown = deaths;
        packs->PopuptTimeCoolDown = TimeSpan::FromSeconds(seconds);
    }
    // Calls add up: Wait(30) followed by Wait(61) leaves the clock 91 seconds further on.
    void Wait(double seconds) {
        clock->Advance(TimeSpan::FromSeconds(seconds));
        driver.Step();
        driver.Step();
    }
    // Null as long as the popup has not started its cool-down, so tests check the pointer before
    // reading the timer.
    static ITimerManager::TimerPtr Cooldown() {
        return Service<ITimerManager>()->GetTimerInfo(ChapterPackPopup::TimerId);
    }
    // Gives an empty string when no window was opened, and "?" when the last context is of another
    // type or carries no pack, so neither case passes for a pack id.
    std::string LastOpenedPack() const {
        if (windows.opened.empty()) return "";
        const auto* context = windows.opened.back().context.As<ChapterPackWindowContext>();
        return context && context->OfferDefinition ? context->OfferDefinition->OfferID() : "?";
    }

    std::shared_ptr<base::runtime::ManualClock> clock;
    std::shared_ptr<ChapterPackOfferGenerator> generator = engine::Asset::CreateInstance<ChapterPackOfferGenerator>();
    std::shared_ptr<WindowDefinition> popupWindow = engine::Asset::CreateInstance<WindowDefinition>();
    BaseOfferManager* offers = nullptr;
    RecordingWindows windows;
    ChapterPacksManager* packs = nullptr;
    std::shared_ptr<ChapterPackPopup> popup;
};

TEST_F(ChapterPacksTest, TheServiceListsAvailablePacksAndIsFoundByTheConditions) {
    // The fixture does not register this service; the manager has done so itself by the time its
    // object is active and a frame has run.
    EXPECT_EQ(Service<IChapterPacksService>(), packs);
    // Comparing addresses shows that the generator's own list is handed out, not a copy.
    EXPECT_EQ(&packs->GetAllOffers(), &generator->chapterPacks);
    ASSERT_EQ(packs->GetAllAvailableOffers().size(), 2U);
    EXPECT_EQ(packs->GetAllAvailableOffers()[1]->OfferID(), "pack_b");
    EXPECT_TRUE(packs->HasAnyAvailableOffers());
    // HasOffer goes by the id and not by availability: pack_c is found although its condition is
    // false, while Pack_A fails on its case.
    EXPECT_TRUE(packs->HasOffer("pack_c"));
    EXPECT_FALSE(packs->HasOffer("Pack_A"));
    // The conditions are swapped on packs the manager already holds, so the answer below has to
    // come from evaluating them again.
    for (auto& pack : generator->chapterPacks) pack->availabilityCondition = std::make_shared<FixedCondition>(false);
    EXPECT_FALSE(packs->HasAnyAvailableOffers());
}

TEST_F(ChapterPacksTest, OnlyADeathCountsTowardThePopup) {
    for (RunResultType result : {RunResultType::Completed, RunResultType::Surrender, RunResultType::Disconnect,
                                 RunResultType::Error, RunResultType::Died, RunResultType::Died})
        packs->OnRunFinished(result);
    EXPECT_EQ(packs->PopupDeathCounter(), 2);
    EXPECT_EQ(SaveData::AppData()->ChapterPackPopupDeathCounter(), 2);
}

TEST_F(ChapterPacksTest, NothingOpensWithoutAPackOrWithoutEitherRemoteSetting) {
    // A death limit of zero would otherwise open the popup on each try, so the missing time
    // setting is what blocks it here.
    packs->PopupDeathCooldown = 0;
    EXPECT_FALSE(popup->TryOpenWindow()) << "no time cool-down";
    packs->PopupDeathCooldown.reset();
    packs->PopuptTimeCoolDown = TimeSpan::FromSeconds(60);
    EXPECT_FALSE(popup->TryOpenWindow()) << "no death cool-down";
    Configure(0, 60);
    generator->chapterPacks.clear();
    EXPECT_FALSE(popup->TryOpenWindow()) << "no pack";
    EXPECT_TRUE(windows.opened.empty());
    // A blocked try must not start the cool-down either.
    EXPECT_EQ(Cooldown(), nullptr);
}

TEST_F(ChapterPacksTest, TheFirstRuleStartsTheCooldownAndTheExpiredTimerOpensAndRestartsIt) {
    Configure(3, 90.7);
    EXPECT_FALSE(popup->TryOpenWindow());
    EXPECT_TRUE(windows.opened.empty());
    ASSERT_NE(Cooldown(), nullptr);
    // The fraction of a second is cut off: 90.7 becomes 90, where rounding would give 91.
    EXPECT_FLOAT_EQ(Cooldown()->Duration(), 90.0f);
    Wait(30);
    EXPECT_FALSE(popup->TryOpenWindow()) << "the cool-down runs";
    EXPECT_TRUE(windows.opened.empty());
    // 30 and 61 seconds make 91, one past the timer's 90. No death was counted, so the expired
    // timer alone causes the opening.
    Wait(61);
    ASSERT_TRUE(Cooldown()->IsExpired());
    popup->TryOpenWindow();
    ASSERT_EQ(windows.opened.size(), 1U);
    EXPECT_EQ(windows.opened[0].definition, popupWindow);
    EXPECT_FALSE(Cooldown()->IsExpired()) << "restarted";
}

TEST_F(ChapterPacksTest, ReachingTheDeathsWhileTheCooldownRunsOpensResetsTheCounterAndKeepsTheTimer) {
    Configure(2, 600);
    // With no cool-down yet, this first call opens nothing and starts the 600 second timer, of
    // which 100 seconds pass below.
    popup->TryOpenWindow();
    Wait(100);
    const auto timer = Cooldown();
    const auto expires = timer->ExpireTicks();
    packs->OnRunFinished(RunResultType::Died);
    EXPECT_FALSE(popup->TryOpenWindow());
    EXPECT_EQ(packs->PopupDeathCounter(), 1);
    packs->OnRunFinished(RunResultType::Died);
    // The second death meets the limit of 2 while 500 seconds are still left. Opening this way
    // clears the counter but leaves the timer's end where it was.
    popup->TryOpenWindow();
    EXPECT_EQ(windows.opened.size(), 1U);
    EXPECT_EQ(packs->PopupDeathCounter(), 0);
    EXPECT_EQ(Cooldown()->ExpireTicks(), expires);
}

TEST_F(ChapterPacksTest, ADeathCooldownOfZeroOpensEveryTimeAndPacksAreDrawnWithEqualWeights) {
    Configure(0, 600);
    std::map<std::string, int> drawn;
    // The clock is not moved, so no cool-down can expire: a counter of 0 already meets the limit
    // of 0. Equal weights give about 30 draws for each of the two packs, and the bounds below ask
    // for at least 16.
    for (int i = 0; i < 60; ++i) {
        popup->TryOpenWindow();
        ASSERT_EQ(windows.opened.size(), static_cast<std::size_t>(i + 1));
        ++drawn[LastOpenedPack()];
    }
    // The size is checked before the lookups below, because operator[] would add a missing key and
    // hide a pack that was not drawn.
    EXPECT_EQ(drawn.size(), 2U) << "only the available packs";
    EXPECT_GT(drawn["pack_a"], 15);
    EXPECT_GT(drawn["pack_b"], 15);
}

TEST_F(ChapterPacksTest, TheRemoteSettingsAreReadAndBadOnesStayUnsetWithAWarning) {
    packs->ApplyPopupConfig(RemoteDataValue(R"({"DeathCooldown":4,"TimeCoolDown":"01:30:00"})"));
    EXPECT_EQ(packs->PopupDeathCooldown, 4);
    ASSERT_TRUE(packs->PopuptTimeCoolDown);
    EXPECT_EQ(packs->PopuptTimeCoolDown->TotalSeconds(), 5400.0);
    // Both settings are cleared so that values left from the previous config cannot satisfy the
    // next checks.
    packs->PopupDeathCooldown.reset();
    packs->PopuptTimeCoolDown.reset();
    // The time may also come wrapped in an object with a _timeSpan member; two minutes give 120
    // seconds.
    packs->ApplyPopupConfig(RemoteDataValue(R"({"TimeCoolDown":{"_timeSpan":"00:02:00"}})"));
    EXPECT_EQ(packs->PopuptTimeCoolDown->TotalSeconds(), 120.0);
    EXPECT_FALSE(packs->PopupDeathCooldown) << "a missing child leaves it unset";
    packs->PopuptTimeCoolDown.reset();
    // The capture starts after the valid configs, so the warnings it holds belong to the bad one:
    // a negative count and a text that is no time span.
    engine::LogCapture capture;
    packs->ApplyPopupConfig(RemoteDataValue(R"({"DeathCooldown":-1,"TimeCoolDown":"soon"})"));
    EXPECT_FALSE(packs->PopupDeathCooldown);
    EXPECT_FALSE(packs->PopuptTimeCoolDown);
    EXPECT_TRUE(capture.Contains("'DeathCooldown' is not applied"));
    EXPECT_TRUE(capture.Contains("'TimeCoolDown' is not applied"));
}

TEST_F(ChapterPacksTest, ARemoteListReplacesThePacksWholeAndAFailedOneKeepsThem) {
    const ChapterPackOfferGenerator::PackList remote{std::make_shared<ChapterPackOfferDefinition>("remote")};
    EXPECT_FALSE(generator->ApplyRemotePacks(remote, RemoteUpdateResolveResult::Fail));
    EXPECT_EQ(generator->chapterPacks.size(), 3U);
    EXPECT_TRUE(generator->ApplyRemotePacks(remote, RemoteUpdateResolveResult::Success));
    ASSERT_EQ(generator->RealCurrencyOffers().size(), 1U);
    EXPECT_EQ(generator->RealCurrencyOffers()[0]->OfferID(), "remote");
    // An empty list that arrived successfully counts as an answer and clears the packs, unlike the
    // failed update above, which kept all three.
    EXPECT_TRUE(generator->ApplyRemotePacks({}, RemoteUpdateResolveResult::Success));
    EXPECT_TRUE(generator->chapterPacks.empty());
    EXPECT_FALSE(packs->HasAnyAvailableOffers());
}

TEST_F(ChapterPacksTest, ThePurchaseTimesAreReadThroughTheServiceLatestFirst) {
    DateTime time;
    EXPECT_FALSE(packs->TryGetLastBoughtTimeStamp("pack_a", time));
    EXPECT_EQ(time, DateTime::MinValue);
    SaveData::AppData()->SetConditionalOfferBoughtTimeStamp("pack_a", DateTime(2026, 1, 1, 0, 0, 0));
    SaveData::AppData()->SetConditionalOfferBoughtTimeStamp("pack_a", DateTime(2026, 2, 1, 0, 0, 0));
    EXPECT_TRUE(packs->TryGetLastBoughtTimeStamp("pack_a", time));
    EXPECT_EQ(time, DateTime(2026, 2, 1, 0, 0, 0));
    EXPECT_FALSE(packs->TryGetLastBoughtTimeStamp("unknown", time));
}

TEST_F(ChapterPacksTest, APurchaseRecordsItsTimeOnlyWhenTheRewardIsGranted) {
    RecordingClaimer claimer;
    RegisterService<IGlobalRewardClaimer>(&claimer);
    auto gold = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    gold->SetUniqueID("Gold");
    const auto pack = generator->chapterPacks[0];
    pack->SetRewardDefinition(std::make_shared<CurrencyIntRewardDefinition>(gold, 500));
    auto resolver = engine::Asset::CreateInstance<ChapterPackPurchaseReward>();
    resolver->openClaimWindow = false;
    DateTime time;
    // Each pass sets the clock to a new hour, so the hour read back tells which purchase wrote the
    // time.
    for (int hour : {13, 14, 15}) {
        clock->SetUtcNow(DateTime(2026, 3, 2, hour, 0, 0, base::runtime::DateTimeKind::Utc));
        EXPECT_TRUE(resolver->ApplyReward(pack, nullptr));
        ASSERT_TRUE(pack->TryGetLastBoughtTimeStamp(time));
        EXPECT_EQ(time.Hour(), hour);
    }
    EXPECT_EQ(claimer.claimed.size(), 3U);
    ASSERT_TRUE(pack->TryGetLastBoughtTimeStamp(time));
    EXPECT_EQ(time, DateTime::Now());
    // The save keeps one entry for each of the three purchases instead of overwriting the earlier
    // ones.
    EXPECT_EQ(PurchaseTimes("pack_a"), 3U);

    // With the claim refused at 16 o'clock, the last recorded hour has to stay 15.
    claimer.refuse = true;
    clock->SetUtcNow(DateTime(2026, 3, 2, 16, 0, 0, base::runtime::DateTimeKind::Utc));
    EXPECT_FALSE(resolver->ApplyReward(pack, nullptr));
    ASSERT_TRUE(pack->TryGetLastBoughtTimeStamp(time));
    EXPECT_EQ(time.Hour(), 15);
    // The claimer is local to this test and dies before the fixture does, so it must leave the
    // service registry here.
    UnregisterService<IGlobalRewardClaimer>();
}

// The names of the designer fields of a type.
struct FieldNames {
    std::vector<std::string> names;
    template <class T>
    void operator()(const char* field, T&) {
        names.emplace_back(field);
    }
};

TEST_F(ChapterPacksTest, ThePurchaseRewardKeepsTheResolversDesignerFields) {
    auto resolver = engine::Asset::CreateInstance<ChapterPackPurchaseReward>();
    FieldNames fields;
    resolver->Fields(fields);
    // Comparing the whole vector checks the order as well as the names, so adding, renaming or
    // reordering a visited field fails the test.
    EXPECT_EQ(fields.names, (std::vector<std::string>{"openClaimWindow", "claimWindowDefinition"}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
