#pragma once
// An authoring aid for skill values that grow level by level; nothing in a run reads it.

#include "engine/assets/Asset.h"

namespace quarnis {

class SkillLevelGrowthPreset : public engine::Asset {
public:
    // baseValue + increment x level.
    float GetValue(int level) const { return baseValue + increment * static_cast<float>(level); }

    template <class V>
    void Fields(V& v) {
        v("baseValue", baseValue);
        v("increment", increment);
    }

    float baseValue = 0.0f;
    float increment = 0.0f;
};

} // namespace quarnis
