#pragma once
// An integer stat: its base value plus the flat modifiers of its owners, one item per owner key.

#include "combat/units/ADynamicAttribute.h"
#include "combat/units/AModifierItem.h"
#include "combat/units/ModifierLists.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace quarnis {

class IntDynamicAttribute : public ADynamicAttribute {
public:
    std::int32_t BaseValue() const { return baseValue; }
    std::int32_t CurrentValue() const { return _currentValue; }
    operator std::int32_t() const { return _currentValue; }

    // base + the sum of the modifiers, wrapping around on 32-bit overflow; then the change signals.
    void Refresh() override;
    void Clear() override;

    // Replaces the value of the owner's item, in its place, or appends one; refreshes either way.
    void SetModifier(std::string_view id, std::int32_t value);
    // Every item of the owner; refreshes even when there was none.
    void RemoveModifier(std::string_view id);
    // False and 0 without an item of the owner.
    bool TryGetValueModifier(std::string_view id, std::int32_t& value) const;

    template <class V>
    void Fields(V& v) {
        ADynamicAttribute::Fields(v);
        v("baseValue", baseValue);
    }

protected:
    std::int32_t baseValue = 0;

private:
    std::vector<IntModifierItem> _flatValueModifiers;
    ModifierLists::SpareKeys _spareKeys;
    std::int32_t _currentValue = 0;
};

} // namespace quarnis
