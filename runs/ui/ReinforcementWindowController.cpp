/*
 * Draws one skill from the drop table each time the window prepares to open and keeps it in
 * _selectedSkill until a watched video hands it to the SkillManager. The video listener lasts from
 * Awake to OnDestroy rather than for one opening, so a reused window keeps a single registration
 * while the skill is drawn anew.
 */
#include "runs/ui/ReinforcementWindowController.h"

#include "runs/skills/SkillManager.h"

#include "persistence/audio/SoundModel.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/SceneObject.h"

#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(ReinforcementWindowController, "Quarnis.ReinforcementWindowController", "Quarnis",
                     WindowControllerExtended);

void ReinforcementWindowController::Awake() {
    WindowControllerExtended::Awake();
    if (VideoButton* video = claimButton.Get())
        video->SignalVideoWatched().AddListener(
            base::signals::Signal<>::Callback::Bind(this, &ReinforcementWindowController::OnVideoWatched));
    _skillManager = Service<SkillManager>();
}

void ReinforcementWindowController::OnDestroy() {
    if (VideoButton* video = claimButton.Get())
        video->SignalVideoWatched().RemoveListener(
            base::signals::Signal<>::Callback::Bind(this, &ReinforcementWindowController::OnVideoWatched));
    WindowControllerExtended::OnDestroy();
}

void ReinforcementWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    // A missing table and a draw that gives nothing both end as null: the display is hidden below,
    // and a watched video then only closes the window.
    _selectedSkill = dropTable ? dropTable->GetRandomSkill(false, nullptr) : nullptr;
    if (SkillDisplayController* display = skillDisplay.Get()) {
        display->SetSkill(_selectedSkill, true);
        display->GetSceneObject()->SetActive(_selectedSkill != nullptr);
    }
    if (const SoundModel* sounds = SoundModel::Instance())
        if (!sounds->WindowPopup.empty()) engine::SoundMiddleware::PlaySoundOnce(sounds->WindowPopup);
}

void ReinforcementWindowController::OnVideoWatched() {
    // Taken out at once: a second report while the window closes adds nothing more.
    const std::shared_ptr<SkillDefinition> skill = std::move(_selectedSkill);
    _selectedSkill = nullptr;
    // Awake may have found no manager yet, so the lookup is repeated here, but only while the
    // pointer is null.
    if (_skillManager == nullptr) _skillManager = Service<SkillManager>();
    if (skill != nullptr && _skillManager != nullptr) _skillManager->AddSkill(skill, true);
    CloseWindow();
}

} // namespace quarnis
