/*
 * Turns a talent level into one keyed modifier on a single stat. The base class supplies both the
 * value and the cached key; this class adds the target stat, the modifier type and a suffix.
 */
#pragma once
// A float talent effect on one stat.

#include "equipment/talents/AFloatTalentAttribute.h"

#include "combat/units/FloatDynamicAttribute.h"

#include <memory>
#include <string>

namespace quarnis {

class FloatTalentAttribute : public AFloatTalentAttribute {
public:
    std::shared_ptr<FloatDynamicAttribute> attribute;
    FloatAttributeModifierType type = FloatAttributeModifierType::Flat;
    std::string suffix;

    // Nothing below level 1.
    void ApplyModifier(const std::string& talentId, int level) const override {
        if (level < 1 || !attribute) return;
        // With baseValue 5 and increment 2, level 3 sets 5 + 2 * 2 = 9.
        attribute->SetModifier(KeyFor(talentId), GetValue(level), type);
    }
    const std::string& Suffix() const override { return suffix; }

    template <class V>
    void Fields(V& v) {
        AFloatTalentAttribute::Fields(v);
        v("attribute", attribute);
        v("type", type);
        v("suffix", suffix);
    }
};

} // namespace quarnis
