#pragma once
// A float stat: its base value changed by flat and percentage modifiers, at most one of each kind per
// owner key. It reads 0 until its first refresh (the stat service refreshes every stat when it loads).

#include "combat/units/ADynamicAttribute.h"
#include "combat/units/AModifierItem.h"
#include "combat/units/ModifierLists.h"

#include "base/runtime/EnumReflection.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace quarnis {

enum class FloatAttributeModifierType : std::int32_t { Flat = 0, Percentage = 1 };
PLATFORM_REFLECT_ENUM(FloatAttributeModifierType, Flat, Percentage);

class FloatDynamicAttribute : public ADynamicAttribute {
public:
    float BaseValue() const { return baseValue; }
    float CurrentValue() const { return _currentValue; }
    operator float() const { return _currentValue; }

    // (base + the flat sum) x (1 + the percentage sum / 100), in 32-bit floats, neither rounded nor
    // clamped; then the change signals.
    void Refresh() override;
    void Clear() override;

    // Every operation with a type other than Flat or Percentage is std::out_of_range naming "type".
    // Replaces the value of the owner's item in that list or appends one; refreshes either way.
    void SetModifier(std::string_view id, float value, FloatAttributeModifierType type);
    // Every item of the owner from both lists; refreshes even when there was none.
    void RemoveModifier(std::string_view id);
    // The owner's first item of that list; refreshes only when there was one.
    void RemoveModifier(std::string_view id, FloatAttributeModifierType type);
    // False and 0 when that list has no item of the owner.
    bool TryGetValueModifier(std::string_view id, float& value, FloatAttributeModifierType type) const;

    template <class V>
    void Fields(V& v) {
        ADynamicAttribute::Fields(v);
        v("baseValue", baseValue);
    }

protected:
    float baseValue = 0.0f;

private:
    std::vector<FloatModifierItem>& ListOf(FloatAttributeModifierType type);
    const std::vector<FloatModifierItem>& ListOf(FloatAttributeModifierType type) const;

    std::vector<FloatModifierItem> _flatValueModifiers;
    std::vector<FloatModifierItem> _percentageValueModifiers;
    ModifierLists::SpareKeys _spareKeys;
    float _currentValue = 0.0f;
};

} // namespace quarnis
