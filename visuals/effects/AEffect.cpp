#include "visuals/effects/AEffect.h"

#include "visuals/effects/TurnsEffectExpiration.h"
#include "visuals/effects/UseCountEffectExpiration.h"

namespace quarnis {

bool AEffect::OnEffectApplied() {
    const std::shared_ptr<UseCountEffectExpiration> uses = GetExpirationMod<UseCountEffectExpiration>();
    if (!uses) return false;
    uses->CountDown();
    if (!uses->IsExpired()) return false;
    RaiseExpired();
    return true;
}

bool AEffect::OnTurnIncrement() {
    const std::shared_ptr<TurnsEffectExpiration> turns = GetExpirationMod<TurnsEffectExpiration>();
    if (!turns) return false;
    turns->CountDown();
    if (!turns->IsExpired()) return false;
    RaiseExpired();
    return true;
}

void AEffect::Dispose() {
    const std::shared_ptr<AEffect> keep = weak_from_this().lock();
    _onDisposeEvent.Invoke(*this);
    _expirationMods = nullptr;
    _onExpiredEvent.Clear();
    _onEffectChanged.Clear();
    _onDisposeEvent.Clear();
}

void AEffect::CopyValuesTo(AEffect& targetEffect) const {
    targetEffect._Priority = _Priority;
    if (!_expirationMods) return;
    auto copies = std::make_shared<ExpirationList>();
    for (const auto& expiration : *_expirationMods) copies->push_back(expiration ? expiration->GetCopy() : nullptr);
    targetEffect._expirationMods = std::move(copies);
}

void AEffect::RaiseEffectChanged() {
    const std::shared_ptr<AEffect> keep = weak_from_this().lock();
    _onEffectChanged.Invoke(*this);
}

void AEffect::RaiseExpired() {
    const std::shared_ptr<AEffect> keep = weak_from_this().lock();
    _onExpiredEvent.Invoke(*this);
}

} // namespace quarnis
