/*
 * Holds the chosen difficulty and shows it by moving a highlight onto that mode's button while one
 * canvas group fades in and the other out. A click goes through Choose, which checks the unlock,
 * and then SetMode, which stores the mode, updates the visuals and dispatches ModeSwitched. Awake
 * sets the first state without animation and hooks the buttons; OnDestroy stops the animation and
 * unhooks them.
 */
#include "meta/stagerewards/StageRewardsModeSwitch.h"

#include "runs/worlds/GameModeManager.h"

#include "view/states/AToggleableBehaviour.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include "platform/tween/CanvasGroupTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(StageRewardsModeSwitch, "Quarnis.StageRewardsModeSwitch", "Quarnis", engine::ScriptBehaviour);

void StageRewardsModeSwitch::Awake() {
    _worlds = engine::Ref<GameModeManager>(Service<GameModeManager>());
    const bool unlocked = HardUnlocked();
    const GameModeManager* worlds = _worlds.Get();
    // Forced because _currentMode already starts as Normal: an unforced call with Normal would
    // return early and leave the highlight and alphas unplaced. While hard mode is locked, Normal
    // is shown whatever the current world's difficulty is.
    SetMode(unlocked && worlds ? worlds->CurrentWorldDifficultySetting() : WorldDifficultySetting::Normal, true, true);
    if (engine::Button* normal = normalModeButton.Get())
        normal->OnClick().AddListener(
            engine::PersistentEvent::Listener::Bind(this, &StageRewardsModeSwitch::ChooseNormal));
    if (engine::Button* hard = hardModeButton.Get())
        hard->OnClick().AddListener(engine::PersistentEvent::Listener::Bind(this, &StageRewardsModeSwitch::ChooseHard));
    _hooked = true;
    if (AToggleableBehaviour* toggle = lockedToggle.Get()) toggle->SetState(unlocked);
}

void StageRewardsModeSwitch::OnDestroy() {
    _sequence.Kill();
    if (_hooked) {
        if (engine::Button* normal = normalModeButton.Get())
            normal->OnClick().RemoveListener(
                engine::PersistentEvent::Listener::Bind(this, &StageRewardsModeSwitch::ChooseNormal));
        if (engine::Button* hard = hardModeButton.Get())
            hard->OnClick().RemoveListener(
                engine::PersistentEvent::Listener::Bind(this, &StageRewardsModeSwitch::ChooseHard));
    }
    engine::ScriptBehaviour::OnDestroy();
}

bool StageRewardsModeSwitch::HardUnlocked() const {
    const GameModeManager* worlds = _worlds.Get();
    return worlds != nullptr && worlds->HardModeUnlocked();
}

void StageRewardsModeSwitch::Choose(WorldDifficultySetting mode) {
    // The check covers both buttons, so a click on Normal is also ignored while hard mode is
    // locked.
    if (HardUnlocked()) SetMode(mode, false, false);
}

void StageRewardsModeSwitch::SetMode(WorldDifficultySetting mode, bool immediate, bool force) {
    if (!force && mode == _currentMode) return;
    // Stored before the dispatch below, so a listener that reads CurrentMode sees the new mode.
    _currentMode = mode;
    const bool hard = mode == WorldDifficultySetting::Hard;
    const engine::Button* target = hard ? hardModeButton.Get() : normalModeButton.Get();
    engine::Transform* visual = rootButtonVisual.Get();
    engine::CanvasGroup* normalGroup = normalButtonVisual.Get();
    engine::CanvasGroup* hardGroup = hardButtonVisual.Get();
    const float normalAlpha = hard ? 0.0f : 1.0f;
    const float hardAlpha = hard ? 1.0f : 0.0f;
    // Stopped before either branch; otherwise an earlier slide or fade would keep writing over the
    // values set here.
    _sequence.Kill();
    if (immediate) {
        if (visual && target) visual->SetPosition(target->GetTransform()->Position());
        if (normalGroup) normalGroup->SetAlpha(normalAlpha);
        if (hardGroup) hardGroup->SetAlpha(hardAlpha);
    } else {
        _sequence = platform::tween::Tweens::NewSequence();
        if (visual && target)
            _sequence.Join(
                platform::tween::TransformTweens::Move(visual, target->GetTransform()->Position(), tweenTime));
        if (normalGroup) _sequence.Join(platform::tween::CanvasGroupTweens::Fade(normalGroup, normalAlpha, tweenTime));
        if (hardGroup) _sequence.Join(platform::tween::CanvasGroupTweens::Fade(hardGroup, hardAlpha, tweenTime));
        _sequence.SetEase(tweenEase);
    }
    // Sent as soon as the change starts, so listeners run before an animated slide and fade have
    // finished.
    ModeSwitched.Dispatch(mode);
}

} // namespace quarnis
