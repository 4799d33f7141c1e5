/*
 * Fills the card's widgets from a skill and manages the click effect's listener. Both ways of
 * setting a skill end in the overload that takes a level; Start attaches the listener and
 * OnDestroy detaches it.
 */
#include "runs/skills/SkillDisplayController.h"

#include "view/hub/WindowExtensions.h"

#include "core/data/RomanNumberConverter.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SkillDisplayController, "Quarnis.SkillDisplayController", "Quarnis", ParentViewBehaviour);

void SkillDisplayController::SetSkill(const std::shared_ptr<SkillDefinition>& skill, bool showNextLevel) {
    // At run level 2 with showNextLevel this gives 3, shown as III. The call below is virtual, so
    // a derived card's override runs for this overload too.
    const int shown = (skill ? skill->CurrentLevel() : 0) + (showNextLevel ? 1 : 0);
    SetSkill(skill, shown);
}

void SkillDisplayController::SetSkill(const std::shared_ptr<SkillDefinition>& skill, int currentLevel) {
    _currentSkill = skill;
    if (!skill) return;
    if (engine::Image* sprite = image.Get()) sprite->SetSprite(skill->Image());
    if (engine::RichTextLabel* text = level.Get())
        text->SetText(Vanto::Utils::RomanNumberConverter::ToRoman(currentLevel));
    if (engine::RichTextLabel* text = title.Get()) text->SetText(skill->NameLocalized().ToString());
    if (engine::RichTextLabel* text = description.Get()) text->SetText(skill->DescriptionLocalized().ToString());
}

void SkillDisplayController::Start() {
    ParentViewBehaviour::Start();
    engine::Button* clicked = button.Get();
    // The flag is read only here, so changing it after Start neither adds nor removes the effect.
    if (clicked == nullptr || !_clickFx) return;
    clicked->OnClick().AddListener(ClickEffect());
    _listenedButton = button;
}

void SkillDisplayController::OnDestroy() {
    // Stays null when Start attached nothing, so there is then nothing to remove.
    if (engine::Button* clicked = _listenedButton.Get()) clicked->OnClick().RemoveListener(ClickEffect());
    _listenedButton = {};
    ParentViewBehaviour::OnDestroy();
}

void SkillDisplayController::PlayClickEffect() {
    engine::Button* clicked = _listenedButton.Get();
    WindowExtensions* hub = Service<WindowExtensions>();
    // Without the hub service a click plays no effect.
    if (clicked != nullptr && hub != nullptr) hub->SkillChosenEffect(clicked->GetTransform()->Position());
}

} // namespace quarnis
