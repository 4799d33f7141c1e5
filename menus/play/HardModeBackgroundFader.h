#pragma once
// The play screen's two backgrounds: the one of the current difficulty is shown; a change of
// difficulty cross-fades to the other one.

#include "runs/worlds/WorldDifficultySetting.h"

#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"

namespace engine {
class CanvasGroup;
} // namespace engine

namespace quarnis {

class AMultiStateBehaviour;

class HardModeBackgroundFader : public engine::ScriptBehaviour {
public:
    // Immediate: the target at once; else a fade of both over tweenTime.
    void ApplyDifficulty(WorldDifficultySetting difficulty, bool immediate);
    bool IsFading() const { return _fadeTweener.IsActive(); }

    template <class V>
    void Fields(V& v) {
        v("normalModeBackground", normalModeBackground);
        v("hardModeBackground", hardModeBackground);
        v("multiStateBehaviour", multiStateBehaviour);
        v("tweenTime", tweenTime);
        v("tweenEase", tweenEase);
    }

    engine::Ref<engine::CanvasGroup> normalModeBackground;
    engine::Ref<engine::CanvasGroup> hardModeBackground;
    engine::Ref<AMultiStateBehaviour> multiStateBehaviour;
    float tweenTime = 0.2f;
    platform::tween::Ease tweenEase = platform::tween::Ease::InOutQuad;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDifficultyChanged(WorldDifficultySetting difficulty) { ApplyDifficulty(difficulty, false); }

    platform::tween::Sequence _fadeTweener;
    bool _listens = false;
};

} // namespace quarnis
