#pragma once
// The store stand-in's object in the scene: it runs the store's tick every frame, so that answers come
// in a later frame. Made at the first initialisation and kept across scene loads.

#include "engine/core/ScriptBehaviour.h"

namespace platform::sdk::store {

class StoreAgent : public engine::ScriptBehaviour {
protected:
    void Update() override;
};

} // namespace platform::sdk::store
