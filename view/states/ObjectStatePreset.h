#pragma once
// One target object with the value presets written into it.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "view/states/AStatePreset.h"
#include "view/states/AStateValuePreset.h"

#include <memory>
#include <vector>

namespace quarnis {

class ObjectStatePreset : public AStatePreset {
public:
    ObjectStatePreset() = default;
    explicit ObjectStatePreset(engine::Object* target) : Target(target) {}

    // Each non-empty value preset in order, applied to the target.
    void Apply() override;

    engine::Ref<engine::Object> Target;
    std::vector<std::shared_ptr<AStateValuePreset>> ValuePresets;

    template <class V>
    void Fields(V& v) {
        v("Target", Target);
        v("ValuePresets", ValuePresets);
    }
};

} // namespace quarnis
