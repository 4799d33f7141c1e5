#pragma once
// The Normal / Hard switch of the stage rewards window: a highlight slides to the chosen button and
// the two button groups fade. Hard can be chosen only once hard mode is unlocked.

#include "runs/worlds/WorldDifficultySetting.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"

#include "base/signals/Signal.h"

#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace engine {
class Button;
class CanvasGroup;
class Transform;
} // namespace engine

namespace quarnis {

class AToggleableBehaviour;
class GameModeManager;

class StageRewardsModeSwitch : public engine::ScriptBehaviour {
public:
    engine::Ref<engine::Button> normalModeButton;
    engine::Ref<engine::Button> hardModeButton;
    engine::Ref<engine::Transform> rootButtonVisual;
    engine::Ref<engine::CanvasGroup> normalButtonVisual;
    engine::Ref<engine::CanvasGroup> hardButtonVisual;
    float tweenTime = 0.2f;
    platform::tween::Ease tweenEase = platform::tween::Ease::InOutQuad;
    engine::Ref<AToggleableBehaviour> lockedToggle;
    base::signals::Signal<WorldDifficultySetting> ModeSwitched;

    WorldDifficultySetting CurrentMode() const { return _currentMode; }
    // Unless forced, nothing when the mode is unchanged; ModeSwitched is dispatched either way otherwise.
    void SetMode(WorldDifficultySetting mode, bool immediate, bool force);

    template <class V>
    void Fields(V& v) {
        v("normalModeButton", normalModeButton);
        v("hardModeButton", hardModeButton);
        v("rootButtonVisual", rootButtonVisual);
        v("normalButtonVisual", normalButtonVisual);
        v("hardButtonVisual", hardButtonVisual);
        v("tweenTime", tweenTime);
        v("tweenEase", tweenEase);
        v("lockedToggle", lockedToggle);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool HardUnlocked() const;
    void ChooseNormal() { Choose(WorldDifficultySetting::Normal); }
    void ChooseHard() { Choose(WorldDifficultySetting::Hard); }
    void Choose(WorldDifficultySetting mode);

    WorldDifficultySetting _currentMode = WorldDifficultySetting::Normal;
    platform::tween::Sequence _sequence;
    engine::Ref<GameModeManager> _worlds;
    bool _hooked = false;
};

} // namespace quarnis
