/*
 * Handles a reward that has arrived for the button: it claims first, then presents the result. The
 * claim's list of updated currencies decides between the failed state, the claim window and the
 * animation.
 */
#include "services/ads/OfferWallCurrencyUpdateButton.h"

#include "view/behaviours/ObjectValue.h"
#include "view/windows/IWindowManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/math/Vector3.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(OfferWallCurrencyUpdateButton, "Quarnis.OfferWallCurrencyUpdateButton", "Quarnis",
                     AOfferWallCurrencyUpdateButton);

void OfferWallCurrencyUpdateButton::OnRewardReceived(const std::shared_ptr<IRewardInstance>& rewardInstance) {
    SetState(BtnState::Idle);
    const std::shared_ptr<UpdatedCurrencyList> updated = ClaimRewardSilently(rewardInstance);
    // A null list means the claim failed, so the Idle state set above is replaced and nothing is
    // shown.
    if (!updated) {
        SetState(BtnState::Failed);
        return;
    }
    if (ClaimRewardWindow) {
        if (IWindowManager* windows = Service<IWindowManager>())
            windows->OpenWindowOnRoot(ClaimRewardWindow, ObjectValue::Of(rewardInstance));
        return;
    }
    // Entries of the list may be null and are skipped.
    for (const auto& update : *updated)
        if (update) update->Animate(engine::Vector3(0.0f, 0.0f, 30.0f), 0.0f);
}

} // namespace quarnis
