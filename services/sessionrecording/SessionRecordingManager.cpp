#include "services/sessionrecording/SessionRecordingManager.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/storage/TypeAllowList.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "platform/sdk/sessionrecording/SessionRecording.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SessionRecordingSettings, "Quarnis.SessionRecordingSettings", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(SessionRecordingManager, "Quarnis.SessionRecordingManager", "Quarnis", engine::ScriptBehaviour,
                     IHasLoadingRoutine);

namespace {
using platform::sdk::sessionrecording::SessionRecording;
} // namespace

engine::Routine SessionRecordingManager::ServiceLoadingRoutine() {
    // The answer may come after the fetch, when this manager may be gone. A configuration without the key is
    // the defaults, an expected case: no warning.
    const engine::Ref<SessionRecordingManager> self(this);
    updater.UpdateValue<SessionRecordingRemoteConfig>(
        [self](const SessionRecordingRemoteConfig& value, RemoteUpdateResolveResult result) {
            SessionRecordingManager* manager = self.Get();
            if (manager == nullptr) return;
            manager->UpdateRemoteData(value, result);
            manager->Initialize();
        },
        TypeAllowList::Of<SessionRecordingRemoteConfig>(), false);
    co_return;
}

void SessionRecordingManager::UpdateRemoteData(const SessionRecordingRemoteConfig& value,
                                               RemoteUpdateResolveResult result) {
    _config = result == RemoteUpdateResolveResult::Success ? value : SessionRecordingRemoteConfig{};
}

void SessionRecordingManager::Initialize() {
    AppDataSO* app = SaveData::AppData();
    if (app == nullptr || !_config) return;
    if (!app->SessionRecordingEnabled().has_value()) {
        // Without the switch the draw is false without a random number.
        const bool drawn = _config->enabled && _config->chance_to_record_user > engine::Random::Value();
        app->SetSessionRecordingEnabled(drawn);
    }
    if (app->SessionRecordingEnabled().value_or(false) && _config->enabled) StartRecording();
}

void SessionRecordingManager::StartRecording() {
    if (!settings) {
        engine::Log::Error("[SessionRecordingManager] no settings: recording does not start", this);
        return;
    }
    SessionRecording::Setup(settings->APIKey());
    SessionRecording::StartRecording();
}

void SessionRecordingManager::StartRecordingAfterPayment() {
    SessionRecording::TrackCustomEvent("RM_purchase");
    if (AppDataSO* app = SaveData::AppData()) app->SetSessionRecordingEnabled(true);
    StartRecording();
}

} // namespace quarnis
