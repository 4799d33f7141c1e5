/*
 * Sets up everything a special offer ladder test needs and gives it short ways to drive time and
 * read results. The constructor builds the clock, save, timers, config and service doubles; the
 * test may then adjust the config and calls StartManager before it uses the manager. Time moves
 * only through Pass, which advances the clock, refreshes the timers and steps the driver, while
 * Settle does the same without moving the clock. The doubles are registered as services by address
 * and taken out again in the destructor.
 */
#pragma once
// A loaded first-launch save, the device clock at 2026-03-02 09:00 (local = UTC), a timer service, the
// ladder's offer and cooldown timers, a window service that opens a record for every window, a
// recording reward claimer, and the game's ladder of three rungs ("low", "mid", "high", each granting a
// saved leaf of its own name), created on demand after the player passed the gate.

#include "meta/offers/QuarnisSpecialOfferManager.h"
#include "meta/offers/SpecialOffersConfig.h"
#include "meta/offers/ladder/QuarnisSpecialOfferDefinition.h"

#include "tests/economy/offers/OfferWorld.h"
#include "tests/economy/rewards/RewardDoubles.h"
#include "tests/persistence/savedata/SaveDataTest.h"
#include "tests/runs/ui/RecordingRewardClaimer.h"

#include "economy/rewards/MultiRewardDefinition.h"
#include "economy/timers/BaseTimerController.h"
#include "economy/timers/ITimerManager.h"
#include "economy/timers/LocalTimerManager.h"

#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"

#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/records/IRewardDefinition.h"
#include "economy/records/IRewardInstance.h"
#include "meta/records/OfferDataSO.h"
#include "meta/records/SpecialOffersSO.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "base/json/JsonTypeHooks.h"
#include "base/json/JsonTypeRegistration.h"
#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "base/runtime/TypeCatalogue.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace quarnis::test {

// A test leaf the offers save can write (as "SavedLeaf", with its tag).
class SavedLeaf : public TestLeaf {
public:
    using TestLeaf::TestLeaf;
    // The base members come first and the tag is added under its own key, so a leaf read back from
    // the save can still be told from another.
    template <class V>
    void JsonMembers(V& v) {
        TestLeaf::JsonMembers(v);
        v("tag", tag);
    }
};

// Registered once for every test executable that includes this fixture.
inline const bool savedLeafRegistered = [] {
    // The attribute gives the short name that is written as the type in the JSON, and the
    // extension gives the hooks that read and write the members. A reward held through
    // IRewardInstance needs both to be saved with its real type.
    base::runtime::TypeRegistrar::Of<SavedLeaf, IRewardInstance>("Tests.Offers.SavedLeaf", "Tests")
        .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "SavedLeaf")
        .Extension(typeid(base::json::JsonTypeHooks), &base::json::JsonTypeHooksFor<SavedLeaf>::Table);
    return true;
}();

// Rolls a new saved leaf of its tag every time.
class SavedLeafDefinition : public IRewardDefinition {
public:
    explicit SavedLeafDefinition(std::string tag) : _tag(std::move(tag)) {}
    // A new object each time lets a test see a re-roll: two rewards of one rung have the same tag
    // but different addresses.
    std::shared_ptr<IRewardInstance> CreateReward(bool) override { return std::make_shared<SavedLeaf>(_tag); }
    bool TryCreateReward(std::shared_ptr<IRewardInstance>& reward) override {
        reward = CreateReward(false);
        return true;
    }

private:
    std::string _tag;
};

// Records the windows and opens a record for each one.
class RecordOpeningWindows : public RecordingWindows {
public:
    RecordPtr OpenWindowOnRoot(const DefinitionPtr& definition, const ObjectValue& context,
                               const WindowDetail::ClosedCallback& closed,
                               const WindowDetail::RecordCallback& opened) override {
        // The base call still notes the definition and context in opened; its return value is
        // dropped, as the record made below is handed out instead.
        RecordingWindows::OpenWindowOnRoot(definition, context, closed, opened);
        records.push_back(std::make_shared<WindowDetail>());
        return records.back();
    }
    // Kept so that a test can close a window later by raising the events of its record. The
    // indices match those of the recorded openings as long as windows are opened through this
    // method.
    std::vector<RecordPtr> records;
};

// Members shared by the ladder tests. The manager is not created here, so manager stays null until
// StartManager has run, and helpers that read it, such as ActiveID, must come after that.
class SpecialOfferLadderFixture : public SaveDataTest {
protected:
    using DateTime = base::runtime::DateTime;
    using TimeSpan = base::runtime::TimeSpan;

    SpecialOfferLadderFixture()
        : clock(std::make_shared<base::runtime::ManualClock>(
              DateTime(2026, 3, 2, 9, 0, 0, base::runtime::DateTimeKind::Utc), TimeSpan())) {
        // The manual clock is installed before anything is loaded or timed, so the times that
        // follow are counted from 09:00 and can be compared exactly.
        DateTime::SetClock(clock);
        LoadAll();
        engine::SceneObject* timers = engine::SceneObject::Create("Timers");
        // Inactive while the component is added, so that the interval is set before the timer
        // service is activated.
        timers->SetActive(false);
        timers->AddComponent<LocalTimerManager>()->UpdateInterval = 1;
        timers->SetActive(true);
        // The timers are made after their service is active, and the step lets both sides settle
        // before a test begins.
        offerTimer = Timer("SpecialOffer");
        cooldownTimer = Timer("SpecialOfferCooldown");
        driver.Step();

        config = engine::Asset::CreateInstance<SpecialOffersConfig>();
        for (const char* id : {"low", "mid", "high"}) config->SpecialOffersGenerators.push_back(Rung(id));
        // The services get the addresses of fixture members, so the destructor must unregister
        // them before those members are destroyed.
        RegisterService<IWindowManager>(&windows);
        RegisterService<IGlobalRewardClaimer>(&claimer);
        // Done by default because most tests are about the ladder and not its gate; a test of the
        // gate overwrites this progress.
        PassTheGate();
    }
    ~SpecialOfferLadderFixture() override {
        UnregisterService<IGlobalRewardClaimer>(&claimer);
        UnregisterService<IWindowManager>(&windows);
        // Destroys the scene objects while the fixture's config, windows and claimer still exist,
        // and before the manual clock is taken away.
        engine::World::Reset();
        DateTime::ResetClock();
    }

    // The id is used as the offer id, in the name and as the tag of the reward, so a claimed tag
    // tells which rung was granted. With the defaults a rung lasts one hour at a 75 percent
    // discount.
    static std::shared_ptr<ladder::QuarnisSpecialOfferDefinition> Rung(const std::string& id, double hours = 1.0,
                                                                       int discount = 75) {
        auto rung = std::make_shared<ladder::QuarnisSpecialOfferDefinition>();
        rung->_offerID = id;
        rung->_offerName = "Offer/" + id;
        rung->_hourDuration = hours;
        rung->_percentDiscount = discount;
        rung->RewardDefinition = std::make_shared<MultiRewardDefinition>(std::make_shared<SavedLeafDefinition>(id));
        return rung;
    }

    BaseTimerController* Timer(const std::string& id) {
        engine::SceneObject* object = engine::SceneObject::Create(id);
        object->SetActive(false);
        auto* timer = object->AddComponent<BaseTimerController>();
        // The id has to be set while the object is inactive, so that the timer has it when it is
        // activated.
        timer->_timerID = id;
        object->SetActive(true);
        return timer;
    }

    // Room 15, the shop screen seen once and the dungeon screen twice.
    static void PassTheGate() {
        AppDataSO& app = *SaveData::AppData();
        app.SetLastRoomEntered(15);
        app.RegisterScreensOpened("ShopScreen");
        app.RegisterScreensOpened("DungeonScreen");
        app.RegisterScreensOpened("DungeonScreen");
    }

    // A test calls this once, after any config change that must be in place at the start. Config,
    // windows and timers are assigned while the object is inactive, and the step then lets the
    // manager start.
    QuarnisSpecialOfferManager* StartManager() {
        engine::SceneObject* object = engine::SceneObject::Create("SpecialOffers");
        object->SetActive(false);
        manager = object->AddComponent<QuarnisSpecialOfferManager>();
        // Without this protection the manager is destroyed with the other scene objects by the
        // world reset.
        manager->_DestroyProtectionType = DestroyProtectionType::None;
        manager->Config = config;
        manager->SpecialOfferWindow = offerWindow;
        manager->ClaimRewardWindow = claimWindow;
        manager->_specialOfferTimer = offerTimer;
        manager->_specialOfferCooldownTimer = cooldownTimer;
        object->SetActive(true);
        driver.Step();
        return manager;
    }

    // Moves the clock and lets the timer service and the timers' listeners see it.
    void Pass(TimeSpan by) {
        // The order matters: the refresh must see the new time, and the step afterwards lets
        // listeners act on what the refresh found. A jump is one refresh, however long it is.
        clock->Advance(by);
        Service<ITimerManager>()->RefreshAll();
        driver.Step();
    }
    // For changes made without time passing, such as a timer that was just started or ended.
    void Settle() {
        Service<ITimerManager>()->RefreshAll();
        driver.Step();
    }

    // A reference into the live offers data, fetched again on each call, so what a test writes
    // here is what the manager reads.
    static SpecialOffersSO& History() { return SaveData::OfferData()->SpecialOffers(); }
    std::string ActiveID() const {
        const auto active = manager->GetActiveOffer();
        // An empty string stands for no active offer, so a comparison with an id fails plainly
        // instead of reading through null.
        return active ? active->OfferID() : std::string();
    }
    // The ids of the packs the offer window was opened with, in order.
    std::vector<std::string> OfferWindowsShown() const {
        std::vector<std::string> ids;
        for (const RecordingWindows::Opened& opened : windows.opened) {
            // Claim windows go through the same recorder and are left out here.
            if (opened.definition != offerWindow) continue;
            const auto* pack = opened.context.As<std::shared_ptr<ISpecialOfferRewardPack>>();
            // A context of another type, or a null pack, is listed as "?" so that it shows up in a
            // comparison instead of being dropped.
            ids.push_back(pack != nullptr && *pack ? (*pack)->OfferID() : std::string("?"));
        }
        return ids;
    }

    std::shared_ptr<base::runtime::ManualClock> clock;
    std::shared_ptr<SpecialOffersConfig> config;
    // Two separate instances, because the tests tell the windows apart by the address of the
    // definition.
    std::shared_ptr<WindowDefinition> offerWindow = engine::Asset::CreateInstance<WindowDefinition>();
    std::shared_ptr<WindowDefinition> claimWindow = engine::Asset::CreateInstance<WindowDefinition>();
    // Owned by their scene objects; the fixture only points at them.
    BaseTimerController* offerTimer = nullptr;
    BaseTimerController* cooldownTimer = nullptr;
    QuarnisSpecialOfferManager* manager = nullptr;
    RecordOpeningWindows windows;
    RecordingClaimer claimer;
};

} // namespace quarnis::test
