/*
 * Rebuilds the skill entries from the run's SkillManager each time the view is shown or a caller
 * asks for it. Nothing here listens for skill changes, so a level gained while the view is open
 * appears only after another UpdateDisplays.
 */
#include "runs/ui/CurrentSkillsDisplay.h"

#include "runs/skills/SkillManager.h"

#include "core/extensions/TransformExtensions.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Instantiate.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(CurrentSkillsDisplay, "Quarnis.CurrentSkillsDisplay", "Quarnis", AViewBehaviour);

void CurrentSkillsDisplay::OnShow() {
    AViewBehaviour::OnShow();
    UpdateDisplays();
}

void CurrentSkillsDisplay::UpdateDisplays() {
    engine::Transform* parent = root.Get();
    if (parent == nullptr) return;
    // At once, so that the new entries are the only children as soon as this returns.
    TransformExtensions::DestroyChildrenImmediate(*parent);
    const SkillDisplayController* original = skillDisplayTemplate.Get();
    SkillManager* skills = Service<SkillManager>();
    // Checked after the old entries are destroyed, so a missing template or skill service leaves
    // an empty list, not a stale one.
    if (original == nullptr || skills == nullptr) return;
    for (const auto& skill : skills->ActiveSkills) {
        if (skill == nullptr) continue;
        SkillDisplayController* entry = engine::Instantiate(original, parent);
        entry->SetSkill(skill, false);
        entry->GetSceneObject()->SetName(skill->SaveID() + " (" + std::to_string(skill->CurrentLevel()) + ")");
    }
}

} // namespace quarnis
