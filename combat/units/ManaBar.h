#pragma once
// The shield bar over a unit, a view of the runs that implements this base; combat only feeds it.

#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class ManaBar : public engine::ScriptBehaviour {
public:
    virtual engine::SceneObject* ManaBarGO() { return GetSceneObject(); }
    virtual void UpdateBar(float value) = 0;

    // Written by enemies when their health is set up.
    float max = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("max", max);
    }

protected:
    ManaBar() = default;
};

} // namespace quarnis
