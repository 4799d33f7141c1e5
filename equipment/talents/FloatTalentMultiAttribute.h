/*
 * Works out one key and one value for a talent level and sets them on each listed stat, so the
 * stats share the same modifier. Empty entries in the list are skipped.
 */
#pragma once
// A float talent effect: the same modifier on every listed stat.

#include "equipment/talents/AFloatTalentAttribute.h"

#include "combat/units/FloatDynamicAttribute.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class FloatTalentMultiAttribute : public AFloatTalentAttribute {
public:
    std::vector<std::shared_ptr<FloatDynamicAttribute>> attributes;
    FloatAttributeModifierType type = FloatAttributeModifierType::Flat;
    std::string suffix;

    // Nothing below level 1.
    void ApplyModifier(const std::string& talentId, int level) const override {
        if (level < 1) return;
        const std::string& key = KeyFor(talentId);
        // The value is not split between the stats: with baseValue 10 and increment 5, level 2
        // gives 15 to each of them.
        const float value = GetValue(level);
        for (const std::shared_ptr<FloatDynamicAttribute>& attribute : attributes)
            if (attribute) attribute->SetModifier(key, value, type);
    }
    const std::string& Suffix() const override { return suffix; }

    template <class V>
    void Fields(V& v) {
        AFloatTalentAttribute::Fields(v);
        v("attributes", attributes);
        v("type", type);
        v("suffix", suffix);
    }
};

} // namespace quarnis
