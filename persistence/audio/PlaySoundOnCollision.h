#pragma once
// Plays its group in 3D at the first contact point when a 3D collision starts on its object and the
// filter lets it through, then runs the subclass's hook.

#include "engine/core/ScriptBehaviour.h"
#include "engine/physics/Collision.h"

#include <string>

namespace quarnis {

class PlaySoundOnCollision : public engine::ScriptBehaviour, public engine::ICollisionEnterHandler {
public:
    std::string GroupName;

    void OnCollisionEnter(const engine::Collision& collision) override;

    template <class V>
    void Fields(V& v) {
        v("GroupName", GroupName);
    }

protected:
    virtual bool Filter(const engine::Collision&) { return true; }
    virtual void TriggerEvent() {}
};

} // namespace quarnis
