#pragma once
// Lays the direct children of its object out in a grid of `_ItemsWidth` columns, on request
// (RefreshPosition, bound from the scene). Children listed in `_IgnoreListTransforms` keep their place.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"

#include <vector>

namespace quarnis {

class AlignHelper : public engine::ScriptBehaviour {
public:
    std::vector<engine::Ref<engine::Transform>> _IgnoreListTransforms;
    int _ItemsWidth = 1;
    float _SpaceWidth = 0.0f;
    float _SpaceHeight = 0.0f;
    float _StartX = 0.0f;
    float _StartY = 0.0f;
    bool _Enabled = false;
    bool _CenterX = false;

    // Nothing unless _Enabled. Fewer than one column counts as one.
    void RefreshPosition();
    // The position of the first entry equal to item, else -1.
    static int IndexOf(const std::vector<engine::Ref<engine::Transform>>& array, const engine::Transform* item);

    template <class V>
    void Fields(V& v) {
        v("_IgnoreListTransforms", _IgnoreListTransforms);
        v("_ItemsWidth", _ItemsWidth);
        v("_SpaceWidth", _SpaceWidth);
        v("_SpaceHeight", _SpaceHeight);
        v("_StartX", _StartX);
        v("_StartY", _StartY);
        v("_Enabled", _Enabled);
        v("_CenterX", _CenterX);
    }
};

} // namespace quarnis
