#pragma once
// The base of effects that fire on triggers: JSON "Trigs", the triggers by their save ids.

#include "visuals/effects/AEffect.h"
#include "visuals/effects/ITriggerEffect.h"

#include <algorithm>
#include <memory>

namespace quarnis {

class ATriggerEffect : public AEffect, public ITriggerEffect {
public:
    bool HasTriggers() const override { return _triggers && !_triggers->empty(); }
    const std::shared_ptr<TriggerList>& Triggers() const override { return _triggers; }
    void SetTriggers(std::shared_ptr<TriggerList> triggers) { _triggers = std::move(triggers); }
    bool HasTrigger(const EffectTriggerDefinition* trigger) const override {
        return _triggers && std::any_of(_triggers->begin(), _triggers->end(),
                                        [trigger](const auto& held) { return held.get() == trigger; });
    }

    // Also gives a trigger effect target a new list of the same triggers, when this one has a list.
    void CopyValuesTo(AEffect& targetEffect) const override;

    template <class V>
    void JsonMembers(V& v) {
        AEffect::JsonMembers(v);
        v("Trigs", _triggers);
    }

protected:
    ATriggerEffect() = default;
    ATriggerEffect(const ATriggerEffect& other) : AEffect(other), ITriggerEffect() {}

private:
    std::shared_ptr<TriggerList> _triggers;
};

} // namespace quarnis
