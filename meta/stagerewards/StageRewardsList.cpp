/*
 * Turns the worlds of one difficulty and their progress into the flat list of headers and reward
 * entries. Build walks the worlds in the definition's order, pushing a header and then its
 * rewards, and decides state, fill and marker in the same pass. The flags readyFound, nextMarked
 * and stageMarked carry over from world to world, so each of these choices is made once for the
 * whole list. Only at the end is the list turned around, and until then currentOfferIndex counts
 * in the unturned order.
 */
#include "meta/stagerewards/StageRewardsList.h"

#include "runs/records/StageRewardWorldDefinition.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "core/services/Services.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <limits>

namespace quarnis {

void StageRewardsList::Build(WorldDifficultySetting difficulty) {
    items.clear();
    currentOfferIndex = 0;
    currentStageText.clear();
    const GameModeManager* modes = Service<GameModeManager>();
    const std::shared_ptr<GameWorldsDefinition> worlds = GameModeManager::Definition();
    if (!worlds) return;
    // Without a reached world the entries are still listed, but stay Unclaimed with a fill of 0
    // and no marker.
    const std::shared_ptr<GameWorld> reached = modes ? modes->GetHighestReachedWorld(difficulty) : nullptr;
    bool readyFound = false;
    bool nextMarked = false;
    bool stageMarked = false;
    int lastRewardIndex = -1;
    constexpr float step = std::numeric_limits<float>::denorm_min();
    for (const std::shared_ptr<GameWorld>& world : worlds->GetWorlds(difficulty)) {
        if (!world) continue;
        auto separator = std::make_shared<StageRewardsSeparatorData>();
        separator->world = world;
        separator->unlocked = world->VisiblyUnlocked();
        items.push_back(separator);
        GameWorldProgressDataAdapter* progress = world->ProgressData();
        const int maxReached = progress ? progress->MaxRoomReached() : 0;
        const int maxClaimed = progress ? progress->MaxRoomRewardClaimed() : 0;
        // The header is already in the list by now, so a world without stage rewards shows as a
        // header alone.
        if (!world->StageRewards()) continue;
        const std::vector<StageRewardDefinition>& rewards = world->StageRewards()->definitions;
        bool warned = false;
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            const StageRewardDefinition& reward = rewards[i];
            auto item = std::make_shared<StageRewardsPartItemData>();
            item->world = world;
            // Points into the world's own vector, so the items must not be used after that vector
            // is changed or freed.
            item->definition = &reward;
            const int index = static_cast<int>(items.size());
            if (reached && world->WorldIndex() <= reached->WorldIndex()) {
                // Full for the worlds below the reached one; in the reached world itself the fill
                // is worked out again further down.
                item->fill = 1;
                if (reward.RoomNeededToClaimReward <= maxClaimed) {
                    item->state = StageRewardState::Claimed;
                } else if (!readyFound && reward.RoomNeededToClaimReward <= maxReached) {
                    item->state = StageRewardState::ReadyToClaim;
                    currentOfferIndex = index;
                    readyFound = true;
                }
            }
            // lastRewardIndex is the reward handled before this one, headers left out, so the
            // reward after the ready one may also be the first of the next world.
            if (readyFound && !nextMarked && lastRewardIndex >= 0 && lastRewardIndex == currentOfferIndex) {
                item->state = StageRewardState::NextClaimable;
                nextMarked = true;
            }
            if (world == reached) {
                // The bar covers the rooms since the previous reward. With rewards at 5, 10 and 15
                // and 12 rooms reached, the fills are 12/5 = 2.4, 7/5 = 1.4 and 2/5 = 0.4, so the
                // marker goes to the third.
                const int previous = i == 0 ? 0 : rewards[i - 1].RoomNeededToClaimReward;
                const int span = reward.RoomNeededToClaimReward - previous;
                if (span > 0) {
                    item->fill = static_cast<float>(maxReached - previous) / static_cast<float>(span);
                } else {
                    // Rewards out of room order would divide by nothing: the reward counts as filled.
                    item->fill = 1;
                    if (!warned)
                        engine::Log::Warning("[StageRewardsList] The stage rewards of the world " + world->SaveID() +
                                                 " do not rise in room order",
                                             world.get());
                    warned = true;
                }
                const bool inSpan = item->fill >= -step && item->fill <= 1 + step;
                // The last reward takes the marker when no span held the rooms reached, as with 20
                // rooms reached and the last reward at 15.
                if (!stageMarked && (inSpan || i + 1 == rewards.size() || (i == 0 && maxReached < 1))) {
                    const int levels = world->LevelFlow() ? world->LevelFlow()->LevelCount() : 0;
                    currentStageText = std::to_string(world->WorldIndex()) + "-" +
                                       std::to_string(std::clamp(maxReached, 0, std::max(0, levels)));
                    item->holdsCurrentStage = true;
                    // Nothing is waiting to be claimed, so the marker's reward becomes both the
                    // next one and the item to scroll to.
                    if (!readyFound) {
                        currentOfferIndex = index;
                        item->state = StageRewardState::NextClaimable;
                        nextMarked = true;
                    }
                    stageMarked = true;
                    // Keeps later rewards from becoming ready once the marker is placed.
                    readyFound = true;
                }
            }
            items.push_back(item);
            lastRewardIndex = index;
        }
    }
    std::reverse(items.begin(), items.end());
    // Mirrors the index along with the items: of six items, index 2 becomes 6 - 1 - 2 = 3.
    currentOfferIndex = items.empty() ? 0 : static_cast<int>(items.size()) - 1 - currentOfferIndex;
}

} // namespace quarnis
