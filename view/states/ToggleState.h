#pragma once
// Forwards its state to a list of object toggle presets.

#include "view/states/AToggleableBehaviour.h"
#include "view/states/ObjectToggleStatePreset.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class ToggleState : public AToggleableBehaviour {
public:
    // Every non-empty preset of the list, by index.
    void UpdateState() override;

    // A designer note.
    std::string Description;

    std::vector<std::shared_ptr<ObjectToggleStatePreset>>& Presets() { return _objectToggleStatePreset; }

    template <class V>
    void Fields(V& v) {
        AToggleableBehaviour::Fields(v);
        v("Description", Description);
        v("_objectToggleStatePreset", _objectToggleStatePreset);
    }

private:
    std::vector<std::shared_ptr<ObjectToggleStatePreset>> _objectToggleStatePreset;
};

} // namespace quarnis
