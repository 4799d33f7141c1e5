#pragma once
// One scene object to store into a reference asset, so that steps can find it.

#include "view/tutorials/ATutorialSceneObjectReference.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <memory>

namespace quarnis {

struct TutorialReferencedObject {
    std::shared_ptr<TutorialSceneObjectReference> ReferenceID;
    engine::Ref<engine::SceneObject> Value;

    template <class V>
    void Fields(V& v) {
        v("ReferenceID", ReferenceID);
        v("Value", Value);
    }
};

} // namespace quarnis
