#pragma once
// A marker placed in a room variant that knows which unit template to create and how to turn it.

#include "runs/levels/UnitOrientationType.h"

#include "view/behaviours/AViewBehaviour.h"

#include "combat/units/Unit.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

class ASpawner : public AViewBehaviour {
public:
    UnitOrientationType orientationType = UnitOrientationType::None;
    // Degrees; the turn of Manual.
    float orientation = 0.0f;
    // Marks the spawner while editing.
    engine::Ref<engine::SceneObject> editorDisplay;
    // Create the unit hidden.
    bool spawnSilent = false;

    virtual engine::Ref<Unit> UnitToSpawn() const = 0;
    virtual void SetUnitToSpawn(engine::Ref<Unit> unit) = 0;
    bool HasUnitSpecified() const { return UnitToSpawn().IsAlive(); }

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("orientationType", orientationType);
        v("orientation", orientation);
        v("editorDisplay", editorDisplay);
        v("spawnSilent", spawnSilent);
    }

protected:
    ASpawner() = default;
};

} // namespace quarnis
