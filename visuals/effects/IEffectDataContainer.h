#pragma once
// An outside holder of an effect list, typically a save object; none until the first effect arrives.

#include "visuals/effects/IEffect.h"

#include <memory>
#include <vector>

namespace quarnis {

class IEffectDataContainer {
public:
    using EffectList = std::vector<std::shared_ptr<IEffect>>;

    virtual ~IEffectDataContainer() = default;
    virtual const std::shared_ptr<EffectList>& EffectsData() const = 0;
    virtual void SetEffectsData(std::shared_ptr<EffectList> effects) = 0;

protected:
    IEffectDataContainer() = default;
};

} // namespace quarnis
