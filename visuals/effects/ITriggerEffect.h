#pragma once
// An effect that fires on named triggers.

#include "visuals/effects/EffectTriggerDefinition.h"

#include <any>
#include <memory>
#include <vector>

namespace quarnis {

class ITriggerEffect {
public:
    using TriggerList = std::vector<std::shared_ptr<EffectTriggerDefinition>>;

    virtual ~ITriggerEffect() = default;
    virtual bool HasTriggers() const = 0;
    // None when the effect has no list.
    virtual const std::shared_ptr<TriggerList>& Triggers() const = 0;
    // Whether the list holds that very trigger (triggers compare by identity).
    virtual bool HasTrigger(const EffectTriggerDefinition* trigger) const = 0;
    virtual void OnEffectTriggered(const std::shared_ptr<EffectTriggerDefinition>& trigger, const std::any& target,
                                   const std::vector<std::any>& args) = 0;

protected:
    ITriggerEffect() = default;
    ITriggerEffect(const ITriggerEffect&) = default;
    ITriggerEffect& operator=(const ITriggerEffect&) = default;
};

} // namespace quarnis
