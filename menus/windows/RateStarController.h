#pragma once
// One star of the rate window: its button, and the toggle that lights it.

#include "view/states/AToggleableBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Button.h"

namespace quarnis {

class RateStarController : public engine::ScriptBehaviour {
public:
    // Designer settings.
    engine::Ref<engine::Button> button;
    engine::Ref<AToggleableBehaviour> enabledStateToggle;

    // Lit; false without a toggle.
    bool State() const;
    void SetState(bool lit);

    template <class V>
    void Fields(V& v) {
        v("button", button);
        v("enabledStateToggle", enabledStateToggle);
    }
};

} // namespace quarnis
