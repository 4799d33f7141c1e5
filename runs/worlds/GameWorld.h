#pragma once
// A world: what a classic run is played on (its level flow, world skin, name and rewards), its place
// among the worlds of its difficulty, and its way to its saved progress. GameWorldNormal and
// GameWorldHard are the assets.

#include "runs/levels/ILevelFlow.h"
#include "runs/levels/LevelFlowDefinition.h"
#include "runs/records/IInGameLuckyWheelDefinitionPack.h"
#include "runs/records/StageRewardWorldDefinition.h"
#include "runs/skills/SkillDefinition.h"
#include "runs/worlds/GameWorldProgressDataAdapter.h"
#include "runs/worlds/WorldDifficultySetting.h"

#include "persistence/definitions/SavedDefinition.h"
#include "persistence/remote/IRemoteConfigUpdatable.h"
#include "persistence/remote/RemoteConfigValueUpdater.h"
#include "persistence/remote/RemoteUpdateResolveResult.h"
#include "persistence/savedata/IGameWorld.h"
#include "persistence/skins/GameFactoryLocalizedStringReference.h"
#include "persistence/skins/GameFactoryWorldSkinReference.h"
#include "persistence/worldskins/IGameBundle.h"

#include "economy/records/IRewardDefinition.h"

#include "platform/localisation/LocalizedString.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class GameWorld : public SavedDefinition, public IGameWorld, public IGameBundle, public IRemoteConfigUpdatable {
public:
    int worldIndex = 0;
    platform::localisation::LocalizedString nameLocalizedDefault;
    std::shared_ptr<GameFactoryLocalizedStringReference> nameLocalized;
    std::shared_ptr<GameFactoryWorldSkinReference> gameWorldSkinReference;
    std::shared_ptr<LevelFlowDefinition> levelFlowDefinition;
    std::shared_ptr<StageRewardWorldDefinition> stageRewards;
    // Added to the run's skill pool while the world is unlocked.
    std::vector<std::shared_ptr<SkillDefinition>> unlockedSkills;
    // The lucky wheels of the starting room and of the room before a boss.
    std::shared_ptr<IInGameLuckyWheelDefinitionPack> startingWheelDefinitionPack;
    std::shared_ptr<IInGameLuckyWheelDefinitionPack> luckyWheelDefinitionPack;
    std::shared_ptr<IRewardDefinition> _runRewardsDefinition;
    RemoteConfigValueUpdater remoteDropDefinition;
    std::shared_ptr<IRewardDefinition> _bossRunRewardsDefinition;
    RemoteConfigValueUpdater remoteBossDropDefinition;

    // The save id.
    const std::string& UniqueID() const override { return SavedDefinition::UniqueID(); }
    const std::string& WorldSaveID() const override { return UniqueID(); }
    std::shared_ptr<AGameWorldSkin> WorldSkin() const override;
    const ILevelFlow* LevelFlow() const override { return levelFlowDefinition.get(); }
    std::string AmbientMusic() const override { return _ambientMusic; }

    // 0 for this world, 1 for none, else the order of the world indices (-1, 0 or 1).
    virtual int CompareTo(const GameWorld* other) const;
    void OnRemoteUpdate() override;
    virtual bool VisiblyUnlocked() = 0;
    virtual WorldDifficultySetting Difficulty() const = 0;

    int WorldIndex() const { return worldIndex; }
    const std::shared_ptr<StageRewardWorldDefinition>& StageRewards() const { return stageRewards; }
    const std::vector<std::shared_ptr<SkillDefinition>>& UnlockedSkills() const { return unlockedSkills; }
    const std::shared_ptr<IInGameLuckyWheelDefinitionPack>& StartingWheelDefinitionPack() const {
        return startingWheelDefinitionPack;
    }
    const std::shared_ptr<IInGameLuckyWheelDefinitionPack>& WheelDefinitionPack() const {
        return luckyWheelDefinitionPack;
    }
    // The current skin's override when it has one, else the default term.
    platform::localisation::LocalizedString NameLocalized() const;
    const std::shared_ptr<IRewardDefinition>& RunRewardsDefinition() const { return _runRewardsDefinition; }
    void SetRunRewardsDefinition(std::shared_ptr<IRewardDefinition> value) { _runRewardsDefinition = std::move(value); }
    const std::shared_ptr<IRewardDefinition>& BossRunRewardsDefinition() const { return _bossRunRewardsDefinition; }
    void SetBossRunRewardsDefinition(std::shared_ptr<IRewardDefinition> value) {
        _bossRunRewardsDefinition = std::move(value);
    }
    // "Tier<worldIndex>".
    std::string WorldTierId() const { return "Tier" + std::to_string(worldIndex); }
    // None while no worlds service is registered; otherwise the adapter made on first use for that service.
    GameWorldProgressDataAdapter* ProgressData() override;
    // Both bindings read through the allow-list of reward definitions; a failed one keeps the asset's value.
    void RemoteUpdate();

    template <class V>
    void Fields(V& v) {
        SavedDefinition::Fields(v);
        v("worldIndex", worldIndex);
        v("nameLocalizedDefault", nameLocalizedDefault);
        v("nameLocalized", nameLocalized);
        v("gameWorldSkinReference", gameWorldSkinReference);
        v("levelFlowDefinition", levelFlowDefinition);
        v("stageRewards", stageRewards);
        v("unlockedSkills", unlockedSkills);
        v("startingWheelDefinitionPack", startingWheelDefinitionPack);
        v("luckyWheelDefinitionPack", luckyWheelDefinitionPack);
        v("AmbientMusic", _ambientMusic);
        v("_runRewardsDefinition", _runRewardsDefinition);
        v("remoteDropDefinition", remoteDropDefinition);
        v("_bossRunRewardsDefinition", _bossRunRewardsDefinition);
        v("remoteBossDropDefinition", remoteBossDropDefinition);
    }

protected:
    GameWorld() = default;

private:
    std::string _ambientMusic;
    std::unique_ptr<GameWorldProgressDataAdapter> _progress;
};

// A null right side counts as lower than any world.
bool operator<(const GameWorld& a, const GameWorld* b);
bool operator>(const GameWorld& a, const GameWorld* b);
bool operator<=(const GameWorld& a, const GameWorld* b);
bool operator>=(const GameWorld& a, const GameWorld* b);

class GameWorldNormal : public GameWorld {
public:
    bool VisiblyUnlocked() override;
    WorldDifficultySetting Difficulty() const override { return WorldDifficultySetting::Normal; }
};

class GameWorldHard : public GameWorld {
public:
    // Only while this world and the normal world of its index are unlocked.
    bool VisiblyUnlocked() override;
    WorldDifficultySetting Difficulty() const override { return WorldDifficultySetting::Hard; }
};

} // namespace quarnis
