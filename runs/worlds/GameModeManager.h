#pragma once
// The worlds service: the current world of each difficulty and the difficulty setting (kept in the
// world-progress save), the bundle the next run is played on, the unlock rules (finishing a world
// unlocks the next of its list, a designer condition unlocks hard mode) and six signals for the menus
// and the run. Before save data is loaded it reads Normal, no worlds and game mode None, and ignores
// writes of the current worlds and of the difficulty.

#include "runs/levels/ILevelFlow.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldsDefinition.h"
#include "runs/worlds/WorldDifficultySetting.h"

#include "services/records/AGlobalNotificationHolder.h"

#include "persistence/conditions/ICondition.h"
#include "persistence/savedata/GameModeType.h"
#include "persistence/savedata/IGameModeService.h"
#include "persistence/startup/ALoadableServiceManager.h"
#include "persistence/worldskins/IGameModeSkinService.h"

#include "base/signals/Signal.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Template;
}

namespace quarnis {

class GameModeManager : public ALoadableServiceManager<GameModeManager>,
                        public IGameModeService,
                        public IGameModeSkinService {
public:
    using WorldFilter = std::function<bool(const GameWorld&)>;
    using WorldList = GameWorldsDefinition::WorldList;

    // Designer data.
    std::shared_ptr<ICondition> _hardModeUnlockCondition;
    // The badge shown until the player has seen hard mode.
    std::shared_ptr<AGlobalNotificationHolder> hardModeNotification;

    base::signals::Signal<>& UnlockedWorldsChanged() { return _unlockedWorldsChanged; }
    base::signals::Signal<>& WorldDataChanged() { return _worldDataChanged; }
    base::signals::Signal<>& HaveSeenHardModeChanged() { return _haveSeenHardModeChanged; }
    base::signals::Signal<GameWorld*>& WorldFinished() { return _worldFinished; }
    base::signals::Signal<IGameBundle*>& CurrentModeBundleChanged() override { return _currentModeBundleChanged; }
    base::signals::Signal<WorldDifficultySetting>& GameModeDifficultyChanged() { return _gameModeDifficultyChanged; }

    static std::shared_ptr<GameWorldsDefinition> Definition() { return GameWorldsDefinition::Instance(); }

    WorldDifficultySetting CurrentWorldDifficultySetting() const;
    // A different value is stored and GameModeDifficultyChanged dispatched at once.
    void SetCurrentWorldDifficultySetting(WorldDifficultySetting value);
    std::shared_ptr<GameWorld> CurrentNormalWorld() const;
    void SetCurrentNormalWorld(const std::shared_ptr<GameWorld>& world);
    std::shared_ptr<GameWorld> CurrentHardWorld() const;
    void SetCurrentHardWorld(const std::shared_ptr<GameWorld>& world);
    // The current world of the difficulty setting; none before one is chosen.
    std::shared_ptr<GameWorld> GetCurrentWorld() const;
    GameWorld* CurrentWorld() override { return GetCurrentWorld().get(); }

    std::shared_ptr<GameWorld> GetHighestReachedWorld(WorldDifficultySetting difficultySetting) const;
    std::shared_ptr<GameWorld> GetHighestReachedWorld() const {
        return GetHighestReachedWorld(CurrentWorldDifficultySetting());
    }
    std::shared_ptr<GameWorld> HighestReachedNormalWorld() const {
        return GetHighestReachedWorld(WorldDifficultySetting::Normal);
    }
    std::shared_ptr<GameWorld> HighestReachedHardWorld() const {
        return GetHighestReachedWorld(WorldDifficultySetting::Hard);
    }
    bool HardModeUnlocked() const;

    const std::shared_ptr<IGameBundle>& CurrentBundle() const { return _currentBundle; }
    // Every write dispatches CurrentModeBundleChanged at once, the same bundle too. A bundle of a new
    // level flow has its rooms' templates read first and held while it is current, so that a run
    // places its rooms without reading a file.
    void SetCurrentBundle(std::shared_ptr<IGameBundle> bundle);
    void ApplyCurrentWorld() { SetCurrentBundle(GetCurrentWorld()); }
    void ApplyModeBundle(std::shared_ptr<IGameBundle> bundle) { SetCurrentBundle(std::move(bundle)); }
    static bool CheckBundleValidity(const IGameBundle* bundle) { return bundle != nullptr && bundle->WorldSkin(); }
    // The current bundle's flow; none without a bundle or when its flow is not a whole level flow.
    const ILevelFlow* CurrentFlow() const;
    IGameBundle* CurrentModeBundle() override { return _currentBundle.get(); }
    std::shared_ptr<AGameWorldSkin> CurrentGameSkin() override {
        return _currentBundle ? _currentBundle->WorldSkin() : nullptr;
    }
    ShaderSettings CurrentShaderSettings() override;
    GameModeType CurrentGameModeType() const;
    void SetCurrentGameModeType(GameModeType value);

    // Makes the world the current world of its difficulty, then switches to that difficulty.
    void SetWorld(const std::shared_ptr<GameWorld>& world);
    // Sets the app save's tutorial flag, then makes the first normal world current.
    void SetTutorialCompleted() override;
    bool GetTutorialCompleted() const;

    static WorldList FilterWorlds(const WorldFilter& filter);
    static WorldList FilterWorlds(const WorldFilter& filter, WorldDifficultySetting difficultySetting);
    static std::shared_ptr<GameWorld> GetHighestWorldSatisfying(const WorldFilter& filter,
                                                                WorldDifficultySetting difficultySetting);
    // The world after this one in its list; the first for a world not in it; none after the last.
    static std::shared_ptr<GameWorld> GetNextWorld(const GameWorld* world);
    void SwitchDifficulty();
    void ClearAllWorldData();
    void UnlockAllWorldsPermanently();
    void UnlockNextWorldPermanently();

    void RegisterService() override;
    void UnregisterService() override;

    template <class V>
    void Fields(V& v) {
        ALoadableServiceManager<GameModeManager>::Fields(v);
        v("_hardModeUnlockCondition", _hardModeUnlockCondition);
        v("hardModeNotification", hardModeNotification);
    }

protected:
    bool OnLoadedCalledManually() const override { return true; }
    engine::Routine ServiceLoadingRoutine() override;

private:
    void OnWorldFinished(GameWorld* world);
    void TryUnlockHardMode();
    void UpdateHardModeNotification();

    base::signals::Signal<> _unlockedWorldsChanged;
    base::signals::Signal<> _worldDataChanged;
    base::signals::Signal<> _haveSeenHardModeChanged;
    base::signals::Signal<GameWorld*> _worldFinished;
    base::signals::Signal<IGameBundle*> _currentModeBundleChanged;
    base::signals::Signal<WorldDifficultySetting> _gameModeDifficultyChanged;
    std::shared_ptr<IGameBundle> _currentBundle;
    const ILevelFlow* _roomsFlow = nullptr;
    std::vector<std::shared_ptr<engine::Template>> _roomTemplates;
};

} // namespace quarnis
