/*
 * Counts a stat's label from the number shown to the new value, with a colour for the direction
 * and a pulse of the scale root. _currentDisplayValue holds the number on screen and is what the
 * tween moves; RefreshValue compares it with the stat to decide whether to count. Showing and
 * hiding set it to the stat's value, so changes made while hidden are not counted out later.
 */
#include "combat/units/AnimatedFloatAttributeDisplay.h"

#include "persistence/audio/SoundModel.h"

#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace quarnis {

using platform::tween::TransformTweens;
using platform::tween::Tween;
using platform::tween::Tweens;

void AnimatedFloatAttributeDisplay::Awake() {
    FloatAttributeDisplay::Awake();
    if (attribute) _currentDisplayValue = attribute->CurrentValue();
}

void AnimatedFloatAttributeDisplay::OnShow() {
    // Must come before the base's OnShow: a refresh made there then finds both values equal and
    // starts no count.
    if (attribute) _currentDisplayValue = attribute->CurrentValue();
    FloatAttributeDisplay::OnShow();
}

void AnimatedFloatAttributeDisplay::OnHide() {
    FloatAttributeDisplay::OnHide();
    KillAnimation();
    // The count was stopped partway, so the field may hold a number between the old and new
    // values.
    if (attribute) _currentDisplayValue = attribute->CurrentValue();
}

void AnimatedFloatAttributeDisplay::OnDestroy() {
    // The tween callbacks capture this object, so they must stop before it goes away.
    KillAnimation();
    FloatAttributeDisplay::OnDestroy();
}

void AnimatedFloatAttributeDisplay::RefreshValue() {
    FloatAttributeDisplay::RefreshValue();
    engine::RichTextLabel* text = value.Get();
    if (!attribute || text == nullptr) return;
    // Back to the resting look first, since an earlier count may have been cut off in its colour
    // or in mid-pulse.
    text->SetColor(defaultColorText);
    SetScale(1.0f);

    const float target = attribute->CurrentValue();
    // A shown value of -1 means there is no number to count from, so the text goes straight to the
    // target.
    if (engine::Mathf::Approximately(_currentDisplayValue, -1.0f)) {
        _currentDisplayValue = target;
        text->SetText(FormatValue(_currentDisplayValue));
        return;
    }
    if (engine::Mathf::Approximately(_currentDisplayValue, target)) return;

    KillAnimation();
    // Chosen once, before the field starts moving: 10 shown and a target of 15 takes the upward
    // colour for the whole count.
    const engine::Color counting = _currentDisplayValue < target ? tweeningUpColorText : tweeningDownColorText;

    // Starts from the field, so a count cut short at 14 on its way to 20 goes on from 14 when the
    // target becomes 30.
    Tween count = Tweens::To<float>([this] { return _currentDisplayValue; },
                                    [this](float shown) { _currentDisplayValue = shown; }, target, tweenDuration);
    count.SetEase(valueEase)
        .SetTarget(this)
        .OnStart([] {
            if (SoundModel* sounds = SoundModel::Instance())
                engine::SoundMiddleware::PlaySoundOnce(sounds->AttributeRoller);
        })
        .OnUpdate([this, counting] {
            // The label is looked up at each step, as the reference may have become empty since
            // the count began.
            if (engine::RichTextLabel* label = value.Get()) {
                label->SetColor(counting);
                label->SetText(FormatValue(_currentDisplayValue));
            }
        })
        .OnComplete([this] {
            if (engine::RichTextLabel* label = value.Get()) label->SetColor(defaultColorText);
        });

    _tweener = Tweens::NewSequence();
    _tweener.Append(count);
    // The growth joins the count and the shrinking is appended after it; without a scale root the
    // sequence holds the count alone.
    if (engine::Transform* root = ScaleRootOrReport()) {
        Tween grow = TransformTweens::Scale(root, animatingScale, scaleTweenTime);
        grow.SetEase(scaleInEase);
        Tween shrink = TransformTweens::Scale(root, 1.0f, scaleTweenTime);
        shrink.SetEase(scaleOutEase);
        _tweener.Join(grow).Append(shrink);
    }
    _tweener.SetTarget(this).OnComplete([this] {
        SetScale(1.0f);
        if (engine::RichTextLabel* label = value.Get()) label->SetColor(defaultColorText);
    });
}

void AnimatedFloatAttributeDisplay::KillAnimation() {
    if (_tweener.IsActive()) _tweener.Kill(false);
}

void AnimatedFloatAttributeDisplay::SetScale(float scale) {
    if (engine::Transform* root = ScaleRootOrReport()) root->SetLocalScale(engine::Vector3(scale, scale, scale));
}

engine::Transform* AnimatedFloatAttributeDisplay::ScaleRootOrReport() {
    engine::Transform* root = scaleRoot.Get();
    // Reported once per display, because each refresh asks for the root several times.
    if (root == nullptr && !_missingScaleRootReported) {
        _missingScaleRootReported = true;
        engine::Log::Error("[AnimatedFloatAttributeDisplay] " + GetSceneObject()->Name() +
                               ": no scaleRoot; the value counts without the pulse",
                           this);
    }
    return root;
}

} // namespace quarnis
