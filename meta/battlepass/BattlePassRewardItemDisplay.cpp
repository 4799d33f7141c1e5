/*
 * Fills a recycled tier row from its entry. SetData first returns the row to a neutral locked
 * look, then applies the tier's rewards and states and wires the claim buttons that are ready. A
 * click goes back through the function stored in the entry, so the row itself changes no progress.
 */
#include "meta/battlepass/BattlePassRewardItemDisplay.h"

#include "meta/battlepass/BattlePassManager.h"
#include "meta/battlepass/BattlePassTexts.h"
#include "meta/battlepass/BattlePassTierDefinition.h"

#include "economy/ui/RewardDefinitionDisplayController.h"

#include "view/states/AToggleableBehaviour.h"
#include "view/states/MultiStatePresetBehaviour.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PersistentEvent.h"
#include "engine/ui/RichTextLabel.h"

#include "base/runtime/EnumReflection.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(BattlePassRewardItemDisplay, "Quarnis.BattlePassRewardItemDisplay", "Quarnis",
                     BattlePassItemDisplay);

namespace {

// The enumerator's name is the preset's state name, so renaming one means renaming the other.
void Show(MultiStatePresetBehaviour* preset, BattlePassRewardState state) {
    if (preset != nullptr) preset->ApplyState(std::string(base::runtime::EnumName(state)));
}

} // namespace

void BattlePassRewardItemDisplay::SetData(const std::shared_ptr<BattlePassDisplayItemData>& data) {
    BattlePassItemDisplay::SetData(data);
    for (engine::Button* button : {freeClaimButton.Get(), passClaimButton.Get()})
        if (button != nullptr) {
            // The row is reused, so listeners of the previous entry must go; otherwise they would
            // pile up and one click would claim several times.
            button->OnClick().RemoveAllListeners();
            button->SetInteractable(false);
        }
    Clear();
    Show(freeRewardState.Get(), BattlePassRewardState::Locked);
    Show(passRewardState.Get(), BattlePassRewardState::Locked);
    const auto* entry = dynamic_cast<const BattlePassRewardItemData*>(data.get());
    // An entry of another type, or one without a definition, leaves the row locked with its
    // buttons off.
    if (entry == nullptr || entry->Definition == nullptr) return;
    const int tier = entry->Definition->tier;
    BattlePassTexts::SetNumber(tierText.Get(), tier);
    if (RewardDefinitionDisplayController* display = freeRewardDisplay.Get())
        display->SetRewardDefinition(entry->Definition->freeReward.get());
    if (RewardDefinitionDisplayController* display = passRewardDisplay.Get())
        display->SetRewardDefinition(entry->Definition->passReward.get());
    Show(freeRewardState.Get(), entry->FreeRewardState);
    Show(passRewardState.Get(), entry->PassRewardState);
    using Listener = engine::PersistentEvent::Listener;
    // The button gets its listener in this state alone; in the others it stays disabled from the
    // reset above.
    if (entry->FreeRewardState == BattlePassRewardState::ReadyToClaim)
        if (engine::Button* button = freeClaimButton.Get()) {
            button->SetInteractable(true);
            button->OnClick().AddListener(Listener::Bind(this, &BattlePassRewardItemDisplay::ClaimFree));
        }
    if (entry->PassRewardState == BattlePassRewardState::ReadyToClaim)
        if (engine::Button* button = passClaimButton.Get()) {
            button->SetInteractable(true);
            button->OnClick().AddListener(Listener::Bind(this, &BattlePassRewardItemDisplay::ClaimPass));
        }
    const BattlePassManager* service = Service<BattlePassManager>();
    const int current = service ? service->CurrentTier() : 0;
    // At tier 7 the marker shows on row 7, but at the last tier no row has it.
    if (engine::SceneObject* marker = currentTierDisplay.Get())
        marker->SetActive(service != nullptr && tier == current && tier != service->MaxTier());
    // At tier 7 the toggle is on for rows 7 and up and off for 1 to 6. Without the service the
    // current tier counts as 0, so it is on for each row from 1.
    if (AToggleableBehaviour* toggle = activeTierToggle.Get()) toggle->SetState(current <= tier);
}

void BattlePassRewardItemDisplay::Clear() {
    if (RewardDefinitionDisplayController* display = freeRewardDisplay.Get()) display->CleanDisplay();
    if (RewardDefinitionDisplayController* display = passRewardDisplay.Get()) display->CleanDisplay();
}

void BattlePassRewardItemDisplay::ClaimFree() {
    // The entry is read at the click, so the claim goes to what the row holds now. The function is
    // tested because calling an empty std::function throws.
    const auto* entry = dynamic_cast<const BattlePassRewardItemData*>(_data.get());
    if (entry != nullptr && entry->FreeRewardClaimFunc) entry->FreeRewardClaimFunc();
}

void BattlePassRewardItemDisplay::ClaimPass() {
    const auto* entry = dynamic_cast<const BattlePassRewardItemData*>(_data.get());
    if (entry != nullptr && entry->PassRewardClaimFunc) entry->PassRewardClaimFunc();
}

} // namespace quarnis
