#pragma once
// One rung of the special-offer ladder: the offer it starts, how long that runs and what it shows.

#include "meta/records/ISpecialOfferRewardPack.h"

#include <memory>
#include <string>

namespace quarnis {

class ISpecialOfferDefinition {
public:
    virtual ~ISpecialOfferDefinition() = default;

    virtual const std::string& OfferID() const = 0;
    // The localisation term of the offer's name.
    virtual const std::string& OfferName() const = 0;
    virtual double HourDuration() const = 0;
    virtual int PercentDiscount() const = 0;
    virtual bool IsAvailable() const = 0;
    // A new pack with a fresh roll of the reward; none when this rung makes no packs.
    virtual std::shared_ptr<ISpecialOfferRewardPack> CreateSpecialOfferPack() = 0;

    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
