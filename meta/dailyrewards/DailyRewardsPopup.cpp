/*
 * Offers the popup queue a task whose Open either returns the opened window or null when there is
 * nothing to show. The launch-wide flag lives in the manager, not here, so a newly created task
 * still knows that the window was opened.
 */
#include "meta/dailyrewards/DailyRewardsPopup.h"

#include "meta/dailyrewards/DailyRewardManager.h"

#include "view/game/WindowProvider.h"
#include "view/windows/IWindowManager.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/globaldata/GlobalData.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

#include "engine/audio/SoundMiddleware.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(DailyRewardsPopup, "Quarnis.DailyRewardsPopup", "Quarnis", WindowPopupTask);

DailyRewardsPopup::DailyRewardsPopup(int priority) : WindowPopupTask([this] { return Open(); }, priority) {}

WindowDetail::Ptr DailyRewardsPopup::Open() {
    DailyRewardManager* rewards = Service<DailyRewardManager>();
    // These checks come before the sound, so a day that cannot be claimed stays silent.
    if (rewards == nullptr || rewards->DailyRewardsAutoOpened || !rewards->CanClaimReward()) return nullptr;
    if (SoundModel* sounds = SoundModel::Instance())
        if (!sounds->Notification.empty()) engine::SoundMiddleware::PlaySoundOnce(sounds->Notification, 1.0f);
    IWindowManager* windows = Service<IWindowManager>();
    const std::shared_ptr<WindowProvider> provider = GlobalData::Get<WindowProvider>();
    if (windows == nullptr || !provider || !provider->DailyRewards()) return nullptr;
    WindowDetail::Ptr opened = windows->OpenWindowOnRoot(provider->DailyRewards(), nullptr);
    // Set only once a window really opened; a null result leaves a later attempt in the same
    // launch possible.
    if (opened) rewards->DailyRewardsAutoOpened = true;
    return opened;
}

} // namespace quarnis
