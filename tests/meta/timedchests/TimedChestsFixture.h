#pragma once
// On a test world with a save (Base loads it, or the test does): an offer service whose chest generator
// holds the four ladder chests and the table's Epic chest, and a timed chest service loaded on demand;
// slots are added on demand.

#include "meta/timedchests/ChestOfferGenerator.h"
#include "meta/timedchests/ChestSlotController.h"
#include "meta/timedchests/TimedChestOfferDefinition.h"
#include "meta/timedchests/TimedChestsManager.h"

#include "tests/persistence/savedata/SaveDataTest.h"

#include "economy/offers/BaseOfferManager.h"
#include "economy/timers/LocalTimerManager.h"

#include "meta/records/TimedChestsSO.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "engine/core/SceneObject.h"

#include <memory>
#include <string>

namespace quarnis::test {

template <class Base>
class TimedChestsOn : public Base {
protected:
    TimedChestsOn() {
        generator = engine::Asset::CreateInstance<ChestOfferGenerator>();
        for (const char* id : {"Novice", "Small", "Medium", "Large", "Epic"})
            generator->chestOffers.push_back(std::make_shared<TimedChestOfferDefinition>(id));
        offers = engine::SceneObject::Create("Offers")->AddComponent<BaseOfferManager>();
        offers->OfferGenerators.push_back(generator);
    }

    // The service, loaded: the ladder's four chests and a table of Epic and Large (without Large: Epic).
    TimedChestsManager* StartChests(int tutorialChests = 2) {
        engine::SceneObject* object = engine::SceneObject::Create("TimedChests");
        object->SetActive(false);
        chests = object->AddComponent<TimedChestsManager>();
        chests->_DestroyProtectionType = DestroyProtectionType::None;
        chests->_numOfTutorialChests = tutorialChests;
        chests->NoviceSupplyOffer = "Novice";
        chests->SmallSupplyOffer = "Small";
        chests->MediumSupplyOffer = "Medium";
        chests->LargeSupplyOffer = "Large";
        chests->ChestWithDropChances = {{"Epic", 50}, {"Large", 50}};
        chests->ChestWithDropChancesWithoutLarge = {{"Epic", 100}};
        object->SetActive(true);
        chests->StartRoutine(chests->LoadingRoutine());
        this->driver.Step();
        return chests;
    }

    ChestSlotController* AddSlot(int position, const std::string& prefix = "TimedChest") {
        engine::SceneObject* object = engine::SceneObject::Create("Slot" + std::to_string(position));
        object->SetActive(false);
        auto* slot = object->AddComponent<ChestSlotController>();
        slot->Prefix = prefix;
        slot->Position = position;
        object->SetActive(true);
        return slot;
    }

    // The device clock stands at that UTC time until moved, and a timer service checks its timers every
    // frame. The caller resets the clock after the world.
    std::shared_ptr<base::runtime::ManualClock> UseManualTimers(const base::runtime::DateTime& utcNow,
                                                                base::runtime::TimeSpan localOffset = {}) {
        auto clock = std::make_shared<base::runtime::ManualClock>(utcNow, localOffset);
        base::runtime::DateTime::SetClock(clock);
        engine::SceneObject* timers = engine::SceneObject::Create("Timers");
        timers->SetActive(false);
        timers->AddComponent<LocalTimerManager>()->UpdateInterval = 1;
        timers->SetActive(true);
        return clock;
    }

    static TimedChestsSO& Save() { return SaveData::AppData()->TimedChests(); }
    // The offer id recorded for that slot, or "" when empty.
    static std::string InSlot(const ChestSlotController* slot) {
        const TimedChestReward* record = Save().GetChestsOfferConfig(slot->UniqueID());
        return record ? record->OfferID() : std::string();
    }

    std::shared_ptr<ChestOfferGenerator> generator;
    BaseOfferManager* offers = nullptr;
    TimedChestsManager* chests = nullptr;
};

class TimedChestsFixture : public TimedChestsOn<SaveDataTest> {
protected:
    TimedChestsFixture() { LoadAll(); }
};

} // namespace quarnis::test
