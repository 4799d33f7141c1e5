#pragma once
// One timed chest slot of the play screen. Its id (designer prefix + position) names its record in the
// save and its timer. It registers with the timed chest service once that has loaded, and unregisters
// when destroyed.

#include "economy/timers/BaseTimerController.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"

#include <string>

namespace quarnis {

class TimedChestsManager;

class ChestSlotController : public engine::ScriptBehaviour {
public:
    std::string _idPrefix;
    int Position = 0;
    engine::Ref<BaseTimerController> _timerController;

    std::string UniqueID() const { return _idPrefix + std::to_string(Position); }
    // No chest recorded for this slot in the app save's older registry nor in the timed chest state.
    bool IsEmpty() const;
    // A chest was put in since the slot was last shown: it flies in when next shown.
    bool HasNewChest() const { return _hasNewChest; }
    void SetHasNewChest(bool value) { _hasNewChest = value; }
    // Its timer runs.
    bool IsRunning() const;
    // It holds a chest whose timer has not started (or that has no timer).
    bool IsClosed() const;
    // Removes the slot timer's timer; false without a timer controller or a timer.
    bool RemoveTimer();

    template <class V>
    void Fields(V& v) {
        v("_idPrefix", _idPrefix);
        v("Position", Position);
        v("_timerController", _timerController);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Register(TimedChestsManager* manager);

    bool _hasNewChest = false;
    engine::Ref<TimedChestsManager> _manager;
};

} // namespace quarnis
