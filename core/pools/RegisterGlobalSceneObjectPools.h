#pragma once
// Put in a scene to make the framework's named pools available: when it starts it registers a new
// SceneObjectPools (unless one is registered already) and then removes itself, leaving its object.

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class RegisterGlobalSceneObjectPools : public engine::ScriptBehaviour {
public:
    static constexpr int kInitialPoolsCapacity = 3;

    template <class V>
    void Fields(V&) {}

protected:
    void Start() override;
};

} // namespace quarnis
