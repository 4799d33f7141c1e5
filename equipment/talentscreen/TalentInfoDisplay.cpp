/*
 * Fills a talent popup's widgets from the assigned talent, once in Awake and again at each OnShow,
 * so a level raised while the popup was hidden is read afresh.
 */
#include "equipment/talentscreen/TalentInfoDisplay.h"

#include "equipment/talents/TalentDefinition.h"
#include "equipment/talentscreen/TalentValueText.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(TalentInfoDisplay, "Quarnis.TalentInfoDisplay", "Quarnis", AViewBehaviour);

void TalentInfoDisplay::Awake() {
    AViewBehaviour::Awake();
    UpdateDisplay();
}

void TalentInfoDisplay::OnShow() {
    AViewBehaviour::OnShow();
    UpdateDisplay();
}

void TalentInfoDisplay::UpdateDisplay() {
    TalentDefinition* talent = talentDefinition.get();
    if (talent == nullptr) return;
    if (engine::Image* picture = image.Get()) picture->SetSprite(talent->Image());
    if (engine::Text* text = nameText.Get()) text->SetText(talent->NameLocalized().ToString());
    if (engine::Text* text = descriptionText.Get()) text->SetText(talent->DescriptionLocalized().ToString());
    // A talent whose effect is not a float yields no value, and the text then keeps what it showed
    // before.
    if (engine::Text* text = attributeValueText.Get())
        if (const auto value = TalentValueText(*talent, talent->CurrentLevel())) text->SetText(*value);
}

} // namespace quarnis
