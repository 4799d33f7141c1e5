#pragma once
// The health bar over a unit, a view of the runs that implements this base; combat only feeds it.

#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class HealthBar : public engine::ScriptBehaviour {
public:
    virtual engine::SceneObject* HealthBarGO() { return GetSceneObject(); }
    virtual void UpdateBar(float max, float current) = 0;

    template <class V>
    void Fields(V&) {}

protected:
    HealthBar() = default;
};

} // namespace quarnis
