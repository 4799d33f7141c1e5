/*
 * Pays out stage rewards and keeps the notification counts for normal and hard difficulty up to
 * date. TryClaim creates the reward, claims it silently, opens the claim window with an offer to
 * double it, and records the room as claimed. RewardClaimed goes out when that window closes, or
 * at once if none was opened. The counts are worked out from world progress on loading and after
 * world data changes, so no separate tally is kept.
 */
#include "meta/stagerewards/StageRewardsManager.h"

#include "meta/chests/ClaimWindowContext.h"

#include "runs/run/GameLevelManager.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "services/notifications/GlobalNotificationHolder.h"
#include "services/records/EventRewardCollected.h"

#include "view/game/WindowProvider.h"
#include "view/windows/IWindowManager.h"

#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/rewards/RewardUtils.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/startup/Game.h"

#include "core/services/EventAggregator.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Ref.h"

namespace quarnis {

namespace {

// Expects a reward that is not null. TryClaim has already claimed the source by the time a copy is
// asked for, so the copy's claimed state is reset to make it claimable on its own.
std::shared_ptr<IRewardInstance> FreshCopy(const std::shared_ptr<IRewardInstance>& reward) {
    std::shared_ptr<IRewardInstance> copy = reward->GetCopy(true);
    if (copy) RewardUtils::ResetClaimedState(copy);
    return copy;
}

// The claim window's offer to double: it shows a fresh copy, and a double claims another such copy.
std::shared_ptr<ClaimWindowContext> DoublingContext(const std::shared_ptr<IRewardInstance>& reward) {
    // Both lambdas hold the reward by shared pointer, which keeps it alive for as long as the
    // window's context can ask for it.
    ClaimWindowContext::GetDoubleRewardState state = [reward](std::shared_ptr<IRewardInstance>& out) {
        out = FreshCopy(reward);
        return out != nullptr;
    };
    ClaimWindowContext::GetRewardResult doubled =
        [reward](std::shared_ptr<IRewardInstance>& out,
                 std::shared_ptr<IGlobalRewardClaimer::UpdatedCurrencyList>& currencies,
                 std::shared_ptr<IGlobalRewardClaimer::UpdatedItemList>& items) {
            out = FreshCopy(reward);
            IGlobalRewardClaimer* claimer = Service<IGlobalRewardClaimer>();
            // Checked in full before claiming, as in TryClaim. If any step fails, both lists are
            // emptied, so the caller gets no partial results along with false.
            if (out && claimer != nullptr && claimer->CanBeFullyClaimed(out) &&
                claimer->TryClaimSilently(out, false, currencies, items))
                return true;
            currencies = nullptr;
            items = nullptr;
            return false;
        };
    return std::make_shared<ClaimWindowContext>(reward, std::move(state), std::move(doubled), nullptr);
}

} // namespace

ENGINE_REGISTER_TYPE(StageRewardsManager, "Quarnis.StageRewardsManager", "Quarnis", engine::ScriptBehaviour,
                     IHasLoadingRoutine);

// Counts the rewards above the highest claimed room and up to the highest reached one. With
// rewards at 5, 10 and 15, nothing claimed and 12 rooms reached this gives 2, although
// StageRewardsList marks only the first of them as ready. It is 0 when the definition or a reached
// world is missing.
int StageRewardsManager::GetUnclaimedRewardCount(WorldDifficultySetting difficulty) const {
    const GameModeManager* modes = Service<GameModeManager>();
    const std::shared_ptr<GameWorldsDefinition> worlds = GameModeManager::Definition();
    const std::shared_ptr<GameWorld> highest = modes ? modes->GetHighestReachedWorld(difficulty) : nullptr;
    if (!worlds || !highest) return 0;
    int count = 0;
    for (const std::shared_ptr<GameWorld>& world : worlds->GetWorlds(difficulty)) {
        // Worlds beyond the highest reached one don't count, whatever their progress says.
        if (!world || world->WorldIndex() > highest->WorldIndex() || !world->StageRewards()) continue;
        GameWorldProgressDataAdapter* progress = world->ProgressData();
        if (progress == nullptr) continue;
        for (const StageRewardDefinition& reward : world->StageRewards()->definitions)
            if (reward.RoomNeededToClaimReward > progress->MaxRoomRewardClaimed() &&
                reward.RoomNeededToClaimReward <= progress->MaxRoomReached())
                ++count;
    }
    return count;
}

void StageRewardsManager::UpdateNotification() const {
    if (normalNotification)
        normalNotification->SetOwnNotificationsCount(GetUnclaimedRewardCount(WorldDifficultySetting::Normal));
    if (hardNotification)
        hardNotification->SetOwnNotificationsCount(GetUnclaimedRewardCount(WorldDifficultySetting::Hard));
}

// World index 3 and a reward at room 10 give "W3S10".
std::string StageRewardsManager::AnalyticsDescription(const GameWorld& world, const StageRewardDefinition& definition) {
    // Appended in place: joining two temporaries trips a false overlap warning of the optimiser.
    std::string description = "W";
    description += std::to_string(world.WorldIndex());
    description += "S";
    description += std::to_string(definition.RoomNeededToClaimReward);
    return description;
}

// Returns true once the reward is granted, even if no window opens. It doesn't compare the room
// with those already claimed, so callers must offer only a reward that is ready, and in order.
bool StageRewardsManager::TryClaim(GameWorld& world, const StageRewardDefinition& definition) {
    IGlobalRewardClaimer* claimer = Service<IGlobalRewardClaimer>();
    GameWorldProgressDataAdapter* progress = world.ProgressData();
    if (!definition.Reward || claimer == nullptr || progress == nullptr) return false;
    const std::shared_ptr<IRewardInstance> reward = definition.Reward->CreateReward(false);
    // A refused reward is neither recorded nor reported: it stays to be claimed.
    if (!reward || !claimer->CanBeFullyClaimed(reward) || !claimer->TryClaimSilently(reward, false)) return false;
    IWindowManager* windows = Service<IWindowManager>();
    const std::shared_ptr<WindowProvider> provider = GlobalData::Get<WindowProvider>();
    // The address is kept until the window closes, so the definition must still exist then.
    const StageRewardDefinition* claimed = &definition;
    const auto closed = WindowDetail::ClosedCallback::FromLambda(
        [self = engine::Ref<StageRewardsManager>(this), claimed](const WindowDetail::ReturnDataPtr&) {
            // The manager may be gone by the time the window closes, so it is looked up through
            // the Ref instead of a captured this.
            if (StageRewardsManager* manager = self.Get()) manager->RewardClaimed.Dispatch(claimed);
        });
    // The reward has been granted by now, so a missing window manager, provider or window costs
    // only the display and the offer to double.
    const bool opened =
        windows != nullptr && provider && provider->ClaimWindow() &&
        windows->OpenWindowOnRoot(provider->ClaimWindow(), ObjectValue::Of(DoublingContext(reward)), closed) != nullptr;
    // One highest room is kept per world, so claiming room 10 before room 5 would make room 5
    // count as claimed too. It is set before the direct dispatch below, so that listeners there
    // find the new progress.
    progress->SetMaxRoomRewardClaimed(definition.RoomNeededToClaimReward);
    if (!opened) RewardClaimed.Dispatch(claimed); // no window to wait for: the claim is complete now
    EventRewardCollected event(RewardType::StageChest, reward, AnalyticsDescription(world, definition),
                               world.Difficulty(), false, false);
    if (EventAggregator* events = Game::EventAggregator()) events->Trigger(event);
    return true;
}

// With a level manager the recount is handed to DoOnEndOfRun; without one there is nothing to wait
// for and it is made at once.
void StageRewardsManager::OnWorldDataChanged() {
    if (GameLevelManager* levels = Service<GameLevelManager>())
        levels->DoOnEndOfRun(GameLevelManager::Action::Bind(this, &StageRewardsManager::UpdateNotification));
    else
        UpdateNotification();
}

engine::Routine StageRewardsManager::ServiceLoadingRoutine() {
    // Counted once up front, because the listeners added below react only to later changes.
    UpdateNotification();
    if (GameModeManager* modes = Service<GameModeManager>())
        modes->WorldDataChanged().AddListener(
            base::signals::Signal<>::Callback::Bind(this, &StageRewardsManager::OnWorldDataChanged));
    RewardClaimed.AddListener(decltype(RewardClaimed)::Callback::Bind(this, &StageRewardsManager::OnRewardClaimed));
    _subscribed = true;
    co_return;
}

void StageRewardsManager::OnDestroy() {
    // If loading never ran, no listener was added and there is none to remove. The service is
    // looked up again because it may already be gone.
    if (_subscribed)
        if (GameModeManager* modes = Service<GameModeManager>())
            modes->WorldDataChanged().RemoveListener(
                base::signals::Signal<>::Callback::Bind(this, &StageRewardsManager::OnWorldDataChanged));
    ALoadableServiceManager<StageRewardsManager>::OnDestroy();
}

} // namespace quarnis
