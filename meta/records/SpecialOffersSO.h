/*
 * Holds the special-offer history as plain members and lists them for the JSON code. Timestamps
 * and counts are keyed by offer id, next to one active pack and one overall last-shown time. The
 * register calls update the maps, and whoever calls a changing method must then mark the owning
 * save dirty, or the change may not be written.
 */
#pragma once
// The ladder's history as the offers save holds it. It marks nothing dirty itself: the ladder marks
// the save that holds it.

#include "meta/records/ISpecialOfferRewardPack.h"
#include "meta/records/ISpecialOffersSO.h"

#include "base/runtime/DateTime.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace quarnis {

class SpecialOffersSO : public ISpecialOffersSO {
public:
    // Returns a reference to the member, so it shows later changes; copy the pointer to keep the
    // pack itself.
    const std::shared_ptr<ISpecialOfferRewardPack>& ActiveRewardPack() const override { return _activeRewardPack; }
    void SetActiveRewardPack(std::shared_ptr<ISpecialOfferRewardPack> pack) override {
        _activeRewardPack = std::move(pack);
    }
    bool TryGetSpecialOfferLastShownTime(const std::string& offerID, base::runtime::DateTime& time) const override;
    bool TryGetSpecialOfferLastBoughtTime(const std::string& offerID, base::runtime::DateTime& time) const override;
    void RegisterSpecialOfferShown(const std::string& offerID) override;
    void RegisterSpecialOfferBought(const std::string& offerID) override;
    void RegisterSpecialOfferExpired(const std::string& offerID) override;
    int GetNumTimesSpecialOfferBought(const std::string& offerID) const override;
    int GetNumTimesSpecialOfferExpired(const std::string& offerID) const override;
    int GetTotalTimesSpecialOfferBought() const override;
    const std::optional<base::runtime::DateTime>& LastShownSpecialOfferTime() const override {
        return _lastShownSpecialOfferTime;
    }
    // Changes the overall time only; the per-offer shown times stay as they are. An empty value
    // means no offer has been shown.
    void SetLastShownSpecialOfferTime(std::optional<base::runtime::DateTime> time) override {
        _lastShownSpecialOfferTime = time;
    }
    void WipeData() override;
    // Everything, the expiry counts too: a new save.
    void Reset();

    template <class V>
    void JsonMembers(V& v) {
        // These short keys are the names in the file; changing one would leave the value saved
        // under the old key unread.
        v("actRew", _activeRewardPack);
        v("boughtSpOfTS", _boughtSpecialOfferTimeStamps);
        v("spOfBoughtCount", _specialOfferBoughtCounts);
        v("spOfExpCount", _specialOfferExpiredCounts);
        v("shownSpOfTS", _shownSpecialOfferTimeStamps);
        v("lastShownSpOfT", _lastShownSpecialOfferTime);
    }

private:
    std::shared_ptr<ISpecialOfferRewardPack> _activeRewardPack;
    // Holds the latest purchase per offer, since a repeat purchase overwrites the time while the
    // count below grows.
    std::map<std::string, base::runtime::DateTime> _boughtSpecialOfferTimeStamps;
    std::map<std::string, int> _specialOfferBoughtCounts;
    // Survives WipeData, unlike the other members.
    std::map<std::string, int> _specialOfferExpiredCounts;
    std::map<std::string, base::runtime::DateTime> _shownSpecialOfferTimeStamps;
    std::optional<base::runtime::DateTime> _lastShownSpecialOfferTime;
};

} // namespace quarnis
