/*
 * Lets the player pick a given number of skills from a pool and hands them to the skill manager on
 * continue. Opening turns the context into two lists of displays, the slots and the pool entries.
 * The picks are kept nowhere else: a slot display without a skill is a free slot. A click changes
 * a slot and its pool entry together, then RefreshSelectionState works out the counter, the
 * continue button and the disabled entries from the displays. Closing takes back what opening did
 * to the volume and the continue listener.
 */
#include "runs/ui/SkillChooseWindowController.h"

#include "runs/skills/SkillManager.h"
#include "runs/ui/OpeningClick.h"
#include "runs/ui/SkillChooseContext.h"
#include "runs/ui/WindowContextCheck.h"

#include "persistence/audio/VolumeManager.h"

#include "core/extensions/TransformExtensions.h"
#include "core/services/Services.h"

#include "base/runtime/Delegate.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/routines/Waits.h"
#include "engine/templates/Instantiate.h"

#include <algorithm>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(SkillChooseWindowController, "Quarnis.SkillChooseWindowController", "Quarnis",
                     BaseWindowController);

namespace {
using ClickListener = engine::PersistentEvent::Listener;

// Clears the root, where CreateItem puts new items, and also the children of each row the group
// lists. A missing group, root or row is skipped.
void DestroyItemsOf(MultilineGroup* group) {
    if (group == nullptr) return;
    if (engine::Transform* root = group->Root()) TransformExtensions::DestroyChildrenImmediate(*root);
    for (const auto& row : group->groups)
        if (engine::Transform* transform = row.Get()) TransformExtensions::DestroyChildrenImmediate(*transform);
}
} // namespace

void SkillChooseWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    BaseWindowController::PrepareToOpenWindow(context);
    // Lowered before the context is checked, so that a window which closes at once for lack of a
    // context stays in balance with the increase in OnWindowClosed.
    if (VolumeManager* volume = Service<VolumeManager>()) {
        volume->DecreaseAmbient();
        volume->DecreaseMusic();
    }
    const SkillChooseContext* choice = context.As<SkillChooseContext>();
    if (choice == nullptr) {
        WindowContextCheck::CloseOnceOpened(*this);
        return;
    }
    InitializeSlots(choice->skillPool, choice->selectionCount);
    ListenToContinue(true);
}

void SkillChooseWindowController::OnWindowClosed(bool onPreload) {
    BaseWindowController::OnWindowClosed(onPreload);
    ListenToContinue(false);
    if (VolumeManager* volume = Service<VolumeManager>()) {
        volume->IncreaseMusic();
        volume->IncreaseAmbient();
    }
    // Sets normal speed whatever the scale was before; an earlier value such as 0.5 is not brought
    // back.
    engine::Time::SetTimeScale(1.0f);
}

// Turned off both by the continue click and by the close that follows it, so turning it off twice
// has to stay harmless.
void SkillChooseWindowController::ListenToContinue(bool listen) {
    OpeningClick::Listen(continueButton.Get(), ClickListener::Bind(this, &SkillChooseWindowController::OnContinueClick),
                         listen);
}

void SkillChooseWindowController::InitializeSlots(const std::vector<std::shared_ptr<SkillDefinition>>& skillPool,
                                                  int selectionCount) {
    // A negative count is taken as 0. There are then no slots, the selection counts as full from
    // the start, and continue adds nothing.
    _totalSelectionCount = std::max(0, selectionCount);
    // At once, so that the end-of-frame layout sees only the new items.
    DestroyItemsOf(selectedSlotsGroup.Get());
    DestroyItemsOf(skillPoolSlotsGroup.Get());
    _selectedSlotDisplays.clear();
    _skillPoolDisplays.clear();
    for (int i = 0; i < _totalSelectionCount; ++i) {
        SkillDisplaySelectableController* slot = CreateItem(selectedSlotsGroup.Get());
        // CreateItem gives null when the template, the group or its root is missing, which would
        // be just as true for the next slot, so the loop ends.
        if (slot == nullptr) break;
        slot->SetSkill(nullptr, false);
        _selectedSlotDisplays.emplace_back(slot);
    }
    for (const auto& skill : skillPool) {
        SkillDisplaySelectableController* entry = CreateItem(skillPoolSlotsGroup.Get());
        if (entry == nullptr) break;
        entry->SetSkill(skill, false);
        _skillPoolDisplays.emplace_back(entry);
    }
    StartRoutine(LayOutAtEndOfFrame());
    for (const auto& slot : _selectedSlotDisplays) ListenToClicks(slot.Get(), true);
    for (const auto& entry : _skillPoolDisplays) ListenToClicks(entry.Get(), false);
    RefreshSelectionState();
}

// The item template may be kept hidden in the window: its copies are shown.
SkillDisplaySelectableController* SkillChooseWindowController::CreateItem(MultilineGroup* group) {
    const SkillDisplaySelectableController* original = skillItemTemplate.Get();
    if (original == nullptr || group == nullptr || group->Root() == nullptr) return nullptr;
    SkillDisplaySelectableController* item = engine::Instantiate(original, group->Root());
    if (item != nullptr) item->GetSceneObject()->SetActive(true);
    return item;
}

void SkillChooseWindowController::ListenToClicks(SkillDisplaySelectableController* item, bool slot) {
    engine::Button* button = item != nullptr ? item->Button() : nullptr;
    if (button == nullptr) return;
    // The listener keeps a reference instead of the raw pointer and resolves it at the click; the
    // handlers return on null.
    const engine::Ref<SkillDisplaySelectableController> target(item);
    // The item is destroyed with its listener at the next opening.
    if (slot)
        button->OnClick().AddListener(ClickListener::FromLambda([this, target] { OnSlotClicked(target.Get()); }));
    else
        button->OnClick().AddListener(ClickListener::FromLambda([this, target] { OnSkillClicked(target.Get()); }));
}

engine::Routine SkillChooseWindowController::LayOutAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    // The groups are resolved after the wait, not before it, since a pointer taken earlier in the
    // frame could be stale by now.
    if (MultilineGroup* group = selectedSlotsGroup.Get()) group->UpdateItemPositions();
    if (MultilineGroup* group = skillPoolSlotsGroup.Get()) group->UpdateItemPositions();
}

// Compares by pointer. Asked for null it returns the first free slot, which is how OnSkillClicked
// finds a place: with three slots filled and the first one freed, the next pick goes into the
// first.
SkillDisplaySelectableController* SkillChooseWindowController::SlotHolding(const SkillDefinition* skill) const {
    for (const auto& slot : _selectedSlotDisplays)
        if (SkillDisplaySelectableController* display = slot.Get())
            if (display->CurrentSkill().get() == skill) return display;
    return nullptr;
}

SkillDisplaySelectableController* SkillChooseWindowController::EntryHolding(const SkillDefinition* skill) const {
    for (const auto& entry : _skillPoolDisplays)
        if (SkillDisplaySelectableController* display = entry.Get())
            if (display->CurrentSkill().get() == skill) return display;
    return nullptr;
}

void SkillChooseWindowController::OnSkillClicked(SkillDisplaySelectableController* entry) {
    if (entry == nullptr || entry->CurrentSkill() == nullptr) return;
    // The slots, not the entry's state, decide what the click means: a skill already in a slot is
    // taken out, another one goes into a free slot. When all slots are filled and none holds this
    // skill, neither branch runs and the selection stays as it is.
    if (SkillDisplaySelectableController* slot = SlotHolding(entry->CurrentSkill().get())) {
        entry->SetState(SelectableSkillState::Regular);
        slot->SetSkill(nullptr, false);
    } else if (SkillDisplaySelectableController* empty = SlotHolding(nullptr)) {
        entry->SetState(SelectableSkillState::Selected);
        empty->SetSkill(entry->CurrentSkill(), false);
    }
    RefreshSelectionState();
}

void SkillChooseWindowController::OnSlotClicked(SkillDisplaySelectableController* slot) {
    if (slot == nullptr || slot->CurrentSkill() == nullptr) return;
    // The entry is looked up while the slot still holds the skill; once the slot is emptied,
    // nothing here tells which entry to reset.
    if (SkillDisplaySelectableController* entry = EntryHolding(slot->CurrentSkill().get()))
        entry->SetState(SelectableSkillState::Regular);
    slot->SetSkill(nullptr, false);
    RefreshSelectionState();
}

// Has to run after every change to a slot. With 2 of 3 slots filled the counter reads "2/3" and
// the continue button is hidden; at 3 of 3 the counter goes and the button appears.
void SkillChooseWindowController::RefreshSelectionState() {
    const auto filled = static_cast<int>(
        std::count_if(_selectedSlotDisplays.begin(), _selectedSlotDisplays.end(),
                      [](const auto& slot) { return slot.Get() != nullptr && slot.Get()->CurrentSkill(); }));
    const bool full = filled >= static_cast<int>(_selectedSlotDisplays.size());
    if (engine::RectTransform* counter = selectedCounterTransform.Get()) counter->GetSceneObject()->SetActive(!full);
    if (engine::Button* button = continueButton.Get()) button->GetSceneObject()->SetActive(full);
    if (!full)
        if (engine::RichTextLabel* text = selectedCounterText.Get())
            text->SetText(std::to_string(filled) + "/" + std::to_string(_totalSelectionCount));
    for (const auto& entry : _skillPoolDisplays) {
        SkillDisplaySelectableController* display = entry.Get();
        if (display == nullptr) continue;
        // Entries already picked keep their Selected state when the slots are full. When a slot is
        // freed, only Disabled entries return to Regular, so the marks of the remaining picks
        // survive.
        if (full && display->CurrentState() != SelectableSkillState::Selected)
            display->SetState(SelectableSkillState::Disabled);
        else if (!full && display->CurrentState() == SelectableSkillState::Disabled)
            display->SetState(SelectableSkillState::Regular);
    }
}

void SkillChooseWindowController::OnContinueClick() {
    // Off at once: a second click while the window closes adds nothing.
    ListenToContinue(false);
    // Looked up at the first continue and kept for later openings. Without the service no skill is
    // added, but the window still closes.
    if (_skillManager == nullptr) _skillManager = Service<SkillManager>();
    for (const auto& slot : _selectedSlotDisplays) {
        SkillDisplaySelectableController* display = slot.Get();
        if (display == nullptr || display->CurrentSkill() == nullptr) continue;
        if (_skillManager != nullptr) _skillManager->AddSkill(display->CurrentSkill(), false);
    }
    CloseWindow();
}

} // namespace quarnis
