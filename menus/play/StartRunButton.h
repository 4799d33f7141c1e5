#pragma once
// The play screen's run start, with no energy price yet: a click shows the UI hub's room-loading
// overlay fully transparent, fades it in, waits while it fades, then starts a new classic run on the
// current world. The button takes no click while the sequence runs.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/routines/Routine.h"

namespace engine {
class Button;
} // namespace engine

namespace quarnis {

class StartRunButton : public engine::ScriptBehaviour {
public:
    // The button set, else the one on the same object (kept once found).
    engine::Button* Button();
    void SetButton(engine::Button* button) { _button = button; }
    bool IsStarting() const { return _starting; }

    // Runs the start sequence unless one is running.
    void StartTheRun();

    template <class V>
    void Fields(V& v) {
        v("_button", _button);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClicked() { StartTheRun(); }
    engine::Routine AnimateMatchStart();
    void SetInteractable(bool interactable);

    engine::Ref<engine::Button> _button;
    bool _starting = false;
};

} // namespace quarnis
