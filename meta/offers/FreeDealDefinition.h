#pragma once
// A free deal: sold at the designed price (usually none), claimed for a video or given away.

#include "meta/offers/AShopDealsDefinition.h"

#include <string>

namespace quarnis {

class FreeDealDefinition : public AShopDealsDefinition {
public:
    FreeDealDefinition() = default;
    explicit FreeDealDefinition(std::string offerID) : AShopDealsDefinition(std::move(offerID)) {}

    template <class V>
    void Fields(V& v) {
        AShopDealsDefinition::Fields(v);
    }
    template <class V>
    void JsonMembers(V& v) {
        AShopDealsDefinition::JsonMembers(v);
    }
};

} // namespace quarnis
