#pragma once
// Loads its scenes all at once, runs the loaders those scenes carry on their root objects (into the
// same destination), merges each loaded scene into the destination, then removes itself (or its
// object). The routine is driven by hand: one step per call.

#include "view/screens/IAdditionalSceneLoader.h"

#include "engine/core/ScriptBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneOperation.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class AdditionalScenesLoader : public engine::ScriptBehaviour, public IAdditionalSceneLoader {
public:
    bool DestroySceneObjectWhenDone = false;
    std::vector<std::string> AdditionalScenes;

    engine::Routine LoadAdditionalScenes(engine::Scene destinationScene) override;

    template <class V>
    void Fields(V& v) {
        v("DestroySceneObjectWhenDone", DestroySceneObjectWhenDone);
        v("AdditionalScenes", AdditionalScenes);
    }

private:
    std::vector<std::shared_ptr<engine::SceneOperation>> _loadOperations;
    std::unique_ptr<std::vector<engine::Routine>> _subScenesEnumerators;
};

} // namespace quarnis
