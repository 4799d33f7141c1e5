#pragma once
// The sign and the door of a room's exit: the number of the room the door leads to, a boss mark before
// a boss room, "EXIT" after the last room; a light and the door's animation for open and closed.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"

namespace quarnis {

class ILevelFlow;

class LevelExitVisual : public engine::ScriptBehaviour {
public:
    static constexpr int OPEN = engine::Animator::StringToHash("open");
    static constexpr int RESET = engine::Animator::StringToHash("reset");
    static constexpr const char* ExitText = "EXIT";

    engine::Ref<engine::SceneObject> _lightGO;
    engine::Ref<engine::Text> _levelNumber;
    engine::Ref<engine::SceneObject> _bossIconGO;
    engine::Ref<engine::SceneObject> _levelBkgGO;
    engine::Ref<engine::Animator> _doorAnimator;

    // The sign for the room the door leads to (the run data's next room number). Every part that is not
    // set is skipped.
    void SetupOverExitInfo(const ILevelFlow* flow);
    void OpenDoorVisual();
    void CloseDoorVisual();

    template <class V>
    void Fields(V& v) {
        v("_lightGO", _lightGO);
        v("_levelNumber", _levelNumber);
        v("_bossIconGO", _bossIconGO);
        v("_levelBkgGO", _levelBkgGO);
        v("_doorAnimator", _doorAnimator);
    }

protected:
    void Awake() override;

private:
    void SetText(const char* text);
};

} // namespace quarnis
