/*
 * Looks up a reward by world and swaps the whole list for a remotely configured one. A remote
 * update is parsed into a temporary list of ids and rewards, and only a complete read goes on to
 * SetJsonRewards, which resolves the ids to worlds. JsonRewards gives the same form back from the
 * current list.
 */
#include "meta/dailytasks/DailyTaskRewardDefinition.h"

#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldDefinitionsTranslator.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteDataValue.h"
#include "persistence/remote/RemoteUpdateResolveResult.h"
#include "persistence/storage/RestrictedJson.h"
#include "persistence/storage/TypeAllowList.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(DailyTaskRewardDefinition, "Quarnis.DailyTaskRewardDefinition", "Quarnis", EnhancedAsset,
                     IRemoteConfigUpdatable);

namespace {

constexpr const char* kLog = "[DailyTaskRewardDefinition] ";

// The object's members in their order, each reward read alone; false (and a reason) when any cannot be.
bool TryReadRewards(const std::string& text, DailyTaskRewardDefinition::JsonRewardList& read, std::string& reason) {
    // Parsing without exceptions gives a discarded value for malformed text, and the ordered type
    // keeps the members as written, which decides the order of the list.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        reason = "it is not a JSON object";
        return false;
    }
    for (const auto& [worldID, value] : json.items()) {
        std::shared_ptr<IRewardDefinition> reward;
        // One unreadable reward fails the whole read. Entries before it are already in the output,
        // so the caller must drop that list on false.
        if (!RestrictedJson::TryDeserialize(value.dump(), reward, TypeAllowList::Of<IRewardDefinition>())) {
            reason = "the reward of '" + worldID + "' cannot be read";
            return false;
        }
        read.emplace_back(worldID, std::move(reward));
    }
    return true;
}

} // namespace

// Worlds are compared by address, not by save id. A null world therefore matches the first pair
// without a world.
bool DailyTaskRewardDefinition::TryGetReward(const GameWorld* world, std::shared_ptr<IRewardDefinition>& reward) const {
    for (const WorldRewardPair& pair : rewards) {
        if (pair.world.get() == world) {
            reward = pair.reward;
            return true;
        }
    }
    reward = nullptr;
    return false;
}

DailyTaskRewardDefinition::JsonRewardList DailyTaskRewardDefinition::JsonRewards() const {
    JsonRewardList list;
    list.reserve(rewards.size());
    for (const WorldRewardPair& pair : rewards)
        list.emplace_back(pair.world ? pair.world->SaveID() : std::string(), pair.reward);
    return list;
}

// An id that matches nothing is not kept: the pair stays in place with its reward but no world,
// and JsonRewards then reports it as "". If several worlds share an id, the last one is taken.
void DailyTaskRewardDefinition::SetJsonRewards(const JsonRewardList& jsonRewards) {
    std::shared_ptr<GameWorldDefinitionsTranslator> worlds = GlobalData::Get<GameWorldDefinitionsTranslator>();
    std::vector<WorldRewardPair> rebuilt;
    rebuilt.reserve(jsonRewards.size());
    for (const auto& [worldID, reward] : jsonRewards) {
        std::shared_ptr<GameWorld> world;
        if (worlds && !worldID.empty())
            for (const std::shared_ptr<GameWorld>& candidate : worlds->Definitions())
                if (candidate && candidate->SaveID() == worldID) world = candidate;
        rebuilt.push_back(WorldRewardPair{std::move(world), reward});
    }
    // The new list is built aside and moved in at the end, so the argument is read in full before
    // the old pairs go.
    rewards = std::move(rebuilt);
}

void DailyTaskRewardDefinition::OnRemoteUpdate() {
    remoteDefinition.UpdateValue(
        [self = std::weak_ptr<DailyTaskRewardDefinition>(std::static_pointer_cast<DailyTaskRewardDefinition>(
             shared_from_this()))](const RemoteDataValue& value, RemoteUpdateResolveResult result) {
            const std::shared_ptr<DailyTaskRewardDefinition> definition = self.lock();
            if (!definition || result != RemoteUpdateResolveResult::Success || !value.HasValue()) return;
            JsonRewardList read;
            std::string reason;
            if (!TryReadRewards(value.StringValue(), read, reason)) {
                engine::Log::Warning(std::string(kLog) + "The remote rewards of " + definition->Name() +
                                         " are kept as authored: " + reason,
                                     definition.get());
                return;
            }
            definition->SetJsonRewards(read);
        },
        true);
}

} // namespace quarnis
