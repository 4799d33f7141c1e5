#pragma once
// A container made of other containers, answering for all of them.

#include "visuals/effects/IReadonlyEffectContainer.h"

#include <memory>

namespace quarnis {

class IEffectContainerGroup : public IReadonlyEffectContainer {
public:
    virtual void AddEffectContainer(std::shared_ptr<IReadonlyEffectContainer> readonlyEffectContainer,
                                    bool dispatchChangeEvent) = 0;
    // Removes the first occurrence of that very container; false when it is not a member.
    virtual bool RemoveEffectContainer(IReadonlyEffectContainer& readonlyEffectContainer, bool dispatchChangeEvent) = 0;

protected:
    IEffectContainerGroup() = default;
};

} // namespace quarnis
