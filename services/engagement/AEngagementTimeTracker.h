#pragma once
// Measures the seconds a player spends in the app in the foreground, summed over every start of the app,
// in a saved record: a measurement starts at load and on resume and is committed every auto-save
// interval of real time and on pause. Subclasses give the clock, the record, the eligibility rule and
// how the record is marked for saving.

#include "services/records/IEngagementTimeTracker.h"

#include "persistence/startup/ALoadableServiceManager.h"
#include "persistence/storage/ASaveObjectDirty.h"
#include "services/records/IEngagementTimeSO.h"

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <cstdint>
#include <optional>

namespace quarnis {

class AEngagementTimeTracker : public ALoadableServiceManager<IEngagementTimeTracker>, public IEngagementTimeTracker {
public:
    static constexpr const char* NewUserEvent = "new_user";

    bool IsInitialized() const { return _isInitialized; }
    // The recorded seconds plus the running ones; none before the load or for a user not tracked.
    std::optional<std::int64_t> TotalUserEngagement() override;
    std::int64_t TrackingStartTimestamp() override;
    std::int64_t GetCurrentTimestamp() override = 0;
    virtual float AutoSaveIntervalSeconds() const { return 30.0f; }
    // None before the load.
    virtual IEngagementTimeSO* Data() = 0;
    virtual ASaveObjectDirty* RootSaveObject() = 0;

    std::int64_t SecondsElapsedSinceTrackingStart();
    void StartTracking();
    // Adds the seconds since the start (none when the clock went back) and starts anew, or stops.
    void Commit(bool continueTracking);
    bool IsAutoSaving() const;

    template <class V>
    void Fields(V& v) {
        ALoadableServiceManager<IEngagementTimeTracker>::Fields(v);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;
    void OnApplicationPause(bool paused) override;
    // Marks the record's save object for the end of the frame.
    virtual void PerformSave();

private:
    engine::Routine AutoSaveRoutine();

    bool _isInitialized = false;
    engine::RoutineHandle _autoSave;
};

} // namespace quarnis
