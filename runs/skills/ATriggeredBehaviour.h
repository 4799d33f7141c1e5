#pragma once
// A behaviour that acts each time its trigger stat fires (a skill fires it at every application) and
// is never active itself.

#include "runs/skills/AAbilityBehaviour.h"

#include "combat/units/TriggerDynamicAttribute.h"

#include <memory>

namespace quarnis {

class ATriggeredBehaviour : public AAbilityBehaviour {
public:
    Attributes SupportedAttributes() const override { return {trigger}; }
    bool IsActive() const override { return false; }
    void Initialize(AbilityManager* manager, AbilityDefinition* definition) override;
    void Destroy() override;

    std::shared_ptr<TriggerDynamicAttribute> trigger;

protected:
    ATriggeredBehaviour() = default;
    virtual void OnTriggered() = 0;

private:
    void Triggered() { OnTriggered(); }
};

} // namespace quarnis
