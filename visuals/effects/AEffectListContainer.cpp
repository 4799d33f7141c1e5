#include "visuals/effects/AEffectListContainer.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace quarnis {

AEffectListContainer::~AEffectListContainer() { UnsubscribeAll(); }

bool AEffectListContainer::HasEffects() const {
    const EffectList* list = List();
    return list && !list->empty();
}

bool AEffectListContainer::VisitEffects(EffectVisitor& visitor) const {
    return EffectContainerExtensionMethods::Walk(List(), visitor);
}

void AEffectListContainer::AddEffect(std::shared_ptr<IEffect> effect, bool dispatchChangeEvent) {
    if (!effect) throw std::invalid_argument("AddEffect: the effect is missing");
    ListToAddTo().push_back(effect);
    Subscribe(effect);
    if (dispatchChangeEvent) DispatchUpdated();
}

bool AEffectListContainer::RemoveEffect(IEffect& effect, bool dispatchChangeEvent) {
    Unsubscribe(effect);
    EffectList* list = List();
    if (!list) return false;
    const auto found =
        std::find_if(list->begin(), list->end(), [&effect](const auto& held) { return held.get() == &effect; });
    if (found == list->end()) return false;
    // The list may hold the effect's last reference; it lives on until the announcement is made.
    const std::shared_ptr<IEffect> removed = *found;
    list->erase(found);
    if (dispatchChangeEvent) DispatchUpdated();
    return true;
}

void AEffectListContainer::Resubscribe() {
    UnsubscribeAll();
    if (const EffectList* list = List()) {
        for (const auto& effect : *list) {
            if (effect) Subscribe(effect);
        }
    }
}

void AEffectListContainer::DispatchUpdated() { _onEffectsUpdatedEvent.Invoke(*this); }

void AEffectListContainer::Subscribe(const std::shared_ptr<IEffect>& effect) {
    effect->AddOnDisposeEvent(IEffect::EffectEvent::Bind(this, &AEffectListContainer::OnEffectGone));
    effect->AddOnEffectChanged(IEffect::EffectEvent::Bind(this, &AEffectListContainer::OnEffectChanged));
    effect->AddOnExpiredEvent(IEffect::EffectEvent::Bind(this, &AEffectListContainer::OnEffectGone));
    _subscriptions.push_back({effect.get(), effect});
}

void AEffectListContainer::Unsubscribe(IEffect& effect) {
    effect.RemoveOnDisposeEvent(IEffect::EffectEvent::Bind(this, &AEffectListContainer::OnEffectGone));
    effect.RemoveOnEffectChanged(IEffect::EffectEvent::Bind(this, &AEffectListContainer::OnEffectChanged));
    effect.RemoveOnExpiredEvent(IEffect::EffectEvent::Bind(this, &AEffectListContainer::OnEffectGone));
    const auto found = std::find_if(_subscriptions.rbegin(), _subscriptions.rend(),
                                    [&effect](const Subscription& s) { return s.effect == &effect; });
    if (found != _subscriptions.rend()) _subscriptions.erase(std::next(found).base());
}

void AEffectListContainer::UnsubscribeAll() {
    while (!_subscriptions.empty()) {
        const std::shared_ptr<IEffect> effect = _subscriptions.back().alive.lock();
        if (effect) {
            Unsubscribe(*effect);
        } else {
            _subscriptions.pop_back();
        }
    }
}

void AEffectListContainer::OnEffectGone(IEffect& effect) { RemoveEffect(effect, true); }

void AEffectListContainer::OnEffectChanged(IEffect&) { DispatchUpdated(); }

} // namespace quarnis
