#pragma once
// The skill choice window of a daily-task run: it shows a pool of skills and a number of empty slots.
// A click on a pool entry puts its skill into the first empty slot (or takes it back out); a click on
// a filled slot frees it. Once every slot is filled the continue button adds the chosen skills. A
// window opened without its context closes at once.

#include "runs/skills/SkillDisplaySelectableController.h"

#include "view/layouts/MultilineGroup.h"
#include "view/windows/BaseWindowController.h"

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

#include <memory>
#include <vector>

namespace quarnis {

class SkillManager;

class SkillChooseWindowController : public BaseWindowController {
public:
    using DisplayList = std::vector<engine::Ref<SkillDisplaySelectableController>>;

    // Designer settings.
    engine::Ref<SkillDisplaySelectableController> skillItemTemplate;
    engine::Ref<MultilineGroup> selectedSlotsGroup;
    engine::Ref<MultilineGroup> skillPoolSlotsGroup;
    engine::Ref<engine::RectTransform> selectedCounterTransform;
    engine::Ref<engine::RichTextLabel> selectedCounterText;
    engine::Ref<engine::Button> continueButton;

    template <class V>
    void Fields(V& v) {
        BaseWindowController::Fields(v);
        v("skillItemTemplate", skillItemTemplate);
        v("selectedSlotsGroup", selectedSlotsGroup);
        v("skillPoolSlotsGroup", skillPoolSlotsGroup);
        v("selectedCounterTransform", selectedCounterTransform);
        v("selectedCounterText", selectedCounterText);
        v("continueButton", continueButton);
    }

    void PrepareToOpenWindow(const ObjectValue& context) override;
    void OnWindowClosed(bool onPreload) override;

    // Both groups emptied and filled anew: the slots empty, the pool entries showing their skills.
    void InitializeSlots(const std::vector<std::shared_ptr<SkillDefinition>>& skillPool, int selectionCount);
    void OnSkillClicked(SkillDisplaySelectableController* entry);
    void OnSlotClicked(SkillDisplaySelectableController* slot);
    void OnContinueClick();

    const DisplayList& SelectedSlotDisplays() const { return _selectedSlotDisplays; }
    const DisplayList& SkillPoolDisplays() const { return _skillPoolDisplays; }

private:
    SkillDisplaySelectableController* CreateItem(MultilineGroup* group);
    void ListenToClicks(SkillDisplaySelectableController* item, bool slot);
    void RefreshSelectionState();
    SkillDisplaySelectableController* SlotHolding(const SkillDefinition* skill) const;
    SkillDisplaySelectableController* EntryHolding(const SkillDefinition* skill) const;
    void ListenToContinue(bool listen);
    engine::Routine LayOutAtEndOfFrame();

    DisplayList _selectedSlotDisplays;
    DisplayList _skillPoolDisplays;
    int _totalSelectionCount = 0;
    SkillManager* _skillManager = nullptr;
};

} // namespace quarnis
