/*
 * Replaces a world's authored stage rewards with a remote JSON list. OnRemoteUpdate gives the
 * binding a callback, which reads the text into a separate list and moves that in only when every
 * entry was read. A broken or empty list therefore leaves the current rewards as they were. The
 * entries are taken in the order they come, without sorting.
 */
#include "runs/records/StageRewardWorldDefinition.h"

#include "persistence/remote/RemoteDataValue.h"
#include "persistence/remote/RemoteUpdateResolveResult.h"
#include "persistence/storage/RestrictedJson.h"
#include "persistence/storage/TypeAllowList.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

namespace quarnis {

namespace {

// A JSON list of {"RoomNeededToClaimReward", "Reward"}; false when any entry cannot be read.
bool TryReadRewards(const std::string& text, std::vector<StageRewardDefinition>& read) {
    // With exceptions off, malformed text gives a discarded value instead of a throw.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_array()) return false;
    for (const nlohmann::json& entry : json) {
        // An entry that is no object gets end() for both lookups and so fails the check below.
        const auto room = entry.is_object() ? entry.find("RoomNeededToClaimReward") : entry.end();
        const auto reward = entry.is_object() ? entry.find("Reward") : entry.end();
        if (room == entry.end() || !room->is_number_integer() || reward == entry.end()) return false;
        StageRewardDefinition definition;
        definition.RoomNeededToClaimReward = room->get<int>();
        // The reward goes back to text so that the restricted reader can limit it to reward types.
        if (!RestrictedJson::TryDeserialize(reward->dump(), definition.Reward,
                                            TypeAllowList::Of<IRewardDefinition>()) ||
            !definition.Reward)
            return false;
        read.push_back(std::move(definition));
    }
    return true;
}

} // namespace

void StageRewardWorldDefinition::OnRemoteUpdate() {
    // Held weakly, so that a late answer neither keeps the asset alive nor touches one that is
    // gone.
    const std::weak_ptr<StageRewardWorldDefinition> self =
        std::static_pointer_cast<StageRewardWorldDefinition>(shared_from_this());
    RemoteDefinition.UpdateValue(
        [self](const RemoteDataValue& value, RemoteUpdateResolveResult result) {
            const std::shared_ptr<StageRewardWorldDefinition> definition = self.lock();
            if (!definition || result != RemoteUpdateResolveResult::Success || !value.HasValue()) return;
            std::vector<StageRewardDefinition> read;
            if (!TryReadRewards(value.StringValue(), read)) {
                engine::Log::Warning("[StageRewardWorldDefinition] The remote stage rewards '" +
                                         definition->RemoteDefinition.RemoteId +
                                         "' cannot be read; the authored ones are kept",
                                     definition.get());
                return;
            }
            if (!read.empty()) definition->definitions = std::move(read);
        },
        true);
}

} // namespace quarnis
