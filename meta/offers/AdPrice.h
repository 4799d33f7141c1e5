#pragma once
// A universal price paid by watching a rewarded video. Its title is fixed. In JSON no members, under
// the type name "AdPrice".

#include "services/records/IUniversalPrice.h"
#include "services/records/UniversalPriceType.h"

#include <string>

namespace quarnis {

class AdPrice : public IUniversalPrice {
public:
    static constexpr const char* AdvertisementText = "Advertisement";

    std::string GetTypeString() const override { return AdvertisementText; }
    UniversalPriceType PricingType() const override { return UniversalPriceType::Ad; }
    std::string Title() const { return AdvertisementText; }
    // Ignored: the title never changes.
    void SetTitle(const std::string&) {}

    template <class V>
    void Fields(V&) {}
    template <class V>
    void JsonMembers(V&) {}
};

} // namespace quarnis
