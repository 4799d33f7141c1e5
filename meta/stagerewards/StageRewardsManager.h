#pragma once
// The stage rewards service: two badges (normal and hard worlds) count the stage rewards that could
// be claimed, the rewards of rooms reached above the room of the last claim, over the worlds up to the
// highest reached one. It claims a stage reward for the window's cells and records the claim in the
// world's progress.

#include "runs/records/StageRewardWorldDefinition.h"
#include "runs/worlds/WorldDifficultySetting.h"

#include "persistence/startup/ALoadableServiceManager.h"

#include "base/signals/Signal.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <string>

namespace quarnis {

class GameWorld;
class GlobalNotificationHolder;

class StageRewardsManager : public ALoadableServiceManager<StageRewardsManager> {
public:
    std::shared_ptr<GlobalNotificationHolder> hardNotification;
    std::shared_ptr<GlobalNotificationHolder> normalNotification;
    // Dispatched when the claim window of a stage reward closes.
    base::signals::Signal<const StageRewardDefinition*> RewardClaimed;

    int GetUnclaimedRewardCount(WorldDifficultySetting difficulty) const;
    void UpdateNotification() const;
    // "W" + world index + "S" + room.
    static std::string AnalyticsDescription(const GameWorld& world, const StageRewardDefinition& definition);
    // Claims the reward silently and opens the claim window with it; only then is the claim recorded
    // (the world's MaxRoomRewardClaimed) and tracked. False, with nothing recorded, when the claimer
    // refuses it.
    bool TryClaim(GameWorld& world, const StageRewardDefinition& definition);

    template <class V>
    void Fields(V& v) {
        ALoadableServiceManager<StageRewardsManager>::Fields(v);
        v("hardNotification", hardNotification);
        v("normalNotification", normalNotification);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;
    void OnDestroy() override;

private:
    void OnWorldDataChanged();
    void OnRewardClaimed(const StageRewardDefinition*) { UpdateNotification(); }
    void UpdateRemoteRewards();

    bool _subscribed = false;
};

} // namespace quarnis
