#pragma once
// The normal/hard switch of the play screen: a press moves to the other difficulty; its look follows
// the difficulty ("Normal" or "Hard"), and it is shown only while hard mode is unlocked.

#include "runs/worlds/WorldDifficultySetting.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"

namespace engine {
class Button;
class SceneObject;
} // namespace engine

namespace quarnis {

class AMultiStateBehaviour;

class HardModeSwitch : public engine::ScriptBehaviour {
public:
    template <class V>
    void Fields(V& v) {
        v("contentRoot", contentRoot);
        v("switchButton", switchButton);
        v("multiStateBehaviour", multiStateBehaviour);
    }

    engine::Ref<engine::SceneObject> contentRoot;
    engine::Ref<engine::Button> switchButton;
    engine::Ref<AMultiStateBehaviour> multiStateBehaviour;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSwitchClicked();
    void OnDifficultyChanged(WorldDifficultySetting difficulty);
    void OnWorldDataChanged();

    bool _listens = false;
};

} // namespace quarnis
