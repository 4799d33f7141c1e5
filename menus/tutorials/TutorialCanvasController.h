#pragma once
// A canvas of a tutorial room: its hand shows when asked, and its before-level object gives way to the
// after-level object once the room's level is completed.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class GameLevelManager;

class TutorialCanvasController : public engine::ScriptBehaviour {
public:
    // Designer settings.
    engine::Ref<engine::SceneObject> beforeLevelObject;
    engine::Ref<engine::SceneObject> afterLevelObject;
    engine::Ref<engine::SceneObject> handObject;
    bool ShowHand = false;

    template <class V>
    void Fields(V& v) {
        v("beforeLevelObject", beforeLevelObject);
        v("afterLevelObject", afterLevelObject);
        v("handObject", handObject);
        v("ShowHand", ShowHand);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelCompleted();

    // The run service listened to, kept so that the listener goes with this component.
    engine::Ref<GameLevelManager> _levels;
};

} // namespace quarnis
