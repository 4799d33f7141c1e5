#pragma once
// The queries every effect container answers, as filters over a walk of its effects: each match goes
// into the destination at its priority place, so the result is ordered by priority (lowest first)
// whatever the order of the containers.

#include "visuals/effects/IEffect.h"
#include "visuals/effects/ITriggerEffect.h"

#include "core/data/APriorityList.h"

#include <memory>
#include <utility>
#include <vector>

namespace quarnis {

// Called with each effect of a walk; answering false ends the walk.
class EffectVisitor {
public:
    virtual bool Visit(const std::shared_ptr<IEffect>& effect) = 0;

protected:
    ~EffectVisitor() = default;
};

struct EffectContainerExtensionMethods {
    using EffectList = std::vector<std::shared_ptr<IEffect>>;

    // Walks a source list in its order; no list is no effect. False when the visitor ended the walk.
    static bool Walk(const EffectList* source, EffectVisitor& visitor) {
        if (!source) return true;
        for (const auto& effect : *source) {
            if (!visitor.Visit(effect)) return false;
        }
        return true;
    }

    template <class Filter>
    class FilterVisitor final : public EffectVisitor {
    public:
        explicit FilterVisitor(Filter filter) : _filter(std::move(filter)) {}
        bool Visit(const std::shared_ptr<IEffect>& effect) override { return _filter(effect); }

    private:
        Filter _filter;
    };

    static void AddEffect(const std::shared_ptr<IEffect>& effect, APriorityList<std::shared_ptr<IEffect>>& destList) {
        if (effect) destList.Add(effect);
    }
    template <class T>
    static void AddFilteredEffect(const std::shared_ptr<IEffect>& effect, APriorityList<std::shared_ptr<T>>& destList) {
        if (auto typed = std::dynamic_pointer_cast<T>(effect)) destList.Add(typed);
    }
    template <class T, class TBase>
    static void AddCastFilteredEffect(const std::shared_ptr<IEffect>& effect,
                                      APriorityList<std::shared_ptr<TBase>>& destList) {
        if (auto typed = std::dynamic_pointer_cast<T>(effect)) destList.Add(std::shared_ptr<TBase>(typed));
    }
    template <class T>
    static void AddFilteredTriggerEffect(const std::shared_ptr<IEffect>& effect,
                                         const EffectTriggerDefinition* triggerDefinition,
                                         APriorityList<std::shared_ptr<T>>& destList) {
        auto typed = std::dynamic_pointer_cast<T>(effect);
        if (!typed) return;
        const auto* trigger = dynamic_cast<const ITriggerEffect*>(effect.get());
        if (trigger && trigger->HasTriggers() && trigger->HasTrigger(triggerDefinition)) destList.Add(typed);
    }
};

} // namespace quarnis
