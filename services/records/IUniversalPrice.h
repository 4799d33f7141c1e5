#pragma once
// A price of any kind (currency, advert, nothing). Only what the analytics read is here so far.

#include <string>

namespace quarnis {

class IUniversalPrice {
public:
    virtual ~IUniversalPrice() = default;
    // The short name of the price's kind, as reports carry it.
    virtual std::string GetTypeString() const = 0;
};

} // namespace quarnis
