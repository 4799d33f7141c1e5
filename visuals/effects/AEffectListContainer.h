#pragma once
// What a container over one effect list does, wherever the list lives: it keeps a subscription to
// every effect it holds, so that an effect that expires or is disposed leaves it (announced), and one
// that changes makes it announce an update. The subscriptions end with the container.

#include "visuals/effects/IEffectContainer.h"

#include "base/runtime/CallbackList.h"

#include <memory>
#include <vector>

namespace quarnis {

class AEffectListContainer : public IEffectContainer {
public:
    using EffectList = std::vector<std::shared_ptr<IEffect>>;

    ~AEffectListContainer() override;
    AEffectListContainer(const AEffectListContainer&) = delete;
    AEffectListContainer& operator=(const AEffectListContainer&) = delete;

    bool HasEffects() const override;
    bool VisitEffects(EffectVisitor& visitor) const override;
    void AddOnEffectsUpdatedEvent(const UpdatedEvent& handler) override { _onEffectsUpdatedEvent.Add(handler); }
    void RemoveOnEffectsUpdatedEvent(const UpdatedEvent& handler) override { _onEffectsUpdatedEvent.Remove(handler); }

    // Appends (the same effect may be held twice); a missing effect is std::invalid_argument.
    void AddEffect(std::shared_ptr<IEffect> effect, bool dispatchChangeEvent) override;
    bool RemoveEffect(IEffect& effect, bool dispatchChangeEvent) override;

protected:
    AEffectListContainer() = default;

    // The list, or none while there is none.
    virtual EffectList* List() const = 0;
    // The list, made when there is none.
    virtual EffectList& ListToAddTo() = 0;

    // Ends every subscription and takes one for each effect now in the list (after the list was
    // replaced from outside, as by reading it).
    void Resubscribe();
    void DispatchUpdated();

private:
    struct Subscription {
        IEffect* effect;
        std::weak_ptr<IEffect> alive;
    };

    void Subscribe(const std::shared_ptr<IEffect>& effect);
    void Unsubscribe(IEffect& effect);
    void UnsubscribeAll();
    void OnEffectGone(IEffect& effect);
    void OnEffectChanged(IEffect& effect);

    std::vector<Subscription> _subscriptions;
    base::runtime::CallbackList<void(IReadonlyEffectContainer&)> _onEffectsUpdatedEvent;
};

} // namespace quarnis
