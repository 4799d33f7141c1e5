#pragma once
// The bonus bank's cell: the bank's amount and bonus tiers, whether it fills (a holder of the pass at
// or past the last tier) and a claim button while it holds something.

#include "meta/battlepass/BattlePassItemDisplay.h"

#include "base/runtime/EnumReflection.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class RichTextLabel;
} // namespace engine

namespace quarnis {

class AMultiStateBehaviour;
class AToggleableBehaviour;
class UniversalParamProvider;

class BattlePassBonusBankItemDisplay : public BattlePassItemDisplay {
public:
    enum class BonusBankState { Disabled = 0, Enabled = 1, Completed = 2 };
    PLATFORM_REFLECT_NESTED_ENUM(BonusBankState, Disabled, Enabled, Completed);
    enum class DisabledBankState { PassNotPurchased = 0, TiersNotCompleted = 1 };
    PLATFORM_REFLECT_NESTED_ENUM(DisabledBankState, PassNotPurchased, TiersNotCompleted);

    engine::Ref<AMultiStateBehaviour> mainState;
    engine::Ref<AMultiStateBehaviour> disabledState;
    engine::Ref<AToggleableBehaviour> claimState;
    engine::Ref<UniversalParamProvider> descParams;
    engine::Ref<engine::RichTextLabel> materialAmount;
    engine::Ref<engine::RichTextLabel> maxTierText;
    engine::Ref<engine::Button> claimButton;

    void SetData(const std::shared_ptr<BattlePassDisplayItemData>& data) override;

    template <class V>
    void Fields(V& v) {
        BattlePassItemDisplay::Fields(v);
        v("mainState", mainState);
        v("disabledState", disabledState);
        v("claimState", claimState);
        v("descParams", descParams);
        v("materialAmount", materialAmount);
        v("maxTierText", maxTierText);
        v("claimButton", claimButton);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Claim();
};

} // namespace quarnis
