/*
 * Wraps the staged load of the base loader with the game's own steps, then hands the player to the
 * first screen or run. OnLoadStarting and OnLoadEnding are routines that await their base version,
 * the first as its last step and the second before anything else. The ending then runs the refunds
 * and leaves by one of two branches, chosen by the tutorial flag. Both branches record the played
 * version after the refunds, because the necklace refund decides by the versions recorded so far.
 */
#include "game/QuarnisGameLoader.h"
#include "game/SaveDataPreviewFigures.h"
#include "game/UpdateRefunds.h"
#include "persistence/startup/Game.h"

#include "services/records/EventLoading.h"
#include "services/records/IAnalytics.h"

#include "runs/run/GameLevelManager.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "view/game/ScreenIDs.h"
#include "view/hub/ALevelLoadingOverlay.h"
#include "view/hub/WindowExtensions.h"
#include "view/screens/ScreenManager.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/data/GameVersion.h"
#include "core/services/EventAggregator.h"
#include "core/services/FrameRateSetter.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

#include <cmath>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(QuarnisGameLoader, "Quarnis.QuarnisGameLoader", "Quarnis", GameLoaderOrdered);

namespace {
constexpr const char* kLog = "[QuarnisGameLoader] ";
}

engine::Routine QuarnisGameLoader::OnLoadStarting() {
    const auto markRealUser = AGame::ServiceCallback<IAnalytics>::FromLambda(
        [](IAnalytics* analytics) { analytics->SetUserProperty("test_user", "false"); });
    // Left as a callback for the service, so loading does not wait for analytics.
    AGame::WhenService<IAnalytics>()->Then(markRealUser);
    SaveDataPreviewFigures::GiveToMigration();
    engine::Routine base = GameLoaderOrdered::OnLoadStarting();
    co_await std::move(base);
}

engine::Routine QuarnisGameLoader::OnLoadEnding() {
    engine::Routine base = GameLoaderOrdered::OnLoadEnding();
    co_await std::move(base);
    for (const LoadReportItem& report : CurrentLoadReports())
        engine::Log::Info(std::string(kLog) + "Loaded " + report.ToPlainString());
    // These three run before RecordPlayedVersion: with a version later than 1.3.9 already
    // recorded, NecklaceAndAmuletRefund would give nothing. FirstWeapon follows the repair because
    // it looks at what the inventory holds by then.
    UpdateRefunds::BrokenRefundRepair();
    UpdateRefunds::FirstWeapon();
    UpdateRefunds::NecklaceAndAmuletRefund();

    const AppDataSO* appData = SaveData::AppData();
    if (appData != nullptr && appData->TutorialCompleted()) {
        engine::Log::Info(std::string(kLog) + "Tutorial completed: opening " + std::string(ScreenIDs::PLAY_SCREEN));
        RecordPlayedVersion();
        Game::GameLoaded().Dispatch();
        if (ScreenManager* screens = Service<ScreenManager>())
            screens->ChangeScreen(std::string(ScreenIDs::PLAY_SCREEN));
        // Ends the routine here, so the tutorial steps below are skipped and GameLoaded is
        // dispatched once.
        co_return;
    }
    engine::Log::Info(std::string(kLog) + "Tutorial not completed: starting the tutorial run");
    std::shared_ptr<GameWorldsDefinition> worlds = GameWorldsDefinition::Instance();
    // The world is set before StartTutorial below; without the mode manager or the worlds
    // definition this step is skipped and the start goes on.
    if (auto* modes = Service<GameModeManager>(); modes != nullptr && worlds)
        modes->SetWorld(worlds->tutorialGameWorld);
    ShowLevelLoadingOverlay();
    if (auto* levels = Service<GameLevelManager>()) levels->StartTutorial();
    RecordPlayedVersion();
    Game::GameLoaded().Dispatch();
}

void QuarnisGameLoader::OnLoadCompleted() {
    GameLoaderOrdered::OnLoadCompleted();
    // Whole units only, cut towards zero: 7.9 is sent as 7, and a missing load time as 0.
    const int loadingTime = LoadTime ? static_cast<int>(std::trunc(*LoadTime)) : 0;
    engine::Log::Info(std::string(kLog) + "Loading complete, loading event " + std::to_string(loadingTime));
    if (quarnis::EventAggregator* aggregator = Game::EventAggregator()) aggregator->Trigger(EventLoading(loadingTime));
    FrameRateSetter::SetDefaultFrameRate(60);
}

void QuarnisGameLoader::RecordPlayedVersion() {
    AppDataSO* appData = SaveData::AppData();
    AGame* game = AGame::Instance();
    if (appData == nullptr || game == nullptr || !game->GameVersion()) return;
    appData->TryRegisterPlayedVersion(game->GameVersion()->GetVersion());
}

void QuarnisGameLoader::ShowLevelLoadingOverlay() {
    WindowExtensions* hub = Service<WindowExtensions>();
    if (ALevelLoadingOverlay* overlay = hub != nullptr ? hub->LevelLoadingOverlay() : nullptr) overlay->ShowInstantly();
}

} // namespace quarnis
