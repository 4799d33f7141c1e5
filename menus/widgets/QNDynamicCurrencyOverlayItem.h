#pragma once
// The game's HUD currency slot: under a regenerating currency it counts down to the next point every
// second (hours shown from one hour on); its look follows whether a run is playing; its currency display
// stays hidden until the tutorial is completed; a tap on the energy slot opens the energy window and a
// tap on another currency opens the shop on it, except on the shop and run screens.

#include "economy/ui/DynamicCurrencyOverlayItem.h"

#include "base/runtime/TimeSpan.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <memory>
#include <string>

namespace quarnis {

class AToggleableBehaviour;

class QNDynamicCurrencyOverlayItem : public DynamicCurrencyOverlayItem {
public:
    void SetCurrencyDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency) override;
    void OnClick() override;
    void SetState(State newState) override;
    void OneSecondTick();
    bool IsTicking() const { return static_cast<bool>(_tick); }
    // "MM:SS" below an hour, "HH:MM:SS" from one hour on.
    static std::string FormatCountdown(base::runtime::TimeSpan left);

    template <class V>
    void Fields(V& v) {
        DynamicCurrencyOverlayItem::Fields(v);
        v("inGameState", inGameState);
    }

    engine::Ref<AToggleableBehaviour> inGameState;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Ticking();
    void StopTicking();
    void OnRunPlayingChanged(bool playing);

    engine::RoutineHandle _tick;
    bool _listensToRun = false;
};

} // namespace quarnis
