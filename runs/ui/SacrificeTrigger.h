#pragma once
// The sacrifice offer of a boss room: a window trigger that withdraws itself for good at the first
// hit the player character takes while it is registered, so that only a room fought without a hit
// shows it.

#include "runs/ui/InGameWindowTrigger.h"

#include "combat/attack/DamageInfo.h"

namespace quarnis {

class IGameLevelManager;

class SacrificeTrigger : public InGameWindowTrigger {
public:
    void RegisterBlocker() override;
    void RemoveBlocker() override;

    template <class V>
    void Fields(V& v) {
        InGameWindowTrigger::Fields(v);
    }

private:
    void OnPlayerTookDamage(DamageInfo damage);

    // The run service listened to, null while not listening.
    IGameLevelManager* _listenedRun = nullptr;
};

} // namespace quarnis
