#pragma once
// Owners that expose a container of effects, to change or only to read.

#include "visuals/effects/IEffectContainer.h"
#include "visuals/effects/IReadonlyEffectContainer.h"

namespace quarnis {

class IHasEffectContainer {
public:
    virtual ~IHasEffectContainer() = default;
    virtual IEffectContainer& GetEffectContainer() = 0;
};

class IHasReadonlyEffectContainer {
public:
    virtual ~IHasReadonlyEffectContainer() = default;
    virtual const IReadonlyEffectContainer& GetEffectContainer() const = 0;
};

} // namespace quarnis
