/*
 * Computes a stat from its base value and two modifier lists, one flat and one in percent. Changes
 * go through ModifierLists and end in Refresh, which stores the result that CurrentValue returns.
 * Reading the stat never recomputes it.
 */
#include "combat/units/FloatDynamicAttribute.h"

#include "combat/units/ModifierLists.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace quarnis {

// Percentages are added together, not compounded, and also apply to the flat part. Base 100 with
// flat 20 and percentages 10 and 15 gives 120 x 1.25 = 150.
void FloatDynamicAttribute::Refresh() {
    float flat = 0.0f;
    for (const FloatModifierItem& item : _flatValueModifiers) flat += item.Value();
    float percent = 0.0f;
    for (const FloatModifierItem& item : _percentageValueModifiers) percent += item.Value();
    _currentValue = (baseValue + flat) * (percent / 100.0f + 1.0f);
    // Comes last, so that whoever hears the change signals reads the new value.
    ADynamicAttribute::Refresh();
}

void FloatDynamicAttribute::Clear() {
    ModifierLists::Clear(_flatValueModifiers, _spareKeys);
    ModifierLists::Clear(_percentageValueModifiers, _spareKeys);
    Refresh();
}

void FloatDynamicAttribute::SetModifier(std::string_view id, float value, FloatAttributeModifierType type) {
    // An invalid type throws in ListOf, before a list is changed or a signal sent.
    ModifierLists::Set(ListOf(type), id, value, &_spareKeys);
    Refresh();
}

void FloatDynamicAttribute::RemoveModifier(std::string_view id) {
    ModifierLists::RemoveAll(_flatValueModifiers, id);
    ModifierLists::RemoveAll(_percentageValueModifiers, id);
    Refresh();
}

void FloatDynamicAttribute::RemoveModifier(std::string_view id, FloatAttributeModifierType type) {
    if (ModifierLists::RemoveFirst(ListOf(type), id)) Refresh();
}

bool FloatDynamicAttribute::TryGetValueModifier(std::string_view id, float& value,
                                                FloatAttributeModifierType type) const {
    return ModifierLists::TryGet(ListOf(type), id, value);
}

std::vector<FloatModifierItem>& FloatDynamicAttribute::ListOf(FloatAttributeModifierType type) {
    // Casting away const is sound here, because this overload runs only on a non-const object.
    return const_cast<std::vector<FloatModifierItem>&>(std::as_const(*this).ListOf(type));
}

const std::vector<FloatModifierItem>& FloatDynamicAttribute::ListOf(FloatAttributeModifierType type) const {
    switch (type) {
    case FloatAttributeModifierType::Flat: return _flatValueModifiers;
    case FloatAttributeModifierType::Percentage: return _percentageValueModifiers;
    }
    // Reached when an integer outside the enum was cast to the type.
    throw std::out_of_range("type: " + std::to_string(static_cast<std::int32_t>(type)) +
                            " is not a FloatAttributeModifierType");
}

} // namespace quarnis
