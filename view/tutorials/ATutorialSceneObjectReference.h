#pragma once
// A scene object named by an asset, so that steps stored in assets can point into scenes.

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

class ATutorialSceneObjectReference : public engine::Asset {
public:
    // The object, or none (also once it is destroyed).
    virtual engine::SceneObject* GetValue() = 0;

    template <class V>
    void Fields(V&) {}
};

// Gives the object a reference assigner stored in it.
class TutorialSceneObjectReference : public ATutorialSceneObjectReference {
public:
    engine::SceneObject* GetValue() override { return _value.Get(); }
    void SetValue(engine::SceneObject* value) { _value = value; }

private:
    engine::Ref<engine::SceneObject> _value;
};

} // namespace quarnis
