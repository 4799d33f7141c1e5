#pragma once
// The mediation stand-in's object in the scene: it runs the agent's tick every frame, so that loads
// finish, availability arrives after its delay and answers come in a later frame. Made at the first
// initialisation and kept across scene loads.

#include "engine/core/ScriptBehaviour.h"

namespace platform::sdk::ads {

class MediationAgent : public engine::ScriptBehaviour {
protected:
    void Update() override;
};

} // namespace platform::sdk::ads
