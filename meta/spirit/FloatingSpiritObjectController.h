#pragma once
// The spirit on the play view: registers with the spirit service when created and reports taps on its
// button and the end of its flight.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"

#include "base/signals/Signal.h"

namespace engine {
class Button;
}

namespace quarnis {

class FloatingSpiritObjectController : public engine::ScriptBehaviour {
public:
    engine::Ref<engine::Button> Button;
    base::signals::Signal<> SignalOnClicked;
    base::signals::Signal<> SignalOnExitScreen;

    // Called by the flight's animation when it leaves the screen.
    void OnExitScreen() { SignalOnExitScreen.Dispatch(); }

    template <class V>
    void Fields(V& v) {
        v("Button", Button);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClicked() { SignalOnClicked.Dispatch(); }
};

} // namespace quarnis
