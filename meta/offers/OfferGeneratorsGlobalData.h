#pragma once
// A settings asset listing offer generators; kept for designer data, nothing reads it.

#include "economy/offers/ABaseOfferGenerator.h"

#include "engine/assets/Asset.h"

#include <memory>
#include <vector>

namespace quarnis {

class OfferGeneratorsGlobalData : public engine::Asset {
public:
    std::vector<std::shared_ptr<ABaseOfferGenerator>> generators;

    const std::vector<std::shared_ptr<ABaseOfferGenerator>>& Generators() const { return generators; }

    template <class V>
    void Fields(V& v) {
        v("generators", generators);
    }
};

} // namespace quarnis
