#pragma once
// The timed chest service: chooses the chest a fresh classic run drops (a ladder for new players, the
// day's first Small chest, then a percentage table) and puts it into the empty slot with the lowest
// position. Found in the registry also as the runs' ITimedChests.

#include "meta/timedchests/ChestOfferGenerator.h"
#include "meta/timedchests/ChestSlotController.h"
#include "meta/timedchests/TimedChestDef.h"
#include "meta/timedchests/TimedChestOfferDefinition.h"

#include "runs/run/ITimedChests.h"

#include "economy/records/ICurrencyAmount.h"
#include "economy/timers/BaseTimerController.h"

#include "meta/records/TimedChestReward.h"
#include "persistence/startup/ALoadableServiceManagerAs.h"

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class TimedChestsSO;

class TimedChestsManager : public ALoadableServiceManagerAs<TimedChestsManager, ITimedChests> {
public:
    static constexpr const char* NumTutorialChestsKey = "num_tutorial_timed_chest_offer";
    static constexpr const char* GemsPerHourKey = "timed_chest_offer_gems_per_hour";
    static constexpr const char* VideoSkipHoursKey = "hour_speedup_timed_chest_offer";
    // The day's run count at which the Large chest is given.
    static constexpr int LargeChestRunOfTheDay = 3;
    // From this many Large chests in a day on, the table without Large is rolled.
    static constexpr int LargeChestsPerDay = 3;

    int _numOfTutorialChests = 2;
    int _gemsPerHour = 6;
    int _videoSkipTimeAmount = 2;
    std::string NoviceSupplyOffer, SmallSupplyOffer, MediumSupplyOffer, LargeSupplyOffer;
    std::vector<TimedChestDef> ChestWithDropChances;
    std::vector<TimedChestDef> ChestWithDropChancesWithoutLarge;
    engine::Ref<BaseTimerController> TimedChestTimer;
    std::string OfferID;

    // The app save's timed chest state; none before the save is loaded.
    TimedChestsSO* ChestsSave() const;
    const std::vector<ChestSlotController*>& Controllers() const { return _controllers; }
    void RegisterController(ChestSlotController* controller);
    void UnRegisterController(ChestSlotController* controller);
    int ChestInSlotsCount() const;
    bool IsAnyChestRunning() const;
    // Every slot is empty or holds a chest whose timer has not started.
    bool AllChestClosed() const;
    // Some slot holds a chest that is ready to claim.
    bool AnyChestReadyToOpen() const;
    int GemsPerHour() const { return _gemsPerHour; }
    int VideoSkipTimeAmount() const { return _videoSkipTimeAmount; }
    const TimedChestReward* GetChestsOfferConfig(const std::string& uniqueID) const;

    // The offer id of the chest to drop now; may use up the day's Small chest.
    std::string GetChestIDByCondition() override;
    // One roll in [1, 100] over the table.
    std::string GetChestByPercentualChance(const std::vector<TimedChestDef>& defs) const;
    // The table's winner for that roll: the first entry whose running sum of chances reaches it (chances
    // below 1 skipped); the Small chest when none does.
    std::string GetChestByRoll(const std::vector<TimedChestDef>& defs, float roll) const;
    // Into the empty slot with the lowest position (the first registered of equal ones); false when no
    // slot is empty or the chest offers do not hold that id, and then no slot is touched.
    bool GiveChestToSlot(const std::string& offerID) override;
    // The empty slot with the lowest position (the first registered of equal ones). A slot whose saved
    // offer id names no chest offer counts as empty too, with a warning: it could never be filled again.
    ChestSlotController* GetFirstEmpty() const;
    std::shared_ptr<TimedChestOfferDefinition> GetChestOfferByID(const std::string& offerID) const;
    const std::shared_ptr<ChestOfferGenerator>& OfferGenerator() const { return _offerGenerator; }
    // The open-now price of the slot's chest: the offer's price while its timer has not started, else
    // the gems per hour of the remaining time, rounded up; none for a missing slot or offer.
    std::shared_ptr<ICurrencyAmount> ComputePrice(const ChestSlotController* controller) const;
    // Empties the slot (also in the app save's older registry) and writes the app save at once.
    void RemoveChestFromSlot(const ChestSlotController* controller);
    // The video speed-up: takes the hours per video off the slot's timer and spends one chest speed-up
    // video.
    void RemoveTimeFromChest(ChestSlotController* controller);
    // The tier id of the highest normal world reached; empty before the worlds are known.
    std::string GetCurrentTier() const;
    // Debugging aids: the first does nothing, the second empties every registered slot's record.
    void TestChestAdd() {}
    void TestTRemoveChests();

    template <class V>
    void Fields(V& v) {
        ALoadableServiceManagerAs<TimedChestsManager, ITimedChests>::Fields(v);
        v("_numOfTutorialChests", _numOfTutorialChests);
        v("_gemsPerHour", _gemsPerHour);
        v("_videoSkipTimeAmount", _videoSkipTimeAmount);
        v("NoviceSupplyOffer", NoviceSupplyOffer);
        v("SmallSupplyOffer", SmallSupplyOffer);
        v("MediumSupplyOffer", MediumSupplyOffer);
        v("LargeSupplyOffer", LargeSupplyOffer);
        v("ChestWithDropChances", ChestWithDropChances);
        v("ChestWithDropChancesWithoutLarge", ChestWithDropChancesWithoutLarge);
        v("TimedChestTimer", TimedChestTimer);
        v("OfferID", OfferID);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;

private:
    void ReadRemoteValues();
    void ResetDayWhenTimerEnded();

    std::shared_ptr<ChestOfferGenerator> _offerGenerator;
    std::vector<ChestSlotController*> _controllers;
};

} // namespace quarnis
