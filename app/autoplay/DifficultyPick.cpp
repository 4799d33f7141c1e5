/*
 * Taps the difficulty switch until the game mode manager reports the wanted setting. Ready()
 * compares first and taps only on a mismatch, so it has to be asked again after each tap. Without
 * a wish, a manager or a tappable switch it answers true, so that Play is not held back.
 */
#include "app/autoplay/DifficultyPick.h"

#include "app/autoplay/Finger.h"

#include "menus/play/HardModeSwitch.h"

#include "runs/worlds/GameModeManager.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace quarnis::autoplay {

namespace {

// The shown switch's button while it can be tapped, else null.
engine::Button* ShownSwitch() {
    for (HardModeSwitch* toggle : engine::SceneObject::FindObjectsOfType<HardModeSwitch>()) {
        const engine::SceneObject* content = toggle->contentRoot.Get();
        engine::Button* button = toggle->switchButton.Get();
        if (content != nullptr && content->ActiveInHierarchy() && button != nullptr && button->IsActiveAndEnabled() &&
            button->IsInteractable())
            return button;
    }
    return nullptr;
}

} // namespace

bool DifficultyPick::Ready(Finger& finger) {
    const GameModeManager* worlds = Service<GameModeManager>();
    if (!_wanted || worlds == nullptr || worlds->CurrentWorldDifficultySetting() == *_wanted) return true;
    const engine::Button* button = ShownSwitch();
    if (button == nullptr) return true;
    if (finger.Tapping()) return false;
    // The finger also refuses a tap between its last lift and the following Update(), so only
    // accepted taps are counted.
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(button->GetTransform());
        rect != nullptr && finger.Tap(*rect))
        ++_taps;
    return false;
}

} // namespace quarnis::autoplay
