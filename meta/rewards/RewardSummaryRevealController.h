#pragma once
// The reveal of a reward summary: after a start delay the slots (the children of the effect root) grow
// from nothing one after another, each with the summary pop sound and, a little later, a pooled sparkle
// that follows it. A full-screen skip button takes clicks only while the reveal plays; a skip shows
// every slot at once. The completion signal is dispatched once per reveal, when it ends, is skipped or
// is killed.

#include "meta/rewards/RewardSummaryEffect.h"

#include "runs/ui/IRewardReveal.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace quarnis {

class RewardSummaryRevealController : public engine::ScriptBehaviour, public IRewardReveal {
public:
    engine::Ref<RewardSummaryEffect> effectTemplate;
    engine::Ref<engine::Button> skipEffectWholeScreenButton;
    engine::Ref<engine::Transform> effectRoot;
    float startDelay = 0.0f;
    float itemShowDelay = 0.2f;
    float itemScaleTime = 0.3f;
    float effectDelayAfterScaleUp = 0.1f;
    platform::tween::Ease itemScaleEase = platform::tween::Ease::OutQuad;

    base::signals::Signal<>& EffectCompletedSignal() { return _effectCompletedSignal; }

    void PlayRevealEffect() override;
    // Skips only while a reveal plays (the skip button's click).
    void TrySkipRevealEffect();
    void SkipRevealEffect();
    void KillEffect();
    bool IsRevealing() const { return _revealing; }
    // A reveal has ended (played out or skipped) since the last one began: what a player waits for.
    bool Revealed() const { return _revealed; }

    template <class V>
    void Fields(V& v) {
        v("effectTemplate", effectTemplate);
        v("skipEffectWholeScreenButton", skipEffectWholeScreenButton);
        v("effectRoot", effectRoot);
        v("startDelay", startDelay);
        v("itemShowDelay", itemShowDelay);
        v("itemScaleTime", itemScaleTime);
        v("effectDelayAfterScaleUp", effectDelayAfterScaleUp);
        v("itemScaleEase", itemScaleEase);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    base::runtime::Delegate<void()> SkipListener() {
        return base::runtime::Delegate<void()>::Bind(this, &RewardSummaryRevealController::TrySkipRevealEffect);
    }
    void SetSkipEnabled(bool enabled);
    void OnSlotStarted(engine::Transform* slot);
    engine::Routine SpawnEffectLater(engine::Ref<engine::Transform> slot);
    void OnRevealEnded();
    // Kills the running sequence; a reveal's kill signals its end.
    void KillSequence();

    platform::tween::Sequence _tweener;
    bool _revealing = false;
    bool _revealed = false;
    base::signals::Signal<> _effectCompletedSignal;
};

} // namespace quarnis
