/*
 * Offers two randomly drawn skills and adds the one clicked. The click listeners live as long as
 * the window object, from Awake to OnDestroy, while the skills are drawn anew at each opening.
 * Both buttons end in OnSkillClicked, which reads the skill from the display itself, so what is
 * shown is what is added.
 */
#include "runs/ui/BlessingWindowController.h"

#include "runs/skills/SkillManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(BlessingWindowController, "Quarnis.BlessingWindowController", "Quarnis", BaseWindowController);

namespace {
using ClickListener = engine::PersistentEvent::Listener;

// A table with nothing to give leaves its display hidden, so that a reused window shows no skill of an
// earlier opening.
void Offer(SkillDisplayController* display, const std::shared_ptr<SkillStaticDropTable>& table) {
    if (display == nullptr) return;
    // A missing table counts as one with nothing to give.
    std::shared_ptr<SkillDefinition> skill = table ? table->GetRandomSkill(false, nullptr) : nullptr;
    // Set even when null, so that CurrentSkill does not keep the skill of an earlier opening.
    display->SetSkill(skill, true);
    display->GetSceneObject()->SetActive(skill != nullptr);
}
} // namespace

// Subscribing here rather than in PrepareToOpenWindow keeps one listener per button however often
// the window is reopened. A display or button that is not set is skipped.
void BlessingWindowController::Awake() {
    BaseWindowController::Awake();
    if (SkillDisplayController* display = firstSkill.Get())
        if (engine::Button* button = display->Button())
            button->OnClick().AddListener(ClickListener::Bind(this, &BlessingWindowController::OnFirstClicked));
    if (SkillDisplayController* display = secondSkill.Get())
        if (engine::Button* button = display->Button())
            button->OnClick().AddListener(ClickListener::Bind(this, &BlessingWindowController::OnSecondClicked));
    _skillManager = Service<SkillManager>();
}

// Mirrors Awake with the same bindings, so the buttons keep no callback to a destroyed window.
void BlessingWindowController::OnDestroy() {
    if (SkillDisplayController* display = firstSkill.Get())
        if (engine::Button* button = display->Button())
            button->OnClick().RemoveListener(ClickListener::Bind(this, &BlessingWindowController::OnFirstClicked));
    if (SkillDisplayController* display = secondSkill.Get())
        if (engine::Button* button = display->Button())
            button->OnClick().RemoveListener(ClickListener::Bind(this, &BlessingWindowController::OnSecondClicked));
    BaseWindowController::OnDestroy();
}

void BlessingWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    BaseWindowController::PrepareToOpenWindow(context);
    Offer(firstSkill.Get(), firstSkillDropTable);
    Offer(secondSkill.Get(), secondSkillDropTable);
}

void BlessingWindowController::OnSkillClicked(SkillDisplayController* display) {
    if (display == nullptr) return;
    // The service may have been made after this window object: look again when it was not there.
    if (_skillManager == nullptr) _skillManager = Service<SkillManager>();
    if (_skillManager != nullptr && display->CurrentSkill() != nullptr)
        _skillManager->AddSkill(display->CurrentSkill(), true);
    // Reached even when no skill was added, so a click on an existing display closes the window in
    // any case.
    CloseWindow();
}

} // namespace quarnis
