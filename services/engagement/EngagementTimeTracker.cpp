/*
 * Supplies the clock, record and eligibility rule that the base class calls while it starts,
 * commits and totals a measurement. The record and its save object are fetched from the save data
 * on each use and are null until that is loaded. Changes reach the record in memory at once;
 * marking it for saving goes through the end-of-level queue.
 */
#include "services/engagement/EngagementTimeTracker.h"

#include "services/records/IEndOfLevelQueue.h"

#include "economy/timers/ITimerManager.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "services/records/TimeTrackerSO.h"

#include "core/services/Services.h"

#include "base/runtime/DateTime.h"
#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(EngagementTimeTracker, "Quarnis.EngagementTimeTracker", "Quarnis", engine::ScriptBehaviour,
                     IHasLoadingRoutine);

bool EngagementTimeTracker::IsUserEligibleForTracking() {
    IEngagementTimeSO* data = Data();
    if (data == nullptr || SaveData::AppData() == nullptr) return false;
    // A running or recorded measurement keeps a player eligible after the second opening. With 5
    // openings, 0 recorded seconds and a start of -1, the player is not tracked.
    return data->RecordedTimeSeconds() > 0 || data->TrackingStartTimestamp() > 0 ||
           SaveData::AppData()->AppOpenCount() < 2;
}

std::int64_t EngagementTimeTracker::GetCurrentTimestamp() {
    using base::runtime::DateTime;
    ITimerManager* timers = Service<ITimerManager>();
    const DateTime now = timers ? timers->GetCurrentLocalDateTime() : DateTime::Now();
    return static_cast<std::int64_t>((now - DateTime(1970, 1, 1)).TotalSeconds());
}

IEngagementTimeSO* EngagementTimeTracker::Data() {
    // The base class treats null as nothing to track, so its methods can run before the save is
    // loaded.
    if (!IsInitialized() || !SaveData::IsLoaded() || SaveData::TimeTracker() == nullptr) return nullptr;
    return &SaveData::TimeTracker()->GetEngagementTimeSO();
}

ASaveObjectDirty* EngagementTimeTracker::RootSaveObject() {
    return SaveData::IsLoaded() ? SaveData::TimeTracker() : nullptr;
}

// The queued action calls the base version by its qualified name; a plain virtual call would come
// back here and queue again instead of marking the save.
void EngagementTimeTracker::PerformSave() {
    if (auto* queue = Service<IEndOfLevelQueue>())
        queue->DoOnEndOfLevel(IEndOfLevelQueue::Action::Bind(this, &EngagementTimeTracker::MarkSaveDirty));
}

} // namespace quarnis
