/*
 * Folds the owners' switches into one cached value. Each change to the modifier list ends in
 * Refresh, which recomputes from the default, so CurrentValue is a plain read.
 */
#include "combat/units/BoolDynamicAttribute.h"

#include "combat/units/ModifierLists.h"

namespace quarnis {

void BoolDynamicAttribute::Refresh() {
    bool value = defaultValue;
    for (const BoolModifierItem& item : _modifiers) {
        if (evaluation == BoolAttributeEvaluation::All)
            value = value && item.Value();
        else
            value = value || item.Value();
    }
    // Stored before the base refresh, so that whatever that sets off already reads the new value.
    _currentValue = value;
    ADynamicAttribute::Refresh();
}

void BoolDynamicAttribute::Clear() {
    ModifierLists::Clear(_modifiers, _spareKeys);
    Refresh();
}

void BoolDynamicAttribute::SetModifier(std::string_view id, bool value) {
    ModifierLists::Set(_modifiers, id, value, &_spareKeys);
    Refresh();
}

void BoolDynamicAttribute::RemoveModifier(std::string_view id) {
    ModifierLists::RemoveAll(_modifiers, id);
    Refresh();
}

bool BoolDynamicAttribute::TryGetModifier(std::string_view id, bool& value) const {
    return ModifierLists::TryGet(_modifiers, id, value);
}

} // namespace quarnis
