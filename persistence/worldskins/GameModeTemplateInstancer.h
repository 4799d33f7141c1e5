#pragma once
// When created, replaces its children with a copy of the current world skin's template for its id,
// placed at its origin. Later bundle changes do not reach it.

#include "persistence/worldskins/GameWorldElementID.h"

#include "engine/core/ScriptBehaviour.h"

#include <memory>

namespace quarnis {

class GameModeTemplateInstancer : public engine::ScriptBehaviour {
public:
    std::shared_ptr<GameWorldTemplateID> templateID;

    template <class V>
    void Fields(V& v) {
        v("templateID", templateID);
    }

protected:
    void Awake() override;
};

} // namespace quarnis
