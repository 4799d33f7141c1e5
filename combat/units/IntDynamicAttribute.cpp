/*
 * Keeps an integer stat's current value in step with its modifiers: each change to the list ends
 * in Refresh, which sums everything anew, so no difference can build up.
 */
#include "combat/units/IntDynamicAttribute.h"

#include "combat/units/ModifierLists.h"

namespace quarnis {

void IntDynamicAttribute::Refresh() {
    // Summed unsigned: a stat pushed past the 32-bit range wraps instead of overflowing.
    auto sum = static_cast<std::uint32_t>(baseValue);
    for (const IntModifierItem& item : _flatValueModifiers) sum += static_cast<std::uint32_t>(item.Value());
    _currentValue = static_cast<std::int32_t>(sum);
    // Comes last, since it sends the change signals and listeners must read the new value.
    ADynamicAttribute::Refresh();
}

void IntDynamicAttribute::Clear() {
    // SetModifier takes these keys' storage back for new items.
    ModifierLists::Clear(_flatValueModifiers, _spareKeys);
    Refresh();
}

void IntDynamicAttribute::SetModifier(std::string_view id, std::int32_t value) {
    ModifierLists::Set(_flatValueModifiers, id, value, &_spareKeys);
    Refresh();
}

void IntDynamicAttribute::RemoveModifier(std::string_view id) {
    ModifierLists::RemoveAll(_flatValueModifiers, id);
    Refresh();
}

bool IntDynamicAttribute::TryGetValueModifier(std::string_view id, std::int32_t& value) const {
    return ModifierLists::TryGet(_flatValueModifiers, id, value);
}

} // namespace quarnis
