#pragma once
// Applies the state preset of the first entry matching the state id. Nothing is reset first, so each
// preset sets every property that differs between states.

#include "view/states/AMultiStateBehaviour.h"
#include "view/states/StatePreset.h"

#include <string>
#include <vector>

namespace quarnis {

class MultiStatePresetBehaviour : public AMultiStateBehaviour {
public:
    using AMultiStateBehaviour::ApplyState;
    bool ApplyState(const std::string& stateID) override;

    std::vector<StatePreset>& StatePresets() { return _statePresets; }

    template <class V>
    void Fields(V& v) {
        AMultiStateBehaviour::Fields(v);
        v("_statePresets", _statePresets);
    }

private:
    std::vector<StatePreset> _statePresets;
};

} // namespace quarnis
