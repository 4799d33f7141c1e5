/*
 * Lists the known skill definitions as clickable items and passes clicks on to the skill manager.
 * Each opening rebuilds the items from the template, so the list follows the definitions of that
 * moment. Both the item clicks and the clear button change the manager first and then have the
 * display of current skills update itself.
 */
#include "runs/ui/SkillSelectTestWindowController.h"

#include "runs/skills/SkillDefinitionsTranslator.h"
#include "runs/skills/SkillManager.h"
#include "runs/ui/OpeningClick.h"

#include "persistence/globaldata/GlobalData.h"

#include "core/extensions/TransformExtensions.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Instantiate.h"

#include <memory>

namespace quarnis {

ENGINE_REGISTER_TYPE(SkillSelectTestWindowController, "Quarnis.SkillSelectTestWindowController", "Quarnis",
                     WindowControllerExtended);

namespace {
using ClickListener = engine::PersistentEvent::Listener;
}

void SkillSelectTestWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    // Comes before the early returns below, so the clear button works even when the list cannot be
    // built; OnWindowClosed removes the listener again.
    ListenToClear(true);
    engine::Transform* parent = container.Get();
    if (parent == nullptr) return;
    TransformExtensions::DestroyChildrenImmediate(*parent);
    const SkillDisplayController* original = itemTemplate.Get();
    const auto definitions = GlobalData::Get<SkillDefinitionsTranslator>();
    // The old items are gone by now, so a missing template or missing definitions leave an empty
    // list, not the one of the previous opening.
    if (original == nullptr || definitions == nullptr) return;
    for (const auto& skill : definitions->Definitions()) {
        if (skill == nullptr) continue;
        SkillDisplayController* item = engine::Instantiate(original, parent);
        if (item == nullptr) continue;
        // The template may be kept hidden in the window.
        item->GetSceneObject()->SetActive(true);
        item->SetSkill(skill, false);
        if (engine::Button* button = item->Button()) {
            const engine::Ref<SkillDisplayController> target(item);
            // Gone with the item at the next opening.
            button->OnClick().AddListener(ClickListener::FromLambda([this, target] { OnItemClicked(target.Get()); }));
        }
    }
}

void SkillSelectTestWindowController::OnWindowClosed(bool onPreload) {
    WindowControllerExtended::OnWindowClosed(onPreload);
    ListenToClear(false);
}

void SkillSelectTestWindowController::ListenToClear(bool listen) {
    OpeningClick::Listen(clearSkillsButton.Get(),
                         ClickListener::Bind(this, &SkillSelectTestWindowController::OnClearClicked), listen);
}

void SkillSelectTestWindowController::OnItemClicked(SkillDisplayController* item) {
    SkillManager* skills = Service<SkillManager>();
    // The manager is looked up at each click and not kept; without one the click changes nothing
    // and the display is not refreshed.
    if (item == nullptr || item->CurrentSkill() == nullptr || skills == nullptr) return;
    skills->AddSkill(item->CurrentSkill(), true);
    RefreshCurrentSkills();
}

void SkillSelectTestWindowController::OnClearClicked() {
    // Unlike an item click, this refreshes the display even when there is no manager to clear.
    if (SkillManager* skills = Service<SkillManager>()) skills->ClearAll();
    RefreshCurrentSkills();
}

void SkillSelectTestWindowController::RefreshCurrentSkills() {
    if (CurrentSkillsDisplay* display = currentSkills.Get()) display->UpdateDisplays();
}

} // namespace quarnis
