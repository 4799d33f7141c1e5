#pragma once
// A container whose effects live in an outside holder's list (a save object's). It takes over the
// effects the holder has when it is made, so that they too leave the list when they expire.

#include "visuals/effects/AEffectListContainer.h"
#include "visuals/effects/IEffectDataContainer.h"

#include <memory>

namespace quarnis {

class EffectContainerProxy : public AEffectListContainer {
public:
    // A missing holder is std::invalid_argument.
    explicit EffectContainerProxy(std::shared_ptr<IEffectDataContainer> effectDataContainer);

protected:
    EffectList* List() const override { return _effectDataContainer->EffectsData().get(); }
    EffectList& ListToAddTo() override;

private:
    std::shared_ptr<IEffectDataContainer> _effectDataContainer;
};

} // namespace quarnis
