/*
 * Drives one message through a showing. The caller sets the text or term, colour and duration,
 * then Animate builds a sequence from them, and its completion calls Despawn. Since instances are
 * reused, each step resets what the last showing left behind: localiser state, scale, alpha and
 * position.
 */
#include "runs/ui/MessageController.h"

#include "combat/records/Pools.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "platform/spawnpool/SpawnPool.h"
#include "platform/spawnpool/SpawnPools.h"
#include "platform/tween/Ease.h"
#include "platform/tween/GraphicTweens.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(MessageController, "Quarnis.MessageController", "Quarnis", engine::ScriptBehaviour);

using platform::tween::Ease;

void MessageController::OnDespawned(platform::spawnpool::SpawnPool&) { GetSceneObject()->SetActive(false); }

void MessageController::OnSpawned(platform::spawnpool::SpawnPool&) {}

void MessageController::SetTerm(const std::string& term) {
    if (platform::localisation::LabelLocalizer* localizer = MessageLocalize.Get()) {
        localizer->SetTerm(term);
        // An earlier SetText may have switched the localiser off on this reused instance.
        localizer->SetEnabled(true);
    }
}

void MessageController::SetText(const std::string& text) {
    if (engine::RichTextLabel* label = MessageText.Get()) label->SetText(text);
    if (platform::localisation::LabelLocalizer* localizer = MessageLocalize.Get()) localizer->SetEnabled(false);
}

void MessageController::SetColor(engine::Color color) {
    if (engine::RichTextLabel* label = MessageText.Get()) label->SetFaceColor(color);
}

void MessageController::Animate(float delay) {
    // The old sequence has to go first: its completion would otherwise despawn the message in the
    // middle of the new showing.
    if (_sequence.IsActive()) _sequence.Kill(false);
    engine::SceneObject* object = GetSceneObject();
    object->SetActive(true);
    engine::Transform* transform = GetTransform();
    // Scale and alpha both start at zero, so nothing is seen while the delay runs.
    transform->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));

    _sequence = platform::tween::Tweens::NewSequence();
    _sequence.SetTarget(this);
    if (engine::RichTextLabel* label = MessageText.Get()) {
        engine::Color color = label->GetColor();
        color.a = 0.0f;
        label->SetColor(color);
        // A duration shorter than both fades leaves no hold rather than a negative one.
        const float hold = std::max(0.0f, DurationSeconds - FadeInDuration - FadeOutDuration);
        // With the default durations the hold is 1 - 0.167 - 0.417 = 0.417 seconds. A duration of
        // 0.5 would give -0.083, so the hold is 0 and the two fades alone take 0.583 seconds.
        _sequence.Append(platform::tween::GraphicTweens::Fade(label, 1.0f, FadeInDuration).SetEase(Ease::InOutCubic));
        _sequence.AppendInterval(hold);
        _sequence.Append(platform::tween::GraphicTweens::Fade(label, 0.0f, FadeOutDuration).SetEase(Ease::InOutCubic));
    }
    // Inserted at time zero, the scaling runs alongside the fades instead of after them. It is
    // added even without a label, so the sequence still plays and ends in Despawn.
    _sequence.Insert(0.0f,
                     platform::tween::TransformTweens::Scale(transform, 1.0f, ScaleInDuration).SetEase(Ease::OutBack));
    if (engine::RectTransform* rect = RectTransform.Get()) {
        // A reused message would otherwise start where its last float ended.
        rect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
        _sequence.Insert(0.0f, platform::tween::RectTransformTweens::AnchorPosY(rect, FloatDistance, DurationSeconds)
                                   .SetEase(Ease::OutCirc));
    }
    _sequence.SetDelay(delay);
    _sequence.OnComplete([this] { Despawn(); });
}

// The message does not record its pool, so both are asked in turn; the first whose Despawn returns
// true held it. A pool that does not exist is skipped.
void MessageController::Despawn() {
    engine::Transform* transform = GetTransform();
    for (const std::string* id : {&Pools::HintMessagesPoolID, &Pools::InGameMessagesPoolID}) {
        platform::spawnpool::SpawnPool* pool = platform::spawnpool::SpawnPools::Get(*id);
        if (pool != nullptr && pool->Despawn(transform)) return;
    }
    GetSceneObject()->SetActive(false);
}

// The sequence's completion captures this object, so it must not outlive it.
void MessageController::OnDestroy() {
    if (_sequence.IsActive()) _sequence.Kill(false);
}

} // namespace quarnis
