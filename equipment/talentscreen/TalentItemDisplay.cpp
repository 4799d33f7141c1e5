/*
 * Draws one grid cell from a talent and ties the cell's click sound to its visibility: the
 * listener is added in OnShow and taken off in OnHide and OnDestroy.
 */
#include "equipment/talentscreen/TalentItemDisplay.h"

#include "equipment/talents/TalentDefinition.h"
#include "equipment/talentscreen/TalentSound.h"

#include "engine/assets/DescribedTypeOf.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(TalentItemDisplay, "Quarnis.TalentItemDisplay", "Quarnis", ParentViewBehaviour);

void TalentItemDisplay::SetTalent(const std::shared_ptr<TalentDefinition>& talent, bool disabled) {
    ToggleState* toggle = state.Get();
    // Off first, so that a cell without a talent ends up off, with its image and level text
    // untouched.
    if (toggle != nullptr) toggle->SetState(false);
    if (!talent) return;
    if (toggle != nullptr) toggle->SetState(!disabled);
    if (engine::Image* image = talentImage.Get()) image->SetSprite(talent->Image());
    if (engine::Text* text = levelText.Get()) text->SetText(std::to_string(talent->CurrentLevel()));
}

void TalentItemDisplay::OnShow() {
    ParentViewBehaviour::OnShow();
    if (engine::Button* cell = button.Get()) {
        // Removing before adding keeps a single listener when OnShow runs twice with no OnHide
        // between, so one click plays one sound.
        cell->OnClick().RemoveListener(ClickListener());
        cell->OnClick().AddListener(ClickListener());
    }
}

void TalentItemDisplay::OnHide() {
    ParentViewBehaviour::OnHide();
    if (engine::Button* cell = button.Get()) cell->OnClick().RemoveListener(ClickListener());
}

void TalentItemDisplay::OnDestroy() {
    if (engine::Button* cell = button.Get()) cell->OnClick().RemoveListener(ClickListener());
    ParentViewBehaviour::OnDestroy();
}

void TalentItemDisplay::PlayClick() { PlayTalentSound(&SoundModel::ButtonClick); }

} // namespace quarnis
