#pragma once
// The trigger area beyond a room's door: the player character walking in reaches the exit.

#include "runs/levels/LevelExit.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/physics/ContactHandler2D.h"

namespace quarnis {

class LocationExit : public engine::ScriptBehaviour, public engine::IContactHandler2D {
public:
    static constexpr const char* PlayerTag = "Player";

    engine::Ref<LevelExit> _levelExit;

    void OnTriggerEnter2D(engine::Collider2D* other) override;

    template <class V>
    void Fields(V& v) {
        v("_levelExit", _levelExit);
    }
};

} // namespace quarnis
