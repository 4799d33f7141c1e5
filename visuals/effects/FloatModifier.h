#pragma once
// Adds, subtracts, multiplies by or divides by a value, in IEEE arithmetic (a division by 0 gives an
// infinity or not-a-number). A modifier left at None, or of an unknown operation, is std::out_of_range
// when applied.

#include "visuals/effects/AModifier.h"
#include "visuals/effects/IFloatModifier.h"
#include "visuals/effects/ModifierOperation.h"

namespace quarnis {

class FloatModifier : public AModifier<float>, public IFloatModifier {
public:
    using ModificationType = ModifierOperation;

    ModificationType Modification = ModificationType::None;
    float Value = 0.0f;

    FloatModifier() = default;
    FloatModifier(ModificationType modification, float value) : Modification(modification), Value(value) {}

    float ApplyModification(float currentValue) const override;

    template <class V>
    void JsonMembers(V& v) {
        AModifier<float>::JsonMembers(v);
        v("Modification", Modification);
        v("Value", Value);
    }
};

} // namespace quarnis
