#pragma once
// The confirm-exchange button of an advertising corner deal: a watched video claims the deal, marks
// it claimed, shows it in the claim window and reports it as an advertising-corner reward.

#include "meta/offers/AQNConfirmOfferExchangeButton.h"

#include "services/ads/VideoButton.h"

#include "platform/localisation/LabelLocalizer.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <memory>

namespace quarnis {

class QNConfirmExchangeAdvertisingDealButton : public AQNConfirmOfferExchangeButton {
public:
    static constexpr const char* NotFoundTerm = "Not Found";

    engine::Ref<engine::SceneObject> InstParent;
    engine::Ref<platform::localisation::LabelLocalizer> InstDescription;
    engine::Ref<engine::SceneObject> DefParent;
    engine::Ref<platform::localisation::LabelLocalizer> DefDescription;
    engine::Ref<VideoButton> AdveritisingButton;

    // An offer that is not a shop deal is an invalid-cast error.
    void ShowRewardDefinitionGraphic(const std::shared_ptr<IRewardDefinition>& rewardDefinition) override;
    void ShowRewardInstanceGraphic(const std::shared_ptr<IRewardInstance>& rewardInstance) override;
    void HideRewardInstanceGraphic() override;
    void HideRewardDefinitionGraphic() override;
    bool HandleExchange(const std::shared_ptr<AVirtualCurrencyOfferDefinition>& offerDefinition,
                        const std::shared_ptr<VirtualCurrencyOfferInstance>& offerInstance) override;
    bool ShouldClaimAgain() const override { return false; }
    // The video was watched.
    void ClaimReward();
    void CloseCallback(const WindowDetail::ReturnDataPtr& result) { (void)result; }

    template <class V>
    void Fields(V& v) {
        AQNConfirmOfferExchangeButton::Fields(v);
        v("InstParent", InstParent);
        v("InstDescription", InstDescription);
        v("DefParent", DefParent);
        v("DefDescription", DefDescription);
        v("AdveritisingButton", AdveritisingButton);
    }

protected:
    void OnDestroy() override;

private:
    base::signals::Signal<>::Callback WatchedListener() {
        return base::signals::Signal<>::Callback::Bind(this, &QNConfirmExchangeAdvertisingDealButton::ClaimReward);
    }
    void ListenToVideo();
};

} // namespace quarnis
