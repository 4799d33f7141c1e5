#pragma once
// The developer cheat menu's entry point. The menu is not part of the app: only the designer data is
// kept, so that scenes that hold it load.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"

#include <string>

namespace quarnis {

class CheatsInitializer : public engine::ScriptBehaviour {
public:
    bool InstantiateButton = true;
    engine::Ref<engine::SceneObject> ButtonTemplate;
    engine::Ref<engine::Transform> ButtonSpawnTransform;
    engine::Vector2 ButtonOffset;
    engine::Ref<engine::Button> Button;
    std::string CheatsID;

    template <class V>
    void Fields(V& v) {
        v("InstantiateButton", InstantiateButton);
        v("ButtonTemplate", ButtonTemplate);
        v("ButtonSpawnTransform", ButtonSpawnTransform);
        v("ButtonOffset", ButtonOffset);
        v("Button", Button);
        v("CheatsID", CheatsID);
    }
};

} // namespace quarnis
