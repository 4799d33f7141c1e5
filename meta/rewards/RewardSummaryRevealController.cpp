/*
 * Drives a staggered scale-up of the effect root's children with one tween sequence, and reports
 * its end through a signal. Each slot's tween start plays a sound and launches a delayed routine
 * that spawns the sparkle. _revealing is the shared guard: whichever path ends the reveal,
 * OnRevealEnded acts only while it is set.
 */
#include "meta/rewards/RewardSummaryRevealController.h"

#include "combat/records/Pools.h"

#include "persistence/audio/SoundModel.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Waits.h"
#include "engine/ui/Graphic.h"
#include "platform/spawnpool/SpawnPools.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <cstddef>

namespace quarnis {

ENGINE_REGISTER_TYPE(RewardSummaryRevealController, "Quarnis.RewardSummaryRevealController", "Quarnis",
                     engine::ScriptBehaviour);

using platform::tween::TransformTweens;
using platform::tween::Tweens;

void RewardSummaryRevealController::Awake() {
    if (engine::Button* button = skipEffectWholeScreenButton.Get()) button->OnClick().AddListener(SkipListener());
    SetSkipEnabled(false);
}

void RewardSummaryRevealController::OnDestroy() {
    if (engine::Button* button = skipEffectWholeScreenButton.Get()) button->OnClick().RemoveListener(SkipListener());
    // Nothing is told of a reveal that ends with its object.
    _revealing = false;
    if (_tweener.IsActive()) _tweener.Kill(false);
}

// Switching off the graphic's raycasts as well as the button lets clicks reach what lies beneath
// the full-screen area.
void RewardSummaryRevealController::SetSkipEnabled(bool enabled) {
    engine::Button* button = skipEffectWholeScreenButton.Get();
    if (button == nullptr) return;
    button->SetInteractable(enabled);
    if (engine::Graphic* graphic = button->TargetGraphic()) graphic->SetRaycastTarget(enabled);
}

// OnRevealEnded may run twice here, from the kill callback and from the direct call; the second
// run finds _revealing false and does nothing.
void RewardSummaryRevealController::KillSequence() {
    if (_tweener.IsActive()) _tweener.Kill(false);
    // A reveal whose sequence has gone without its kill callback (killed with its targets) ends here.
    OnRevealEnded();
}

void RewardSummaryRevealController::PlayRevealEffect() {
    // Must come before _revealing is set: a reveal still running is ended and signalled here, and
    // the new one would otherwise be ended at once.
    KillSequence();
    _tweener = Tweens::NewSequence();
    _tweener.AppendInterval(startDelay);
    _revealing = true;
    _revealed = false;
    SetSkipEnabled(true);
    if (engine::Transform* root = effectRoot.Get()) {
        for (std::size_t i = 0; i < root->ChildCount(); ++i) {
            engine::Transform* slot = root->GetChild(i);
            slot->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
            platform::tween::Tween grow = TransformTweens::Scale(slot, 1.0f, itemScaleTime).SetEase(itemScaleEase);
            // The callback holds a reference rather than the raw pointer, because the slot may be
            // destroyed before its tween starts.
            const engine::Ref<engine::Transform> slotRef(slot);
            grow.OnStart([this, slotRef] {
                if (engine::Transform* started = slotRef.Get()) OnSlotStarted(started);
            });
            // Starts are staggered, not chained: with no start delay, a show delay of 0.2 and a
            // scale time of 0.3, the third slot starts at 0.4 and is full size at 0.7, overlapping
            // the second.
            _tweener.Insert(startDelay + itemShowDelay * static_cast<float>(i), grow);
        }
    }
    _tweener.OnKill([this] { OnRevealEnded(); });
}

void RewardSummaryRevealController::OnSlotStarted(engine::Transform* slot) {
    if (SoundModel* sounds = SoundModel::Instance()) engine::SoundMiddleware::PlaySoundAndForget(sounds->SummaryPop);
    // The sound plays regardless; the sparkle needs a template and an active object to run the
    // routine on.
    if (!effectTemplate || !GetSceneObject()->ActiveInHierarchy()) return;
    StartRoutine(SpawnEffectLater(slot));
}

engine::Routine RewardSummaryRevealController::SpawnEffectLater(engine::Ref<engine::Transform> slot) {
    const engine::Seconds wait{effectDelayAfterScaleUp};
    co_await wait;
    // Everything is looked up after the wait, since the slot, template or pool may have gone
    // meanwhile.
    engine::Transform* target = slot.Get();
    RewardSummaryEffect* prototype = effectTemplate.Get();
    platform::spawnpool::SpawnPool* pool = platform::spawnpool::SpawnPools::Get(Pools::SummaryEffectsPoolID);
    if (target == nullptr || prototype == nullptr || pool == nullptr) co_return;
    engine::Transform* spawned =
        pool->Spawn(prototype->GetTransform(), target->Position(), engine::Quaternion::Identity());
    if (auto* effect = spawned->GetSceneObject()->GetComponent<RewardSummaryEffect>()) effect->PlayOn(target);
}

void RewardSummaryRevealController::OnRevealEnded() {
    if (!_revealing) return;
    // Cleared before the dispatch, so a listener that calls back into KillEffect does not signal
    // the same end again.
    _revealing = false;
    _revealed = true;
    SetSkipEnabled(false);
    _effectCompletedSignal.Dispatch();
}

void RewardSummaryRevealController::TrySkipRevealEffect() {
    if (_revealing) SkipRevealEffect();
}

// Killing the sequence signals the end of the reveal before the slots have grown. The replacement
// sequence has no kill callback and starts every slot at 0, so all reach full size together after
// itemScaleTime.
void RewardSummaryRevealController::SkipRevealEffect() {
    SetSkipEnabled(false);
    KillSequence();
    _tweener = Tweens::NewSequence();
    if (engine::Transform* root = effectRoot.Get())
        for (std::size_t i = 0; i < root->ChildCount(); ++i)
            _tweener.Insert(0.0f,
                            TransformTweens::Scale(root->GetChild(i), 1.0f, itemScaleTime).SetEase(itemScaleEase));
}

void RewardSummaryRevealController::KillEffect() {
    SetSkipEnabled(false);
    KillSequence();
}

} // namespace quarnis
