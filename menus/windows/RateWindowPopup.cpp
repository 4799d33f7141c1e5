/*
 * Decides whether to ask for a rating now and, if so, opens the rating window. MayOffer only
 * reads: the saved offer count and rated flag, the cooldown timer, the time since startup, the
 * play view and the default normal world's progress. TryOpenWindow stores the raised count and
 * starts the timer before it opens the window, so the next MayOffer call judges by both.
 */
#include "menus/windows/RateWindowPopup.h"

#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "view/game/WindowProvider.h"
#include "view/hub/WindowExtensions.h"
#include "view/windows/IWindowManager.h"

#include "economy/timers/ITimerManager.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Time.h"

#include <memory>

namespace quarnis {

ENGINE_REGISTER_TYPE(RateWindowPopup, "Quarnis.RateWindowPopup", "Quarnis", AWindowPopupTask);

namespace {

bool PlayViewVisible() {
    const WindowExtensions* hub = Service<WindowExtensions>();
    return hub != nullptr && hub->PlayViewIdentifier() && hub->PlayViewIdentifier()->IsVisible();
}

// A missing definition, an empty world list, a missing world or missing progress data all count as
// not beaten. The empty list is ruled out before the default world is asked for.
bool FirstWorldBeaten() {
    const std::shared_ptr<GameWorldsDefinition> worlds = GameWorldsDefinition::Instance();
    if (!worlds || worlds->NormalWorlds().empty()) return false;
    const std::shared_ptr<GameWorld>& world = worlds->DefaultNormalWorld();
    const IWorldProgressData* progress = world ? world->ProgressData() : nullptr;
    return progress != nullptr && progress->FinalBossKilled();
}

} // namespace

// Offers 1 to 4 are followed by a wait of 1, 2, 6 and 24 hours; any other count gives 48 hours.
float RateWindowPopup::CooldownSeconds(int offeredTimes) {
    switch (offeredTimes) {
    case 1: return 3600.0f;
    case 2: return 7200.0f;
    case 3: return 21600.0f;
    case 4: return 86400.0f;
    default: return 172800.0f;
    }
}

bool RateWindowPopup::MayOffer() {
    const AppDataSO* app = SaveData::AppData();
    ITimerManager* timers = Service<ITimerManager>();
    if (app == nullptr || timers == nullptr || !PlayViewVisible()) return false;
    if (engine::Time::RealtimeSinceStartup() <= MinimumRealtimeSeconds) return false;
    // The first offer waits for no cooldown.
    const ITimerManager::TimerPtr cooldown = timers->GetTimerInfo(TimerId);
    // A missing timer does not block the offer, whatever the count.
    if (cooldown && app->RateWindowOfferedTimes() > 0 && !cooldown->IsExpired()) return false;
    if (app->RatedApp() || app->RateWindowOfferedTimes() >= MaximumOffers) return false;
    return FirstWorldBeaten();
}

bool RateWindowPopup::TryOpenWindow() {
    if (!MayOffer()) return false;
    // MayOffer has just found both the app data and the timer service, which is why neither is
    // checked for null again here.
    AppDataSO* app = SaveData::AppData();
    const int offered = app->RateWindowOfferedTimes() + 1;
    app->SetRateWindowOfferedTimes(offered);
    // Takes the count already raised: the first offer passes 1 and waits 3600 seconds, the second
    // passes 2 and waits 7200.
    Service<ITimerManager>()->CreateTimer(TimerId, CooldownSeconds(offered));

    if (const SoundModel* sounds = SoundModel::Instance())
        engine::SoundMiddleware::PlaySoundAndForget(sounds->Notification);
    IWindowManager* windows = Service<IWindowManager>();
    const std::shared_ptr<WindowProvider> provider = GlobalData::Get<WindowProvider>();
    if (windows == nullptr || !provider || !provider->Rating()) return false;
    return FollowClosing(windows->OpenWindowOnRoot(provider->Rating(), {}));
}

} // namespace quarnis
