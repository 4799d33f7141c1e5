#pragma once
// A container of containers: its queries collect the effects of every member, in member order, into
// one priority-ordered list; a member's update is announced as the group's. Trigger activation runs
// the matching effects of all members.

#include "visuals/effects/IEffectContainerGroup.h"
#include "visuals/effects/ITriggerEffect.h"

#include "core/data/TempPriorityList.h"

#include "base/runtime/CallbackList.h"

#include <any>
#include <memory>
#include <vector>

namespace quarnis {

class EffectContainerGroup : public IEffectContainerGroup {
public:
    EffectContainerGroup() = default;
    ~EffectContainerGroup() override;
    EffectContainerGroup(const EffectContainerGroup&) = delete;
    EffectContainerGroup& operator=(const EffectContainerGroup&) = delete;

    bool HasEffects() const override;
    bool VisitEffects(EffectVisitor& visitor) const override;
    void AddOnEffectsUpdatedEvent(const UpdatedEvent& handler) override { _onEffectsUpdatedEvent.Add(handler); }
    void RemoveOnEffectsUpdatedEvent(const UpdatedEvent& handler) override { _onEffectsUpdatedEvent.Remove(handler); }

    // A missing container is std::invalid_argument.
    void AddEffectContainer(std::shared_ptr<IReadonlyEffectContainer> readonlyEffectContainer,
                            bool dispatchChangeEvent) override;
    bool RemoveEffectContainer(IReadonlyEffectContainer& readonlyEffectContainer, bool dispatchChangeEvent) override;

    // Each T effect of the members that fires on the trigger, in priority order: its handler, then one
    // use counted down. An effect whose last use that was leaves its containers at once; the walk goes
    // on over the list taken before. The borrowed list goes back to its pool also when a handler throws.
    template <class T = ITriggerEffect>
    void ActivateTriggerEffects(const std::shared_ptr<EffectTriggerDefinition>& triggerDefinition,
                                const std::any& target, const std::vector<std::any>& args) {
        auto effects = TempPriorityList<std::shared_ptr<IEffect>>::GetList();
        Walk([&](const std::shared_ptr<IEffect>& effect) {
            if (!dynamic_cast<T*>(effect.get())) return;
            EffectContainerExtensionMethods::AddFilteredTriggerEffect<IEffect>(effect, triggerDefinition.get(),
                                                                               *effects);
        });
        for (const std::shared_ptr<IEffect>& effect : *effects) {
            dynamic_cast<ITriggerEffect&>(*effect).OnEffectTriggered(triggerDefinition, target, args);
            effect->OnEffectApplied();
        }
    }

private:
    template <class Add>
    void Walk(Add add) const {
        EffectContainerExtensionMethods::FilterVisitor visitor([&add](const std::shared_ptr<IEffect>& effect) {
            add(effect);
            return true;
        });
        VisitEffects(visitor);
    }
    void OnMemberUpdated(IReadonlyEffectContainer& member);
    void DispatchUpdated() { _onEffectsUpdatedEvent.Invoke(*this); }

    std::shared_ptr<std::vector<std::shared_ptr<IReadonlyEffectContainer>>> _effectContainers;
    base::runtime::CallbackList<void(IReadonlyEffectContainer&)> _onEffectsUpdatedEvent;
};

} // namespace quarnis
