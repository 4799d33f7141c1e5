#pragma once
// The timed-chest state kept inside the app save: the chest of each slot, the chests ever dropped and
// the day's counters. Every change marks the app save dirty through the callback it was made with.

#include "meta/records/ITimedChestsSO.h"
#include "meta/records/TimedChestReward.h"
#include "persistence/storage/DirtyFlag.h"

#include "base/runtime/Delegate.h"

#include <map>
#include <string>
#include <utility>

namespace quarnis {

class TimedChestsSO : public ITimedChestsSO {
public:
    using DirtyCallback = base::runtime::Delegate<void(DirtyFlag)>;

    TimedChestsSO() = default;
    explicit TimedChestsSO(DirtyCallback setDirty) : _setDirty(std::move(setDirty)) {}

    // The callback of a state read from a file is given afterwards by its owner.
    void SetDirtyCallback(DirtyCallback setDirty) { _setDirty = std::move(setDirty); }

    void SetDirty(DirtyFlag flag) {
        if (_setDirty) _setDirty(flag);
    }

    const TimedChestReward* GetChestsOfferConfig(const std::string& chestId) const override;
    void RegisterChestOffer(const std::string& chestId, const std::string& offerID) override;
    void UnRegisterChestOffer(const std::string& chestId) override;
    int NumTimedChestsDropped() const override { return _numTimedChestsDropped; }
    void SetNumTimedChestsDropped(int value) override { Set(_numTimedChestsDropped, value); }
    int LargeSupplyDayCount() const override { return _largeSupplyDayCount; }
    void SetLargeSupplyDayCount(int value) override { Set(_largeSupplyDayCount, value); }
    bool SmallSupplyGiven() const override { return _smallSupplyGiven; }
    void SetSmallSupplyGiven(bool value) override { Set(_smallSupplyGiven, value); }
    int NumRunOfTheDay() const override { return _numRunOfTheDay; }
    void SetNumRunOfTheDay(int value) override { Set(_numRunOfTheDay, value); }
    void WipeData() override;

    template <class V>
    void JsonMembers(V& v) {
        v("_timedChestsConfig", _timedChestsConfig);
        v("_numTimedChestsDropped", _numTimedChestsDropped);
        v("_largeSupplyDayCount", _largeSupplyDayCount);
        v("_smallSupplyGiven", _smallSupplyGiven);
        v("_numRunOfTheDay", _numRunOfTheDay);
    }

private:
    template <class F>
    void Set(F& field, F value) {
        field = value;
        SetDirty(DirtyFlag::OnEndOfFrame);
    }

    DirtyCallback _setDirty;
    std::map<std::string, TimedChestReward> _timedChestsConfig;
    int _numTimedChestsDropped = 0;
    int _largeSupplyDayCount = 0;
    bool _smallSupplyGiven = false;
    int _numRunOfTheDay = 0;
};

} // namespace quarnis
