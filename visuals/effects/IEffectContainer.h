#pragma once
// A container that effects can be added to and removed from.

#include "visuals/effects/IReadonlyEffectContainer.h"

#include <memory>

namespace quarnis {

class IEffectContainer : public IReadonlyEffectContainer {
public:
    virtual void AddEffect(std::shared_ptr<IEffect> effect, bool dispatchChangeEvent) = 0;
    // Removes the first occurrence of that very effect; false when it is not held.
    virtual bool RemoveEffect(IEffect& effect, bool dispatchChangeEvent) = 0;

protected:
    IEffectContainer() = default;
};

} // namespace quarnis
