#pragma once
// The modifiers of single-precision numbers.

#include "visuals/effects/IModifier.h"

namespace quarnis {

class IFloatModifier : public virtual IModifier<float> {
protected:
    IFloatModifier() = default;
};

} // namespace quarnis
