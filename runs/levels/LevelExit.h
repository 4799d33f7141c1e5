#pragma once
// The exit of a room. Here what the room loading needs of it: it becomes the run service's current
// exit when it is created, and it is set up with the room's level flow once the room is built.

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class ILevelFlow;

class LevelExit : public engine::ScriptBehaviour {
public:
    void Setup(const ILevelFlow* definition) { _definition = definition; }
    const ILevelFlow* Definition() const { return _definition; }

    template <class V>
    void Fields(V&) {}

protected:
    void Awake() override;

private:
    const ILevelFlow* _definition = nullptr;
};

} // namespace quarnis
