#pragma once
// A test switch in the global data: while shouldOverride is set, the saved difficulty reads as
// EditorDifficultySetting.

#include "runs/worlds/WorldDifficultySetting.h"

#include "engine/assets/Asset.h"

namespace quarnis {

class EditorGameModeDifficultyData : public engine::Asset {
public:
    bool shouldOverride = false;
    WorldDifficultySetting EditorDifficultySetting = WorldDifficultySetting::Normal;

    template <class V>
    void Fields(V& v) {
        v("shouldOverride", shouldOverride);
        v("EditorDifficultySetting", EditorDifficultySetting);
    }
};

} // namespace quarnis
