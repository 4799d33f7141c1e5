#pragma once
// A toggle record that writes one list of value presets into its target when on and another when off.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "view/states/AStateValuePreset.h"
#include "view/states/IToggleable.h"

#include <memory>
#include <vector>

namespace quarnis {

class ObjectToggleStatePreset : public IToggleable {
public:
    ObjectToggleStatePreset() = default;
    explicit ObjectToggleStatePreset(engine::Object* target) : Target(target) {}

    bool State() const override { return _state; }
    // Nothing without a target; otherwise every non-empty preset of the state's list, by index.
    virtual void UpdateState();
    // Stores the state, then updates.
    void SetState(bool state) override;

    engine::Ref<engine::Object> Target;
    std::vector<std::shared_ptr<AStateValuePreset>> OnStateValuePresets;
    std::vector<std::shared_ptr<AStateValuePreset>> OffStateValuePresets;

    template <class V>
    void Fields(V& v) {
        v("Target", Target);
        v("OnStateValuePresets", OnStateValuePresets);
        v("OffStateValuePresets", OffStateValuePresets);
        v("_state", _state);
    }

private:
    bool _state = false;
};

} // namespace quarnis
