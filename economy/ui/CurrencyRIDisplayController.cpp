/*
 * Walks a reward and puts its currency amounts into a fixed row of slots, with
 * CurrencyDisplayIndex as the shared cursor. SetRewardInstance resets the cursor, TryDisplayReward
 * picks out currency rewards, and DisplayCurrencyReward fills one slot and moves the cursor on.
 * Whatever lies past the cursor at the end is switched off.
 */
#include "economy/ui/CurrencyRIDisplayController.h"

#include "economy/rewards/ICurrencyRewardInstance.h"

#include "economy/records/IRewardInstance.h"

#include "engine/core/SceneObject.h"

namespace quarnis {

void CurrencyRIDisplayController::SetRewardInstance(const IRewardInstance* instance) {
    GetSceneObject()->SetActive(true);
    CurrencyDisplayIndex = 0;
    TryDisplayReward(instance);
    // A negative index cast to std::size_t would become huge and the loop would hide nothing.
    if (CurrencyDisplayIndex < 0) CurrencyDisplayIndex = 0;
    // With 4 slots and 2 filled the index is 2, so slots 2 and 3 are switched off.
    for (std::size_t i = static_cast<std::size_t>(CurrencyDisplayIndex); i < RewardDisplays.size(); ++i) {
        if (AToggleableBehaviour* toggle = RewardDisplays[i].VisibilityToggle.Get()) toggle->SetState(false);
    }
}

void CurrencyRIDisplayController::Hide() { GetSceneObject()->SetActive(false); }

bool CurrencyRIDisplayController::TryDisplayReward(const IRewardInstance* instance) {
    // A null instance fails the cast too and goes to the base.
    if (const auto* currency = dynamic_cast<const ICurrencyRewardInstance*>(instance))
        return DisplayCurrencyReward(currency->CurrencyAmount());
    return AListRewardInstanceDisplayController::TryDisplayReward(instance);
}

bool CurrencyRIDisplayController::DisplayCurrencyReward(const std::shared_ptr<ICurrencyAmount>& currencyAmount) {
    // With 3 slots, index 3 means full: the call returns false and leaves the slots and the index
    // alone.
    if (RewardDisplays.empty() || CurrencyDisplayIndex < 0 ||
        CurrencyDisplayIndex >= static_cast<int>(RewardDisplays.size()))
        return false;
    CurrencyRewardInstanceDisplays& slot = RewardDisplays[static_cast<std::size_t>(CurrencyDisplayIndex)];
    for (const auto* field : {&slot.CurrencyDisplay, &slot.CurrencyDefinitionDisplay, &slot.CurrencyValueDisplay}) {
        if (quarnis::CurrencyDisplay* display = field->Get()) display->SetAmount(currencyAmount);
    }
    if (AToggleableBehaviour* toggle = slot.VisibilityToggle.Get()) toggle->SetState(true);
    // Makes the sibling order follow the fill order, wherever the root stood before.
    if (engine::Transform* root = slot.RootTransform.Get()) root->SetAsLastSibling();
    ++CurrencyDisplayIndex;
    return true;
}

} // namespace quarnis
