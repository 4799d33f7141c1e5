/*
 * Keeps a running measurement in the saved record: a start timestamp above 0 means time is being
 * counted, -1 means it was stopped, and 0 means it was not yet started. Load and resume go through
 * StartTracking, which sets the start and launches the auto-save loop. The loop and a pause go
 * through Commit, which moves the elapsed seconds into the record. Both end in PerformSave, which
 * subclasses can replace to delay the write.
 */
#include "services/engagement/AEngagementTimeTracker.h"

#include "services/records/IAnalytics.h"

#include "core/services/AGame.h"

#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/Waits.h"

namespace quarnis {

engine::Routine AEngagementTimeTracker::ServiceLoadingRoutine() {
    // Set before the eligibility check: a subclass may give no record until this is true, and
    // tracking would then not start at load.
    _isInitialized = true;
    if (IsUserEligibleForTracking()) StartTracking();
    co_return;
}

std::optional<std::int64_t> AEngagementTimeTracker::TotalUserEngagement() {
    IEngagementTimeSO* data = Data();
    // No value is kept apart from 0 seconds, so callers can tell an untracked player from one who
    // has just begun.
    if (!_isInitialized || data == nullptr || !IsUserEligibleForTracking()) return std::nullopt;
    return data->RecordedTimeSeconds() + SecondsElapsedSinceTrackingStart();
}

std::int64_t AEngagementTimeTracker::TrackingStartTimestamp() {
    IEngagementTimeSO* data = Data();
    return data ? data->TrackingStartTimestamp() : 0;
}

std::int64_t AEngagementTimeTracker::SecondsElapsedSinceTrackingStart() {
    const std::int64_t start = TrackingStartTimestamp();
    return start <= 0 ? 0 : GetCurrentTimestamp() - start;
}

void AEngagementTimeTracker::StartTracking() {
    IEngagementTimeSO* data = Data();
    if (data == nullptr) return;
    // Only a player never tracked before is new: a resume before the first commit is not.
    if (data->RecordedTimeSeconds() <= 0 && data->TrackingStartTimestamp() == 0)
        AGame::WhenService<IAnalytics>()->Then(
            AGame::ServiceCallback<IAnalytics>::FromLambda([](IAnalytics* analytics) {
                if (analytics != nullptr) analytics->LogEvent(NewUserEvent);
            }));
    // Must come after the new-user test, which reads the old start. A start left by an earlier
    // session is overwritten, so time spent with the app closed is not counted.
    data->SetTrackingStartTimestamp(GetCurrentTimestamp());
    PerformSave();
    // The check keeps a second start without a pause between from launching a second loop.
    if (!IsAutoSaving()) _autoSave = StartRoutine(AutoSaveRoutine());
}

void AEngagementTimeTracker::Commit(bool continueTracking) {
    IEngagementTimeSO* data = Data();
    if (data == nullptr) return;
    const std::int64_t now = GetCurrentTimestamp();
    // A stopped measurement (a second pause in a row) has no start to count from.
    const std::int64_t start = data->TrackingStartTimestamp();
    // With a start of 1000, a clock of 1030 and 500 recorded seconds, the record becomes 530 and
    // the start 1030, so the total stays 530 across the commit.
    const std::int64_t elapsed = start > 0 ? now - start : 0;
    if (elapsed > 0) data->SetRecordedTimeSeconds(data->RecordedTimeSeconds() + elapsed);
    data->SetTrackingStartTimestamp(continueTracking ? now : -1);
    PerformSave();
    if (!continueTracking) {
        if (IsAutoSaving()) StopRoutine(_autoSave);
        _autoSave = {};
    }
}

bool AEngagementTimeTracker::IsAutoSaving() const {
    return _autoSave && engine::RoutineScheduler::IsRunning(_autoSave);
}

engine::Routine AEngagementTimeTracker::AutoSaveRoutine() {
    // Read once per loop, so a changed interval takes effect when tracking next starts the loop.
    const float interval = AutoSaveIntervalSeconds();
    for (;;) {
        co_await engine::RealSeconds{interval};
        // Without this test, committing a stopped measurement with true would set a new start and
        // resume counting.
        if (TrackingStartTimestamp() > 0) Commit(true);
    }
}

void AEngagementTimeTracker::OnApplicationPause(bool paused) {
    if (!_isInitialized || !IsUserEligibleForTracking()) return;
    if (paused)
        Commit(false);
    else
        StartTracking();
}

void AEngagementTimeTracker::PerformSave() {
    if (ASaveObjectDirty* root = RootSaveObject()) root->SetDirty(DirtyFlag::OnEndOfFrame);
}

} // namespace quarnis
