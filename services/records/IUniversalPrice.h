#pragma once
// A price that is either an amount of a currency or a rewarded video; the offers give the two kinds.

#include "services/records/UniversalPriceType.h"

#include <string>

namespace quarnis {

class IUniversalPrice {
public:
    virtual ~IUniversalPrice() = default;
    // The short name of the price's kind, as reports carry it.
    virtual std::string GetTypeString() const = 0;
    virtual UniversalPriceType PricingType() const = 0;

    template <class V>
    void Fields(V&) {}
    template <class V>
    void JsonMembers(V&) {}
};

} // namespace quarnis
