#pragma once
// Session-recording sampling: each player is drawn once, with the remote chance, and the draw is kept
// in the app save; a player drawn is recorded at every start while the remote switch is on, and a
// player who paid real money is recorded from then on, whatever the switch says.
//
// The draw waits for the remote value: when the fetch has not finished at loading, it runs when the
// fetch does (which, without the SDK, finishes as failed, so the defaults apply). Without a remote id
// the defaults apply at once.

#include "services/sessionrecording/ISessionRecordingManager.h"
#include "services/sessionrecording/SessionRecordingRemoteConfig.h"
#include "services/sessionrecording/SessionRecordingSettings.h"

#include "persistence/remote/RemoteConfigValueUpdater.h"
#include "persistence/remote/RemoteUpdateResolveResult.h"
#include "persistence/startup/ALoadableServiceManager.h"

#include "engine/routines/Routine.h"

#include <memory>
#include <optional>

namespace quarnis {

class SessionRecordingManager : public ALoadableServiceManager<ISessionRecordingManager>,
                                public ISessionRecordingManager {
public:
    // Designer-set.
    std::shared_ptr<SessionRecordingSettings> settings;
    RemoteConfigValueUpdater updater;

    void StartRecordingAfterPayment() override;

    // None until the remote value has been resolved.
    const std::optional<SessionRecordingRemoteConfig>& Config() const { return _config; }

    template <class V>
    void Fields(V& v) {
        ALoadableServiceManager<ISessionRecordingManager>::Fields(v);
        v("settings", settings);
        v("updater", updater);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;

private:
    void UpdateRemoteData(const SessionRecordingRemoteConfig& value, RemoteUpdateResolveResult result);
    void Initialize();
    void StartRecording();

    std::optional<SessionRecordingRemoteConfig> _config;
};

} // namespace quarnis
