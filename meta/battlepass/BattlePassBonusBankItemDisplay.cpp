/*
 * Fills the bonus bank's cell from the battle pass manager and passes claims back to it. SetData
 * reads everything afresh, while Claim only asks the manager and redraws nothing, so the cell
 * changes when SetData next runs. The claim controls follow the bank's content alone; the main
 * state follows the pass and the tiers.
 */
#include "meta/battlepass/BattlePassBonusBankItemDisplay.h"

#include "meta/battlepass/BattlePassManager.h"
#include "meta/battlepass/BattlePassTexts.h"

#include "view/states/AMultiStateBehaviour.h"
#include "view/states/AToggleableBehaviour.h"

#include "persistence/localisation/UniversalParamProvider.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/Button.h"
#include "engine/ui/PersistentEvent.h"
#include "engine/ui/RichTextLabel.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(BattlePassBonusBankItemDisplay, "Quarnis.BattlePassBonusBankItemDisplay", "Quarnis",
                     BattlePassItemDisplay);

void BattlePassBonusBankItemDisplay::Awake() {
    BattlePassItemDisplay::Awake();
    // Added once for the object's life and removed in OnDestroy with the same object and method,
    // so the button keeps no listener to a destroyed cell.
    if (engine::Button* button = claimButton.Get())
        button->OnClick().AddListener(
            engine::PersistentEvent::Listener::Bind(this, &BattlePassBonusBankItemDisplay::Claim));
}

void BattlePassBonusBankItemDisplay::OnDestroy() {
    if (engine::Button* button = claimButton.Get())
        button->OnClick().RemoveListener(
            engine::PersistentEvent::Listener::Bind(this, &BattlePassBonusBankItemDisplay::Claim));
    BattlePassItemDisplay::OnDestroy();
}

void BattlePassBonusBankItemDisplay::Claim() {
    if (BattlePassManager* service = Service<BattlePassManager>()) service->TryClaimBonusBank();
}

void BattlePassBonusBankItemDisplay::SetData(const std::shared_ptr<BattlePassDisplayItemData>& data) {
    BattlePassItemDisplay::SetData(data);
    BattlePassManager* service = Service<BattlePassManager>();
    // Without the manager only the base cell is updated; the bank's own texts and states stay as
    // they were.
    if (service == nullptr) return;
    BattlePassTexts::SetNumber(maxTierText.Get(), service->BonusBankTierCount());
    // A buffer of 150 shows "x150" and can be claimed; an empty one shows "x0" with the button
    // off. This holds in each main state, so a completed bank can still be emptied.
    const int buffer = service->BonusBankBuffer();
    if (engine::RichTextLabel* text = materialAmount.Get())
        text->SetText(std::string("x").append(std::to_string(buffer)));
    if (engine::Button* button = claimButton.Get()) button->SetInteractable(buffer > 0);
    if (AToggleableBehaviour* toggle = claimState.Get()) toggle->SetState(buffer > 0);
    const bool pass = service->PassUnlocked();
    // Both conditions are needed: reaching the last tier without the pass still leaves the bank
    // disabled. Once open, with 1000 bonus tiers, it is enabled at bonus tier 999 and completed at
    // 1000.
    if (pass && service->CurrentTier() >= service->MaxTier()) {
        if (AMultiStateBehaviour* state = mainState.Get())
            state->ApplyState(service->CurrentBonusBankTier() < service->BonusBankTierCount()
                                  ? BonusBankState::Enabled
                                  : BonusBankState::Completed);
    } else {
        // The reason is set only along with the disabled state. A missing pass comes first:
        // without it the cell says so, however many tiers are done.
        if (AMultiStateBehaviour* state = mainState.Get()) state->ApplyState(BonusBankState::Disabled);
        if (AMultiStateBehaviour* state = disabledState.Get())
            state->ApplyState(pass ? DisabledBankState::TiersNotCompleted : DisabledBankState::PassNotPurchased);
    }
    // The description's values are set in every main state, so a disabled bank also tells its kill
    // target and reward.
    UniversalParamProvider* params = descParams.Get();
    BattlePassTexts::SetParam(params, "BPMaxTier", std::to_string(service->MaxTier()));
    BattlePassTexts::SetParam(params, "BPKillTarget", std::to_string(service->CurrentTargetBonusBankKilledEnemies()));
    // The season's amount per bonus tier, not a fixed number.
    BattlePassTexts::SetParam(params, "BPBankRewardAmount", std::to_string(service->BonusBankTotalMatAmount()));
}

} // namespace quarnis
