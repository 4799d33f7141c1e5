#pragma once
// The account's level table: the first row serves levels up to 2, the last every level beyond the
// table. Remote configuration can replace the rows and the default reward once its fetch has finished;
// rows that arrive with an ExpRequired of 0 or less are refused whole (a warning is logged), so no
// table can stop the level-up loop from ending.

#include "persistence/remote/IRemoteConfigUpdatable.h"
#include "persistence/remote/RemoteConfigValueUpdater.h"
#include "persistence/remote/RemoteUpdateResolveResult.h"
#include "persistence/savedata/LevelUpRow.h"

#include "economy/records/IRewardDefinition.h"

#include "engine/assets/Asset.h"

#include <memory>
#include <vector>

namespace quarnis {

class LevelUpTable : public engine::Asset, public IRemoteConfigUpdatable {
public:
    std::vector<LevelUpRow> levelUpRewardTable;
    std::shared_ptr<IRewardDefinition> _defaultReward;
    RemoteConfigValueUpdater RemoteDefinition;
    RemoteConfigValueUpdater RemoteRewardDefinition;

    // None for an empty table.
    const LevelUpRow* GetRowForLevel(int level) const;
    // 0 for an empty table.
    int GetRequiredExp(int level) const;
    std::shared_ptr<IRewardDefinition> GetReward(int level) const;

    void OnRemoteUpdate() override;
    void RemoteUpdate();
    void UpdateDefinitionFunc(const std::vector<LevelUpRow>& rows, RemoteUpdateResolveResult result);
    void UpdateRewardsFunc(const std::shared_ptr<IRewardDefinition>& reward, RemoteUpdateResolveResult result);

    template <class V>
    void Fields(V& v) {
        v("levelUpRewardTable", levelUpRewardTable);
        v("_defaultReward", _defaultReward);
        v("RemoteDefinition", RemoteDefinition);
        v("RemoteRewardDefinition", RemoteRewardDefinition);
    }
};

} // namespace quarnis
