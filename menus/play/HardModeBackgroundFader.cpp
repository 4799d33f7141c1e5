/*
 * Follows GameModeManager's difficulty and shows the matching background. Awake applies the
 * current difficulty without a fade, and later changes arrive through OnDifficultyChanged as a
 * fade. One sequence is kept for both backgrounds, so a new change replaces the running one. A
 * faded-out background is also deactivated, which means it must be activated again before it can
 * fade in.
 */
#include "menus/play/HardModeBackgroundFader.h"

#include "runs/worlds/GameModeManager.h"

#include "view/states/AMultiStateBehaviour.h"

#include "core/services/Services.h"

#include "platform/tween/CanvasGroupTweens.h"
#include "platform/tween/Tweens.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(HardModeBackgroundFader, "Quarnis.HardModeBackgroundFader", "Quarnis", engine::ScriptBehaviour);

namespace {
using DifficultyHandler = base::signals::Signal<WorldDifficultySetting>::Callback;

// Alpha and active state are set together, so a later fade starts from a matching pair; a missing
// group is skipped.
void SetShown(engine::CanvasGroup* group, bool shown) {
    if (!group) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->GetSceneObject()->SetActive(shown);
}
} // namespace

void HardModeBackgroundFader::Awake() {
    GameModeManager* worlds = Service<GameModeManager>();
    if (!worlds) return;
    _listens = true;
    worlds->GameModeDifficultyChanged().AddListener(
        DifficultyHandler::Bind(this, &HardModeBackgroundFader::OnDifficultyChanged));
    // Sets the starting state at once, so opening the screen does not play a fade.
    ApplyDifficulty(worlds->CurrentWorldDifficultySetting(), true);
}

void HardModeBackgroundFader::OnDestroy() {
    if (GameModeManager* worlds = Service<GameModeManager>(); worlds && _listens)
        worlds->GameModeDifficultyChanged().RemoveListener(
            DifficultyHandler::Bind(this, &HardModeBackgroundFader::OnDifficultyChanged));
    _fadeTweener.Kill();
    engine::ScriptBehaviour::OnDestroy();
}

// For a change from Normal to Hard, the hard background fades to 1 while the normal one fades to
// 0, and the normal one is then deactivated. Any other difficulty leaves both backgrounds as they
// are.
void HardModeBackgroundFader::ApplyDifficulty(WorldDifficultySetting difficulty, bool immediate) {
    engine::CanvasGroup* show = nullptr;
    engine::CanvasGroup* hide = nullptr;
    if (difficulty == WorldDifficultySetting::Hard) {
        show = hardModeBackground.Get();
        hide = normalModeBackground.Get();
    } else if (difficulty == WorldDifficultySetting::Normal) {
        show = normalModeBackground.Get();
        hide = hardModeBackground.Get();
    }
    if (show || hide) {
        // The running fade must go first, or it would keep driving the same alphas the opposite
        // way.
        _fadeTweener.Kill();
        if (immediate) {
            SetShown(show, true);
            SetShown(hide, false);
        } else {
            _fadeTweener = platform::tween::Tweens::NewSequence();
            for (auto [group, alpha] : {std::pair{show, 1.0f}, std::pair{hide, 0.0f}}) {
                if (!group) continue;
                // Both stay active during the cross-fade; the incoming one was probably
                // deactivated by the previous change.
                group->GetSceneObject()->SetActive(true);
                _fadeTweener.Join(platform::tween::CanvasGroupTweens::Fade(group, alpha, tweenTime).SetEase(tweenEase));
            }
            // Captures a Ref because the background may be destroyed, or may not have been set, by
            // the time the fade ends.
            _fadeTweener.OnComplete([hidden = engine::Ref<engine::CanvasGroup>(hide)] {
                if (engine::CanvasGroup* group = hidden.Get()) group->GetSceneObject()->SetActive(false);
            });
        }
    }
    // Applied outside the branch above, so the state follows the difficulty even when neither
    // background is set.
    if (AMultiStateBehaviour* states = multiStateBehaviour.Get()) states->ApplyState(difficulty);
}

} // namespace quarnis
