/*
 * Binds the info button to DisplayInfo for as long as the tile is shown, on top of what the base
 * tile does in OnShow and OnHide.
 */
#include "meta/shop/QNOpenChestExchangeButton.h"

#include "view/windows/IWindowManager.h"

#include "persistence/audio/SoundModel.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(QNOpenChestExchangeButton, "Quarnis.QNOpenChestExchangeButton", "Quarnis",
                     QNOpenVCOfferExchangeButton);

void QNOpenChestExchangeButton::OnShow() {
    QNOpenVCOfferExchangeButton::OnShow();
    if (engine::Button* info = infoButton.Get()) info->OnClick().AddListener(InfoListener());
}

void QNOpenChestExchangeButton::OnHide() {
    QNOpenVCOfferExchangeButton::OnHide();
    // InfoListener builds a new delegate for the removal, so it must bind the same object and
    // method as the one added in OnShow.
    if (engine::Button* info = infoButton.Get()) info->OnClick().RemoveListener(InfoListener());
}

void QNOpenChestExchangeButton::DisplayInfo() {
    if (!InfoWindowDefinition) return;
    // Played before the window service is looked up, so the click sounds even when no window can
    // open.
    if (const SoundModel* sounds = SoundModel::Instance())
        if (!sounds->ButtonClick.empty()) engine::SoundMiddleware::PlaySoundOnce(sounds->ButtonClick);
    IWindowManager* windows = Service<IWindowManager>();
    if (windows == nullptr) return;
    // Without an offer the reward is null and the window still opens, with an ObjectValue made
    // from that null.
    const std::shared_ptr<IRewardDefinition> reward =
        OfferDefinition() ? OfferDefinition()->RewardDefinition() : nullptr;
    windows->OpenWindowOnRoot(InfoWindowDefinition, ObjectValue::Of(reward));
}

} // namespace quarnis
