/*
 * Drives a popup through UpdateState, which button taps, the self-hide timer and the lifecycle
 * methods call. It keeps two tweens, one for the scale and one for the delayed hide, and both are
 * stopped before a new state is applied, so an old timer cannot close a popup that was just shown
 * again.
 */
#include "equipment/talentscreen/ToggleablePopup.h"

#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ToggleablePopup, "Quarnis.ToggleablePopup", "Quarnis", AViewBehaviour);

void ToggleablePopup::Awake() {
    AViewBehaviour::Awake();
    if (engine::Button* current = button.Get()) {
        // Removing first keeps a single binding when SetButton has already bound this button.
        current->OnClick().RemoveListener(ClickListener());
        current->OnClick().AddListener(ClickListener());
    }
    UpdateState(false, true, true);
}

void ToggleablePopup::OnHide() {
    AViewBehaviour::OnHide();
    UpdateState(false, true, true);
}

void ToggleablePopup::OnDestroy() {
    StopTweens();
    if (engine::Button* current = button.Get()) current->OnClick().RemoveListener(ClickListener());
    AViewBehaviour::OnDestroy();
}

void ToggleablePopup::SetButton(engine::Button* newButton) {
    if (engine::Button* old = button.Get()) old->OnClick().RemoveListener(ClickListener());
    button = newButton;
    if (newButton != nullptr) {
        newButton->OnClick().RemoveListener(ClickListener());
        newButton->OnClick().AddListener(ClickListener());
    }
}

void ToggleablePopup::StopTweens() {
    _tweener.Kill();
    _hideRoutine.Kill();
}

void ToggleablePopup::UpdateState(bool state, bool immediate, bool force) {
    engine::Transform* root = targetRoot.Get();
    const float scale = state ? 1.0f : 0.0f;
    if (immediate) {
        StopTweens();
        _currentState = state;
        if (root != nullptr) {
            root->GetSceneObject()->SetActive(state);
            root->SetLocalScale(engine::Vector3(scale, scale, scale));
        }
        return;
    }
    // An unforced repeat leaves the running tween and hide timer alone.
    if (!force && state == _currentState) return;
    _currentState = state;
    StopTweens();
    if (root == nullptr) return;
    if (state) {
        root->GetSceneObject()->SetActive(true);
        platform::tween::Sequence hide = platform::tween::Tweens::NewSequence();
        // With the defaults this is 0.2 + 1.0, so the popup starts hiding 1.2 seconds after the
        // tap.
        hide.AppendInterval(tweenDuration + hideDelay);
        const engine::Ref<ToggleablePopup> self = this;
        hide.AppendCallback([self] {
            if (ToggleablePopup* popup = self.Get()) popup->UpdateState(false, false, false);
        });
        hide.SetTarget(this);
        _hideRoutine = hide;
    }
    _tweenStartedAt = engine::Time::TimeSinceStart();
    _tweener = platform::tween::TransformTweens::Scale(root, scale, tweenDuration).SetEase(state ? showEase : hideEase);
    if (!state) {
        const engine::Ref<engine::Transform> hidden = root;
        // The root stays active until the scale reaches zero; deactivating it earlier would cut
        // the tween from view.
        _tweener.OnComplete([hidden] {
            if (engine::Transform* t = hidden.Get()) t->GetSceneObject()->SetActive(false);
        });
    }
}

void ToggleablePopup::OnClick() {
    _toggleButtonPressed.Dispatch(this);
    if (allowManualHide) {
        // With the defaults, taps in the first 0.5 seconds change nothing here, though they were
        // already announced above.
        if (_tweenStartedAt >= 0.0f && engine::Time::TimeSinceStart() - _tweenStartedAt < tweenDuration + ClickGuard)
            return;
        UpdateState(!_currentState, false, false);
        return;
    }
    // Forced, so a tap on a shown popup restarts its hide timer.
    UpdateState(true, false, true);
}

} // namespace quarnis
