#pragma once
// A list of object presets applied together.

#include "view/states/AStatePreset.h"
#include "view/states/ObjectStatePreset.h"

#include <memory>
#include <vector>

namespace quarnis {

class BaseStatePreset : public AStatePreset {
public:
    // Each non-empty object preset in list order.
    void Apply() override;

    std::vector<std::shared_ptr<ObjectStatePreset>> ObjectPresets;

    template <class V>
    void Fields(V& v) {
        v("ObjectPresets", ObjectPresets);
    }
};

} // namespace quarnis
