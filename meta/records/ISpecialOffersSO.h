#pragma once
// The ladder's history: the active pack, when each offer was last shown and bought, how often it was
// bought and let expire, and when any offer was last shown. Times are the device's local clock.

#include "meta/records/ISpecialOfferRewardPack.h"

#include "base/runtime/DateTime.h"

#include <memory>
#include <optional>
#include <string>

namespace quarnis {

class ISpecialOffersSO {
public:
    virtual ~ISpecialOffersSO() = default;

    virtual const std::shared_ptr<ISpecialOfferRewardPack>& ActiveRewardPack() const = 0;
    virtual void SetActiveRewardPack(std::shared_ptr<ISpecialOfferRewardPack> pack) = 0;
    virtual bool TryGetSpecialOfferLastShownTime(const std::string& offerID, base::runtime::DateTime& time) const = 0;
    virtual bool TryGetSpecialOfferLastBoughtTime(const std::string& offerID, base::runtime::DateTime& time) const = 0;
    virtual void RegisterSpecialOfferShown(const std::string& offerID) = 0;
    virtual void RegisterSpecialOfferBought(const std::string& offerID) = 0;
    virtual void RegisterSpecialOfferExpired(const std::string& offerID) = 0;
    virtual int GetNumTimesSpecialOfferBought(const std::string& offerID) const = 0;
    virtual int GetNumTimesSpecialOfferExpired(const std::string& offerID) const = 0;
    virtual int GetTotalTimesSpecialOfferBought() const = 0;
    virtual const std::optional<base::runtime::DateTime>& LastShownSpecialOfferTime() const = 0;
    virtual void SetLastShownSpecialOfferTime(std::optional<base::runtime::DateTime> time) = 0;
    // Forgets all but the expiry counts.
    virtual void WipeData() = 0;
};

} // namespace quarnis
