#pragma once
// Adds, subtracts, multiplies by or divides by a fixed-point value: the first three stop at the number's
// limits instead of wrapping, and a division by a zero value is std::domain_error. A modifier left at
// None, or of an unknown operation, is std::out_of_range when applied.

#include "visuals/effects/AModifier.h"
#include "visuals/effects/IFixed64Modifier.h"
#include "visuals/effects/ModifierOperation.h"

#include "core/data/Fixed64.h"

namespace quarnis {

class Fixed64Modifier : public AModifier<Vanto::DataStructures::Fixed64>, public IFixed64Modifier {
public:
    using Fixed64 = Vanto::DataStructures::Fixed64;
    using ModificationType = ModifierOperation;

    ModificationType Modification = ModificationType::None;
    Fixed64 Value;

    Fixed64Modifier() = default;
    Fixed64Modifier(ModificationType modification, Fixed64 value) : Modification(modification), Value(value) {}

    Fixed64 ApplyModification(Fixed64 currentValue) const override;

    template <class V>
    void JsonMembers(V& v) {
        AModifier<Fixed64>::JsonMembers(v);
        v("Modification", Modification);
        v("Value", Value);
    }
};

} // namespace quarnis
