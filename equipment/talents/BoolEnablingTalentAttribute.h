#pragma once
// A talent that switches a bool stat on from level 1, under the talent's bare save id.

#include "equipment/talents/ATalentAttribute.h"

#include "combat/units/BoolDynamicAttribute.h"

#include <memory>
#include <string>

namespace quarnis {

class BoolEnablingTalentAttribute : public ATalentAttribute {
public:
    std::shared_ptr<BoolDynamicAttribute> playerAttribute;

    void ApplyModifier(const std::string& talentId, int level) const override {
        if (level > 0 && playerAttribute) playerAttribute->SetModifier(talentId, true);
    }

    template <class V>
    void Fields(V& v) {
        ATalentAttribute::Fields(v);
        v("playerAttribute", playerAttribute);
    }
};

} // namespace quarnis
