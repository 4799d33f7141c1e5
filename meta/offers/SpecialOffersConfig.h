#pragma once
// The settings of a special-offer ladder: the delays between offers and the ladder itself, lowest rung
// first. The asset holds the designer names, JSON its short names.

#include "meta/offers/ISpecialOfferDefinition.h"

#include "engine/assets/Asset.h"

#include <memory>
#include <vector>

namespace quarnis {

class SpecialOffersConfig : public engine::Asset {
public:
    struct SharedParams {
        // From the last shown offer to the start of the next.
        double MinDelayHours = 0.08;
        // Before a running offer is shown again by the popup.
        double MinShowDelayHours = 6.0;

        template <class V>
        void Fields(V& v) {
            v("MinDelayHours", MinDelayHours);
            v("MinShowDelayHours", MinShowDelayHours);
        }
        template <class V>
        void JsonMembers(V& v) {
            v("min_delay_hrs", MinDelayHours);
            v("min_show_delay_hrs", MinShowDelayHours);
        }
    };

    SharedParams SharedParameters;
    std::vector<std::shared_ptr<ISpecialOfferDefinition>> SpecialOffersGenerators;

    template <class V>
    void Fields(V& v) {
        v("SharedParameters", SharedParameters);
        v("SpecialOffersGenerators", SpecialOffersGenerators);
    }
    // In JSON the rungs carry their concrete types.
    template <class V>
    void JsonMembers(V& v) {
        v("shared", SharedParameters);
        v("offerGens", SpecialOffersGenerators);
    }
};

} // namespace quarnis
