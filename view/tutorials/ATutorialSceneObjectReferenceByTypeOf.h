#pragma once
// A reference that finds its object by a component type: while none is stored (or it was destroyed)
// it takes the object of the first loaded component of type T in the scenes.

#include "view/tutorials/ATutorialSceneObjectReference.h"

#include "engine/core/SceneObject.h"

namespace quarnis {

template <class T>
class ATutorialSceneObjectReferenceByTypeOf : public TutorialSceneObjectReference {
public:
    engine::SceneObject* GetValue() override {
        if (engine::SceneObject* stored = TutorialSceneObjectReference::GetValue()) return stored;
        T* found = engine::SceneObject::FindObjectOfType<T>();
        SetValue(found == nullptr ? nullptr : found->GetSceneObject());
        return TutorialSceneObjectReference::GetValue();
    }
};

} // namespace quarnis
