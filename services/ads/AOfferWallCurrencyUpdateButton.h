#pragma once
// A button that asks the advert service for the offer wall's credits and pays what is new. It is Idle
// whenever it is shown and takes a click only in Idle; then it waits for the answer, and ends in Idle
// (paid), Failed or NothingNew (a report that pays nothing).

#include "services/ads/OfferWallCurrencyUpdate.h"

#include "economy/records/IRewardInstance.h"
#include "economy/records/IUpdateCurrencyDisplayValue.h"

#include "view/behaviours/AViewBehaviour.h"
#include "view/states/StatePresetBehaviour.h"

#include "base/runtime/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class AOfferWallCurrencyUpdateButton : public AViewBehaviour {
public:
    enum class BtnState { Idle = 0, WaitingForResult = 1, Failed = 2, NothingNew = 3 };
    using UpdatedCurrencyList = std::vector<std::shared_ptr<IUpdateCurrencyDisplayValue>>;

    engine::Ref<engine::Button> _button;
    engine::Ref<StatePresetBehaviour> IdlePreset, WaitingForResultPreset, FailedPreset, NothingNewPreset;

    BtnState CurrentState() const { return _currentState; }
    void SetCurrentState(BtnState state) { SetState(state); }

    // A value outside the enum is an std::out_of_range error naming "state".
    virtual void SetState(BtnState state);
    virtual void OnClick();
    virtual void OnFailedToGetUpdate(const std::string& exception);
    virtual void OnRewardReceived(const std::shared_ptr<IRewardInstance>& rewardInstance);
    virtual bool ClaimReward(const std::shared_ptr<IRewardInstance>& rewardInstance, bool silently);
    // The display handles to animate; none when the claim failed.
    virtual std::shared_ptr<UpdatedCurrencyList>
    ClaimRewardSilently(const std::shared_ptr<IRewardInstance>& rewardInstance);

    void OnCurrencyUpdateReceived(const std::vector<OfferWallCurrencyUpdate>& offerWallCurrencyUpdate);

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("_button", _button);
        v("IdlePreset", IdlePreset);
        v("WaitingForResultPreset", WaitingForResultPreset);
        v("FailedPreset", FailedPreset);
        v("NothingNewPreset", NothingNewPreset);
    }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    base::runtime::Delegate<void()> ClickListener() {
        return base::runtime::Delegate<void()>::Bind(this, &AOfferWallCurrencyUpdateButton::HandleClick);
    }
    void HandleClick() { OnClick(); }

    BtnState _currentState = BtnState::Idle;
};

} // namespace quarnis
