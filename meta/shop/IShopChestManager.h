#pragma once
// The shop chest service as the chest buttons see it: the free-video cool-downs and the chest badges.

#include "meta/shop/ShopChestType.h"

#include "economy/timers/TimerListener.h"

#include "core/services/IService.h"

#include <optional>
#include <string>

namespace quarnis {

class IShopChestManager : public IService {
public:
    // Starts (or restarts) the chest's cool-down: the first-run length on the first launch, else
    // duration when at least 1, else the chest's own. False, creating nothing, for a chest without
    // timer data (or without a timer service).
    virtual bool StartTimer(ShopChestType chest, int duration) = 0;
    // The listener of the chest's timer, or none.
    virtual TimerListener* GetTimerController(ShopChestType chest) = 0;
    // Recounts both chest badges.
    virtual void UpdateNotification() = 0;
    // The base chest id of a chest offer id ("RareChestVideo", "RareChestKey", "RareChest" give
    // "RareChest"; likewise the legendary ones; "UltimateChest"); none for any other id.
    virtual std::optional<std::string> GetBaseChestID(const std::string& offerID) const = 0;
};

} // namespace quarnis
