#pragma once
// The record of one timed chest slot in the save: the offer id of the chest it holds.

#include <string>
#include <utility>

namespace quarnis {

class TimedChestReward {
public:
    TimedChestReward() = default;
    explicit TimedChestReward(std::string offerID) : _offerID(std::move(offerID)) {}

    const std::string& OfferID() const { return _offerID; }

    template <class V>
    void JsonMembers(V& v) {
        v("_offerID", _offerID);
    }

private:
    std::string _offerID;
};

} // namespace quarnis
