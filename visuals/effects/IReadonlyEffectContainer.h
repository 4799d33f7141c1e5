/*
 * Answers every query on a holder of effects through one virtual walk, VisitEffects, so an
 * implementer supplies only the walk, HasEffects and the update event. The collecting queries pass
 * a small adding function to Walk, which visits all effects and lets the helper methods filter,
 * cast and insert them. ContainsEffect uses the walk directly, because it wants to stop early. No
 * query keeps state between calls.
 */
#pragma once
// What can be asked of a holder of effects. Every query fills a priority list that the caller gives and
// returns it, so the effects of several containers can be collected into one ordered list.

#include "visuals/effects/EffectContainerExtensionMethods.h"
#include "visuals/effects/IEffect.h"

#include "core/data/APriorityList.h"
#include "core/data/PriorityList.h"

#include "base/runtime/Delegate.h"

#include <memory>

namespace quarnis {

class EffectTriggerDefinition;

class IReadonlyEffectContainer {
public:
    using EffectPtr = std::shared_ptr<IEffect>;
    using UpdatedEvent = base::runtime::Delegate<void(IReadonlyEffectContainer&)>;

    virtual ~IReadonlyEffectContainer() = default;

    virtual bool HasEffects() const = 0;
    // Walks the effects in the container's own order; false when the visitor ended the walk.
    virtual bool VisitEffects(EffectVisitor& visitor) const = 0;

    virtual void AddOnEffectsUpdatedEvent(const UpdatedEvent& handler) = 0;
    virtual void RemoveOnEffectsUpdatedEvent(const UpdatedEvent& handler) = 0;

    // The list is not cleared first, so entries already in it stay; that is what lets several
    // containers fill the same list.
    APriorityList<EffectPtr>& GetEffects(APriorityList<EffectPtr>& destList) const {
        Walk([&destList](const EffectPtr& effect) { EffectContainerExtensionMethods::AddEffect(effect, destList); });
        return destList;
    }
    PriorityList<EffectPtr> GetEffects() const {
        PriorityList<EffectPtr> list;
        GetEffects(list);
        return list;
    }

    // The visitor returns false, which ends the walk, at the first effect that is a T.
    // VisitEffects then returns false too, hence the negation. With no effects the walk completes
    // and the answer is false.
    template <class T>
    bool ContainsEffect() const {
        EffectContainerExtensionMethods::FilterVisitor visitor(
            [](const EffectPtr& effect) { return dynamic_cast<const T*>(effect.get()) == nullptr; });
        return !VisitEffects(visitor);
    }

    template <class T>
    APriorityList<std::shared_ptr<T>>& GetFilteredEffects(APriorityList<std::shared_ptr<T>>& destList) const {
        Walk([&destList](const EffectPtr& effect) {
            EffectContainerExtensionMethods::AddFilteredEffect<T>(effect, destList);
        });
        return destList;
    }

    // T selects the effects and TBase is the type the list holds, so a list of a base type can be
    // filled with one derived kind only.
    template <class T, class TBase>
    APriorityList<std::shared_ptr<TBase>>& CastFilteredEffects(APriorityList<std::shared_ptr<TBase>>& destList) const {
        Walk([&destList](const EffectPtr& effect) {
            EffectContainerExtensionMethods::AddCastFilteredEffect<T, TBase>(effect, destList);
        });
        return destList;
    }

    // The trigger is passed on as a bare pointer, for which the forward declaration above is
    // enough.
    template <class T>
    APriorityList<std::shared_ptr<T>>& GetFilteredTriggerEffects(const EffectTriggerDefinition* triggerDefinition,
                                                                 APriorityList<std::shared_ptr<T>>& destList) const {
        Walk([triggerDefinition, &destList](const EffectPtr& effect) {
            EffectContainerExtensionMethods::AddFilteredTriggerEffect<T>(effect, triggerDefinition, destList);
        });
        return destList;
    }

protected:
    IReadonlyEffectContainer() = default;

private:
    // The visitor returns true for every effect, so the walk is never cut short and its result can
    // be ignored. Capturing add by reference is fine because the visitor does not outlive this
    // call.
    template <class Add>
    void Walk(Add add) const {
        EffectContainerExtensionMethods::FilterVisitor visitor([&add](const EffectPtr& effect) {
            add(effect);
            return true;
        });
        VisitEffects(visitor);
    }
};

} // namespace quarnis
