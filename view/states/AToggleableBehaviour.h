#pragma once
// Base of the bool-driven toggle components. Nothing is applied when the component is created: the look
// follows the state only once somebody sets it, and setting the same value again updates again.

#include "engine/core/ScriptBehaviour.h"
#include "view/states/IToggleable.h"

namespace quarnis {

class AToggleableBehaviour : public engine::ScriptBehaviour, public IToggleable {
public:
    bool State() const override { return _state; }
    // Stores the state, then updates the look.
    void SetState(bool state) override;
    // Applies the stored state to whatever the toggle drives.
    virtual void UpdateState() = 0;

    template <class V>
    void Fields(V& v) {
        v("_state", _state);
    }

protected:
    AToggleableBehaviour() = default;

    bool _state = false;
};

} // namespace quarnis
