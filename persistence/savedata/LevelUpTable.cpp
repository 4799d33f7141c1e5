/*
 * Answers what a level costs and what it pays, and lets remote configuration replace both. Cost
 * and reward look-ups go through GetRowForLevel, so they agree on the row. An update waits for the
 * fetch, then resolves the rows and the default reward separately: refusing one leaves the other
 * free to change.
 */
#include "persistence/savedata/LevelUpTable.h"

#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/storage/TypeAllowList.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(LevelUpTable, "Quarnis.LevelUpTable", "Quarnis", engine::Asset, IRemoteConfigUpdatable);
ENGINE_REGISTER_TYPE(LevelUpRow, "Quarnis.LevelUpRow", "Quarnis");

namespace {

// What remote level rows may name in "$type": the rows and the reward definitions, nothing else.
TypeAllowList RowTypes() { return TypeAllowList::Of<LevelUpRow, IRewardDefinition>(); }

} // namespace

const LevelUpRow* LevelUpTable::GetRowForLevel(int level) const {
    // Checked first: with no rows, last would be -1 and std::clamp would get a lower bound above
    // its upper one.
    if (levelUpRewardTable.empty()) return nullptr;
    const int last = static_cast<int>(levelUpRewardTable.size()) - 1;
    // Row 0 is the cost of reaching level 2. With 10 rows, level 3 gives index 1, level 1 gives -1
    // and is raised to 0, level 50 gives 48 and is lowered to 9.
    const int index = std::clamp(level - 2, 0, last);
    return &levelUpRewardTable[static_cast<std::size_t>(index)];
}

int LevelUpTable::GetRequiredExp(int level) const {
    const LevelUpRow* row = GetRowForLevel(level);
    return row != nullptr ? row->ExpRequired : 0;
}

std::shared_ptr<IRewardDefinition> LevelUpTable::GetReward(int level) const {
    const LevelUpRow* row = GetRowForLevel(level);
    // A row without a reward falls back to the default, which may itself be none.
    return row != nullptr && row->Reward ? row->Reward : _defaultReward;
}

void LevelUpTable::OnRemoteUpdate() {
    RemoteConfigFetcher::DoWhenFetchFinished(CallbackPromise::Action::Bind(this, &LevelUpTable::RemoteUpdate));
}

void LevelUpTable::RemoteUpdate() {
    RemoteDefinition.UpdateValue<std::vector<LevelUpRow>>(
        [this](const std::vector<LevelUpRow>& rows, RemoteUpdateResolveResult result) {
            UpdateDefinitionFunc(rows, result);
        },
        RowTypes());
    RemoteRewardDefinition.UpdateValue<std::shared_ptr<IRewardDefinition>>(
        [this](const std::shared_ptr<IRewardDefinition>& reward, RemoteUpdateResolveResult result) {
            UpdateRewardsFunc(reward, result);
        },
        RowTypes());
}

void LevelUpTable::UpdateDefinitionFunc(const std::vector<LevelUpRow>& rows, RemoteUpdateResolveResult result) {
    if (result != RemoteUpdateResolveResult::Success || rows.empty()) return;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].ExpRequired <= 0) {
            engine::Log::Warning("[LevelUpTable] Remote level table refused: row " + std::to_string(i) + " needs " +
                                     std::to_string(rows[i].ExpRequired) + " experience",
                                 this);
            return;
        }
    }
    // Reached only when every row has passed, so a table is never half replaced. Pointers handed
    // out earlier by GetRowForLevel are invalid from here on.
    levelUpRewardTable = rows;
}

void LevelUpTable::UpdateRewardsFunc(const std::shared_ptr<IRewardDefinition>& reward,
                                     RemoteUpdateResolveResult result) {
    // A failed or empty result keeps the former default; rewards held by the rows are not touched.
    if (result == RemoteUpdateResolveResult::Success && reward) _defaultReward = reward;
}

} // namespace quarnis
