/*
 * Opens the offline earnings window as a popup task: the base class gets a callback to Open, which
 * returns the opened window's detail, or null when there is nothing to show. A session flag kept
 * on the manager and a named timer limit how often it gets that far.
 */
#include "meta/offline/OfflineEarningsPopup.h"

#include "meta/offline/OfflineEarningsManager.h"

#include "economy/timers/ITimerManager.h"

#include "view/game/WindowProvider.h"
#include "view/windows/IWindowManager.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/globaldata/GlobalData.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(OfflineEarningsPopup, "Quarnis.OfflineEarningsPopup", "Quarnis", WindowPopupTask);

OfflineEarningsPopup::OfflineEarningsPopup(int priority) : WindowPopupTask([this] { return Open(); }, priority) {}

WindowDetail::Ptr OfflineEarningsPopup::Open() {
    OfflineEarningsManager* earnings = Service<OfflineEarningsManager>();
    // The flag is raised only once a claim is possible, so earlier calls leave the session's
    // attempt unspent. A timer still running afterwards does use it up.
    if (earnings == nullptr || earnings->PopupTriedOpenThisSession || !earnings->CanClaim()) return nullptr;
    earnings->PopupTriedOpenThisSession = true;
    ITimerManager* timers = Service<ITimerManager>();
    if (timers == nullptr || timers->IsTimerActive(POPUP_TIMER_ID)) return nullptr;
    timers->CreateTimer(POPUP_TIMER_ID, delayBetweenPopups.timeSpan);
    if (SoundModel* sounds = SoundModel::Instance())
        if (!sounds->Notification.empty()) engine::SoundMiddleware::PlaySoundOnce(sounds->Notification, 1.0f);
    IWindowManager* windows = Service<IWindowManager>();
    const std::shared_ptr<WindowProvider> provider = GlobalData::Get<WindowProvider>();
    if (windows == nullptr || !provider || !provider->OfflineEarnings()) return nullptr;
    return windows->OpenWindowOnRoot(provider->OfflineEarnings(), nullptr);
}

} // namespace quarnis
