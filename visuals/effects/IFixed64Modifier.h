#pragma once
// The modifiers of fixed-point numbers.

#include "visuals/effects/IModifier.h"

#include "core/data/Fixed64.h"

namespace quarnis {

class IFixed64Modifier : public virtual IModifier<Vanto::DataStructures::Fixed64> {
protected:
    IFixed64Modifier() = default;
};

} // namespace quarnis
