#pragma once
// A toggle component that is not an AToggleableBehaviour: its state is that of the one object toggle
// preset it holds.

#include "engine/core/ScriptBehaviour.h"
#include "view/states/IToggleable.h"
#include "view/states/ObjectToggleStatePreset.h"

#include <memory>

namespace quarnis {

class ToggleObjectState : public engine::ScriptBehaviour, public IToggleable {
public:
    // False, and setting does nothing, while the data leaves the preset unset.
    bool State() const override;
    void SetState(bool state) override;

    const std::shared_ptr<ObjectToggleStatePreset>& Preset() const { return _objectToggleStatePreset; }

    template <class V>
    void Fields(V& v) {
        v("_objectToggleStatePreset", _objectToggleStatePreset);
    }

private:
    std::shared_ptr<ObjectToggleStatePreset> _objectToggleStatePreset = std::make_shared<ObjectToggleStatePreset>();
};

} // namespace quarnis
