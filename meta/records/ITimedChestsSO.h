#pragma once
// The timed-chest state as its services see it: the chest of each slot, the chests ever dropped and
// the day's counters.

#include "meta/records/TimedChestReward.h"

#include <string>

namespace quarnis {

class ITimedChestsSO {
public:
    virtual ~ITimedChestsSO() = default;

    // The record of that slot, or none.
    virtual const TimedChestReward* GetChestsOfferConfig(const std::string& chestId) const = 0;
    // Puts the offer into the slot (replacing its record) and counts one more chest dropped.
    virtual void RegisterChestOffer(const std::string& chestId, const std::string& offerID) = 0;
    virtual void UnRegisterChestOffer(const std::string& chestId) = 0;
    virtual int NumTimedChestsDropped() const = 0;
    virtual void SetNumTimedChestsDropped(int value) = 0;
    virtual int LargeSupplyDayCount() const = 0;
    virtual void SetLargeSupplyDayCount(int value) = 0;
    virtual bool SmallSupplyGiven() const = 0;
    virtual void SetSmallSupplyGiven(bool value) = 0;
    virtual int NumRunOfTheDay() const = 0;
    virtual void SetNumRunOfTheDay(int value) = 0;
    virtual void WipeData() = 0;
};

} // namespace quarnis
