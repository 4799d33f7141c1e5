#pragma once
// Shows one scene object while on and another while off; either may be empty.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "view/states/AToggleableBehaviour.h"

namespace quarnis {

class ToggleSceneObject : public AToggleableBehaviour {
public:
    void UpdateState() override;

    engine::Ref<engine::SceneObject> OnSceneObject;
    engine::Ref<engine::SceneObject> OffSceneObject;

    template <class V>
    void Fields(V& v) {
        AToggleableBehaviour::Fields(v);
        v("OnSceneObject", OnSceneObject);
        v("OffSceneObject", OffSceneObject);
    }
};

} // namespace quarnis
