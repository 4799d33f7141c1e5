#include "runs/ui/SacrificeTrigger.h"

#include "combat/units/IGameLevelManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SacrificeTrigger, "Quarnis.SacrificeTrigger", "Quarnis", InGameWindowTrigger);

namespace {
using DamageListener = base::signals::Signal<DamageInfo>::Callback;
}

void SacrificeTrigger::RegisterBlocker() {
    InGameWindowTrigger::RegisterBlocker();
    if (_listenedRun != nullptr) return;
    if (IGameLevelManager* run = Service<IGameLevelManager>()) {
        run->PlayerTookDamage().AddListener(DamageListener::Bind(this, &SacrificeTrigger::OnPlayerTookDamage));
        _listenedRun = run;
    }
}

void SacrificeTrigger::RemoveBlocker() {
    InGameWindowTrigger::RemoveBlocker();
    // The run service may be gone by now (the room is unloaded with it): only a live one is told.
    if (_listenedRun != nullptr && Service<IGameLevelManager>() == _listenedRun)
        _listenedRun->PlayerTookDamage().RemoveListener(
            DamageListener::Bind(this, &SacrificeTrigger::OnPlayerTookDamage));
    _listenedRun = nullptr;
}

void SacrificeTrigger::OnPlayerTookDamage(DamageInfo) { RemoveBlocker(); }

} // namespace quarnis
