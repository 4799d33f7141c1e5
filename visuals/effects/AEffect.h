#pragma once
// The base of effects: a priority of 0 to 255, an optional list of expirations and the three event
// lists. JSON: "Prt" (also read from the older "Priority") and "ExpMods", each entry under its type
// name; the event lists are not stored.

#include "visuals/effects/IEffect.h"

#include "base/runtime/CallbackList.h"
#include "base/runtime/Members.h"

#include <cstdint>
#include <memory>

namespace quarnis {

class AEffect : public IEffect, public std::enable_shared_from_this<AEffect> {
public:
    int ItemPriority() const override { return _Priority; }
    std::uint8_t Priority() const { return _Priority; }
    void SetPriority(std::uint8_t priority) { _Priority = priority; }

    const std::shared_ptr<ExpirationList>& ExpirationMods() const override { return _expirationMods; }
    void SetExpirationMods(std::shared_ptr<ExpirationList> expirationMods) override {
        _expirationMods = std::move(expirationMods);
    }

    void AddOnExpiredEvent(const EffectEvent& handler) override { _onExpiredEvent.Add(handler); }
    void RemoveOnExpiredEvent(const EffectEvent& handler) override { _onExpiredEvent.Remove(handler); }
    void AddOnEffectChanged(const EffectEvent& handler) override { _onEffectChanged.Add(handler); }
    void RemoveOnEffectChanged(const EffectEvent& handler) override { _onEffectChanged.Remove(handler); }
    void AddOnDisposeEvent(const EffectEvent& handler) override { _onDisposeEvent.Add(handler); }
    void RemoveOnDisposeEvent(const EffectEvent& handler) override { _onDisposeEvent.Remove(handler); }

    bool OnEffectApplied() override;
    bool OnTurnIncrement() override;

    // Announces the disposal, then drops the expirations and every event handler.
    virtual void Dispose();
    // The target takes this effect's priority and copies of its expirations (when it has a list).
    virtual void CopyValuesTo(AEffect& targetEffect) const;

    // The first expiration that is a T, or none.
    template <class T>
    std::shared_ptr<T> GetExpirationMod() const {
        if (!_expirationMods) return nullptr;
        for (const auto& expiration : *_expirationMods) {
            if (auto typed = std::dynamic_pointer_cast<T>(expiration)) return typed;
        }
        return nullptr;
    }

    template <class V>
    void JsonMembers(V& v) {
        v("Prt", _Priority, base::runtime::Former{"Priority"});
        v("ExpMods", _expirationMods);
    }

protected:
    AEffect() = default;
    // Copies start without handlers: the containers of the source do not hold the copy.
    AEffect(const AEffect& other) : IEffect(), std::enable_shared_from_this<AEffect>(), _Priority(other._Priority) {}
    AEffect& operator=(const AEffect&) = delete;

    // For effects whose values change: their containers announce an update.
    void RaiseEffectChanged();

private:
    using EffectEventList = base::runtime::CallbackList<void(IEffect&)>;

    // Announces an expiry while the effect is kept alive, since a handler may drop its last holder.
    void RaiseExpired();

    std::uint8_t _Priority = 0;
    std::shared_ptr<ExpirationList> _expirationMods;
    EffectEventList _onExpiredEvent;
    EffectEventList _onEffectChanged;
    EffectEventList _onDisposeEvent;
};

} // namespace quarnis
