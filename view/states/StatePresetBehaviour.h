#pragma once
// A component holding one state preset, applied on request.

#include "engine/core/ScriptBehaviour.h"
#include "view/states/StatePreset.h"

#include <memory>

namespace quarnis {

class StatePresetBehaviour : public engine::ScriptBehaviour {
public:
    // Nothing while the preset is unset.
    virtual void Apply();

    const std::shared_ptr<StatePreset>& GetStatePreset() const { return _statePreset; }
    void SetStatePreset(std::shared_ptr<StatePreset> preset) { _statePreset = std::move(preset); }

    template <class V>
    void Fields(V& v) {
        v("_statePreset", _statePreset);
    }

private:
    std::shared_ptr<StatePreset> _statePreset = std::make_shared<StatePreset>();
};

} // namespace quarnis
