/*
 * Records when special offers were shown and bought, and how often they were bought or expired, in
 * maps keyed by offer id. The register calls write these maps and the getters read them through
 * two small lookup helpers, so asking about an unknown id adds no entry.
 */
#include "meta/records/SpecialOffersSO.h"

#include <numeric>

namespace quarnis {

namespace {

// Leaves time untouched when the id is unknown, so callers must check the result before using it.
bool Find(const std::map<std::string, base::runtime::DateTime>& times, const std::string& id,
          base::runtime::DateTime& time) {
    const auto it = times.find(id);
    if (it == times.end()) return false;
    time = it->second;
    return true;
}

int Count(const std::map<std::string, int>& counts, const std::string& id) {
    const auto it = counts.find(id);
    return it != counts.end() ? it->second : 0;
}

} // namespace

bool SpecialOffersSO::TryGetSpecialOfferLastShownTime(const std::string& offerID, base::runtime::DateTime& time) const {
    return Find(_shownSpecialOfferTimeStamps, offerID, time);
}

bool SpecialOffersSO::TryGetSpecialOfferLastBoughtTime(const std::string& offerID,
                                                       base::runtime::DateTime& time) const {
    return Find(_boughtSpecialOfferTimeStamps, offerID, time);
}

void SpecialOffersSO::RegisterSpecialOfferShown(const std::string& offerID) {
    // One clock reading serves both fields, so the offer's own time and the overall last-shown
    // time are equal.
    const base::runtime::DateTime now = base::runtime::DateTime::Now();
    _shownSpecialOfferTimeStamps.insert_or_assign(offerID, now);
    _lastShownSpecialOfferTime = now;
}

void SpecialOffersSO::RegisterSpecialOfferBought(const std::string& offerID) {
    _boughtSpecialOfferTimeStamps.insert_or_assign(offerID, base::runtime::DateTime::Now());
    // A missing entry starts at 0, so the first purchase leaves a count of 1.
    ++_specialOfferBoughtCounts[offerID];
}

void SpecialOffersSO::RegisterSpecialOfferExpired(const std::string& offerID) { ++_specialOfferExpiredCounts[offerID]; }

int SpecialOffersSO::GetNumTimesSpecialOfferBought(const std::string& offerID) const {
    return Count(_specialOfferBoughtCounts, offerID);
}

int SpecialOffersSO::GetNumTimesSpecialOfferExpired(const std::string& offerID) const {
    return Count(_specialOfferExpiredCounts, offerID);
}

int SpecialOffersSO::GetTotalTimesSpecialOfferBought() const {
    // Purchase counts of 2 and 1 for two offers give 3; an empty history gives 0.
    return std::accumulate(_specialOfferBoughtCounts.begin(), _specialOfferBoughtCounts.end(), 0,
                           [](int sum, const auto& entry) { return sum + entry.second; });
}

// Keeps the expiry counts, which only Reset clears.
void SpecialOffersSO::WipeData() {
    _activeRewardPack.reset();
    _boughtSpecialOfferTimeStamps.clear();
    _specialOfferBoughtCounts.clear();
    _shownSpecialOfferTimeStamps.clear();
    _lastShownSpecialOfferTime.reset();
}

void SpecialOffersSO::Reset() {
    WipeData();
    _specialOfferExpiredCounts.clear();
}

} // namespace quarnis
