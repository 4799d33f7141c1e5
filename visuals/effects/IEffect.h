#pragma once
// An effect an owner carries: ordered by its integer priority (lowest first), ended by its expirations,
// announcing when it expires, changes or is disposed.

#include "visuals/effects/AEffectExpiration.h"

#include "core/data/AIntPriorityItem.h"

#include "base/runtime/Delegate.h"

#include <memory>
#include <vector>

namespace quarnis {

class IEffect : public AIntPriorityItem<IEffect> {
public:
    using ExpirationList = std::vector<std::shared_ptr<AEffectExpiration>>;
    using EffectEvent = base::runtime::Delegate<void(IEffect&)>;

    // None when the effect has no list (which differs from an empty one when copying).
    virtual const std::shared_ptr<ExpirationList>& ExpirationMods() const = 0;
    virtual void SetExpirationMods(std::shared_ptr<ExpirationList> expirationMods) = 0;

    virtual void AddOnExpiredEvent(const EffectEvent& handler) = 0;
    virtual void RemoveOnExpiredEvent(const EffectEvent& handler) = 0;
    virtual void AddOnEffectChanged(const EffectEvent& handler) = 0;
    virtual void RemoveOnEffectChanged(const EffectEvent& handler) = 0;
    virtual void AddOnDisposeEvent(const EffectEvent& handler) = 0;
    virtual void RemoveOnDisposeEvent(const EffectEvent& handler) = 0;

    virtual std::shared_ptr<IEffect> GetCopy() const = 0;
    // Count down one use (OnEffectApplied) or one turn (OnTurnIncrement): true when that made the
    // effect expire; false, with nothing changed, without such an expiration.
    virtual bool OnEffectApplied() = 0;
    virtual bool OnTurnIncrement() = 0;

protected:
    IEffect() = default;
};

} // namespace quarnis
