/*
 * Serves the current world, difficulty and bundle on top of the world-progress save. Reads of the
 * save fall back to neutral values until it is loaded, and the setters for world and difficulty
 * skip equal values. The loading routine applies the current world's bundle, connects three
 * listeners and then runs the unlock and badge checks once. After that, a finished world arrives
 * by signal at OnWorldFinished, which unlocks the next one and may make it current. SetWorld
 * itself touches only the save; the bundle changes through SetCurrentBundle.
 */
#include "runs/worlds/GameModeManager.h"

#include "runs/levels/LevelFlowDefinition.h"
#include "runs/levels/RoomTemplates.h"
#include "runs/rundata/RunDataManager.h"
#include "runs/worlds/WorldProgressionSO.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/extensions/EnumUtils.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(GameModeManager, "Quarnis.GameModeManager", "Quarnis", engine::ScriptBehaviour,
                     IHasLoadingRoutine);

namespace {

using WorldList = GameModeManager::WorldList;

// A static empty list, so that ListOf has something to refer to when there is no definition.
const WorldList& NoWorlds() {
    static const WorldList none;
    return none;
}

const WorldList& ListOf(WorldDifficultySetting difficultySetting) {
    const std::shared_ptr<GameWorldsDefinition> worlds = GameModeManager::Definition();
    return worlds ? worlds->GetWorlds(difficultySetting) : NoWorlds();
}

// The message carries the setting's number, since a value that no case handles has no name to
// print.
[[noreturn]] void OutOfRange(WorldDifficultySetting difficultySetting) {
    throw std::out_of_range("difficultySetting: " + std::to_string(static_cast<int>(difficultySetting)));
}

} // namespace

// Nothing here suspends, so the steps run in one go. OnLoadedCalledManually returns true, which is
// why the routine calls OnLoaded itself.
engine::Routine GameModeManager::ServiceLoadingRoutine() {
    ApplyCurrentWorld();
    _worldFinished.AddListener(decltype(_worldFinished)::Callback::Bind(this, &GameModeManager::OnWorldFinished));
    _haveSeenHardModeChanged.AddListener(
        base::signals::Signal<>::Callback::Bind(this, &GameModeManager::UpdateHardModeNotification));
    _worldDataChanged.AddListener(base::signals::Signal<>::Callback::Bind(this, &GameModeManager::TryUnlockHardMode));
    if (SaveData::IsLoaded()) SaveData::WorldProgress()->ValidateWorldData();
    OnLoaded();
    // The listeners hear later changes only. Without these two direct calls, an unlock condition
    // that is already met and the badge's first state would wait for the next signal.
    TryUnlockHardMode();
    UpdateHardModeNotification();
    co_return;
}

WorldDifficultySetting GameModeManager::CurrentWorldDifficultySetting() const {
    if (!SaveData::IsLoaded()) return WorldDifficultySetting::Normal;
    return SaveData::WorldProgress()->GetWorldDifficultySetting();
}

// The value is stored before the dispatch, so a listener that asks for the current difficulty or
// world already gets the new one.
void GameModeManager::SetCurrentWorldDifficultySetting(WorldDifficultySetting value) {
    if (!SaveData::IsLoaded() || value == CurrentWorldDifficultySetting()) return;
    SaveData::WorldProgress()->SetWorldDifficultySetting(value);
    _gameModeDifficultyChanged.Dispatch(value);
}

std::shared_ptr<GameWorld> GameModeManager::CurrentNormalWorld() const {
    return SaveData::IsLoaded() ? SaveData::WorldProgress()->CurrentNormalWorld() : nullptr;
}

// Worlds are compared by pointer; choosing the current one again does not write to the save.
void GameModeManager::SetCurrentNormalWorld(const std::shared_ptr<GameWorld>& world) {
    if (SaveData::IsLoaded() && world != CurrentNormalWorld()) SaveData::WorldProgress()->SetCurrentNormalWorld(world);
}

std::shared_ptr<GameWorld> GameModeManager::CurrentHardWorld() const {
    return SaveData::IsLoaded() ? SaveData::WorldProgress()->CurrentHardWorld() : nullptr;
}

void GameModeManager::SetCurrentHardWorld(const std::shared_ptr<GameWorld>& world) {
    if (SaveData::IsLoaded() && world != CurrentHardWorld()) SaveData::WorldProgress()->SetCurrentHardWorld(world);
}

std::shared_ptr<GameWorld> GameModeManager::GetCurrentWorld() const {
    const WorldDifficultySetting difficulty = CurrentWorldDifficultySetting();
    switch (difficulty) {
    case WorldDifficultySetting::Normal: return CurrentNormalWorld();
    case WorldDifficultySetting::Hard: return CurrentHardWorld();
    }
    // Reached only by a setting that is neither Normal nor Hard. As the call never returns, the
    // function needs no return after the switch.
    OutOfRange(difficulty);
}

std::shared_ptr<GameWorld> GameModeManager::GetHighestReachedWorld(WorldDifficultySetting difficultySetting) const {
    return SaveData::IsLoaded() ? SaveData::WorldProgress()->GetHighestReachedWorld(difficultySetting) : nullptr;
}

// Hard mode is read from the unlocked flag of the first hard world, the same flag
// TryUnlockHardMode sets. An empty list or a null first entry reads as locked.
bool GameModeManager::HardModeUnlocked() const {
    const std::shared_ptr<GameWorldsDefinition> worlds = Definition();
    if (!worlds || worlds->hardWorlds.empty() || !worlds->hardWorlds.front()) return false;
    GameWorldProgressDataAdapter* progress = worlds->hardWorlds.front()->ProgressData();
    return progress != nullptr && progress->Unlocked();
}

void GameModeManager::SetCurrentBundle(std::shared_ptr<IGameBundle> bundle) {
    _currentBundle = std::move(bundle);
    const ILevelFlow* flow = CurrentFlow();
    // Flows are compared, not bundles: two bundles that share a flow keep the templates already
    // held.
    if (flow != _roomsFlow) {
        _roomsFlow = flow;
        const auto* rooms = dynamic_cast<const LevelFlowDefinition*>(flow);
        // The new templates are loaded before the assignment drops the old ones, so those used by
        // both flows stay held throughout. A null flow, or one that is no LevelFlowDefinition,
        // leaves the list empty.
        _roomTemplates = rooms != nullptr ? RoomTemplates::LoadEach(rooms->RoomVariants())
                                          : std::vector<std::shared_ptr<engine::Template>>{};
    }
    // Comes last, so listeners find the new bundle's templates in place.
    _currentModeBundleChanged.Dispatch(_currentBundle.get());
}

const ILevelFlow* GameModeManager::CurrentFlow() const {
    return _currentBundle ? dynamic_cast<const ILevelFlow*>(_currentBundle->LevelFlow()) : nullptr;
}

// Asks the bundle's flow directly, without the cast in CurrentFlow, so a flow that is not an
// ILevelFlow still supplies its settings.
ShaderSettings GameModeManager::CurrentShaderSettings() {
    const IBundleLevelFlow* flow = _currentBundle ? _currentBundle->LevelFlow() : nullptr;
    return flow != nullptr ? flow->GetCurrentShaderSettings() : ShaderSettings{};
}

GameModeType GameModeManager::CurrentGameModeType() const {
    if (!SaveData::IsLoaded()) return GameModeType::None;
    const auto* runData = Service<RunDataManager>();
    return runData != nullptr ? runData->CurrentGameModeType() : GameModeType::None;
}

// Unlike the getter, this does not check for loaded save data; it needs only a registered
// RunDataManager.
void GameModeManager::SetCurrentGameModeType(GameModeType value) {
    if (auto* runData = Service<RunDataManager>()) runData->SetCurrentGameModeType(value);
}

void GameModeManager::SetWorld(const std::shared_ptr<GameWorld>& world) {
    if (!world) return;
    const WorldDifficultySetting difficulty = world->Difficulty();
    switch (difficulty) {
    case WorldDifficultySetting::Hard: SetCurrentHardWorld(world); break;
    case WorldDifficultySetting::Normal: SetCurrentNormalWorld(world); break;
    // Throws before anything is written, so the save keeps its world and difficulty.
    default: OutOfRange(difficulty);
    }
    // Must follow the world's own write: this may dispatch GameModeDifficultyChanged, and a
    // listener calling GetCurrentWorld would otherwise get the previous world of that difficulty.
    // Moving between two worlds of one difficulty sends no such signal.
    SetCurrentWorldDifficultySetting(difficulty);
}

void GameModeManager::SetTutorialCompleted() {
    SaveData::AppData()->SetTutorialCompleted(true);
    const std::shared_ptr<GameWorldsDefinition> worlds = Definition();
    if (worlds && !worlds->normalWorlds.empty()) SetWorld(worlds->normalWorlds.front());
}

bool GameModeManager::GetTutorialCompleted() const { return SaveData::AppData()->TutorialCompleted(); }

// Null entries are dropped before the filter runs, so a filter can take its world by reference.
WorldList GameModeManager::FilterWorlds(const WorldFilter& filter) {
    WorldList found;
    if (const std::shared_ptr<GameWorldsDefinition> worlds = Definition())
        std::copy_if(worlds->allWorlds.begin(), worlds->allWorlds.end(), std::back_inserter(found),
                     [&filter](const std::shared_ptr<GameWorld>& world) { return world && filter(*world); });
    return found;
}

WorldList GameModeManager::FilterWorlds(const WorldFilter& filter, WorldDifficultySetting difficultySetting) {
    const WorldList& list = ListOf(difficultySetting);
    WorldList found;
    std::copy_if(list.begin(), list.end(), std::back_inserter(found),
                 [&filter](const std::shared_ptr<GameWorld>& world) { return world && filter(*world); });
    return found;
}

// Searches from the back, so "highest" means last in the list, whatever the worldIndex. If the
// first and third of four worlds pass, the third is returned.
std::shared_ptr<GameWorld> GameModeManager::GetHighestWorldSatisfying(const WorldFilter& filter,
                                                                      WorldDifficultySetting difficultySetting) {
    const WorldList& list = ListOf(difficultySetting);
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it && filter(**it)) return *it;
    return nullptr;
}

// Finds the world by address and goes by list position. In a list A, B, C, the next of A is B and
// C has none.
std::shared_ptr<GameWorld> GameModeManager::GetNextWorld(const GameWorld* world) {
    if (world == nullptr) return nullptr;
    const WorldList& list = ListOf(world->Difficulty());
    const auto found = std::find_if(list.begin(), list.end(),
                                    [world](const std::shared_ptr<GameWorld>& w) { return w.get() == world; });
    if (found == list.end()) return list.empty() ? nullptr : list.front();
    return found + 1 == list.end() ? nullptr : *(found + 1);
}

void GameModeManager::SwitchDifficulty() {
    SetCurrentWorldDifficultySetting(Utils::EnumUtils::Next(CurrentWorldDifficultySetting()));
}

void GameModeManager::ClearAllWorldData() {
    if (SaveData::IsLoaded()) SaveData::WorldProgress()->ClearAllWorldData();
    // Runs after the wipe and so compares with the setting the wipe left; if that is already
    // Normal, no difficulty signal is sent.
    SetCurrentWorldDifficultySetting(WorldDifficultySetting::Normal);
    _unlockedWorldsChanged.Dispatch();
}

void GameModeManager::UnlockAllWorldsPermanently() {
    const std::shared_ptr<GameWorldsDefinition> worlds = Definition();
    if (!worlds) return;
    for (const std::shared_ptr<GameWorld>& world : worlds->allWorlds) {
        GameWorldProgressDataAdapter* progress = world ? world->ProgressData() : nullptr;
        if (progress == nullptr) continue;
        progress->SetUnlocked(true);
        // A newly set kill dispatches WorldFinished at once, so OnWorldFinished can run inside
        // this loop. It may unlock the following world before its turn, set the next room number
        // to 0 and make that world current.
        progress->SetFinalBossKilled(true);
    }
}

void GameModeManager::UnlockNextWorldPermanently() {
    const std::shared_ptr<GameWorld> highest = GetHighestReachedWorld();
    GameWorldProgressDataAdapter* progress = highest ? highest->ProgressData() : nullptr;
    if (progress == nullptr) return;
    progress->SetUnlocked(true);
    progress->SetFinalBossKilled(true);
    const std::shared_ptr<GameWorld> next = GetNextWorld(highest.get());
    // OnWorldFinished may have unlocked this world already through the kill above. It is needed
    // when the boss was already marked killed, as no signal is sent then. Setting true twice
    // raises no second signal, and after the last world there is nothing to unlock.
    if (GameWorldProgressDataAdapter* nextProgress = next ? next->ProgressData() : nullptr)
        nextProgress->SetUnlocked(true);
}

void GameModeManager::OnWorldFinished(GameWorld* world) {
    const std::shared_ptr<GameWorld> next = GetNextWorld(world);
    GameWorldProgressDataAdapter* progress = next ? next->ProgressData() : nullptr;
    // Finishing world 1 again when world 2 is already unlocked stops here, so a replay neither
    // resets the room number nor moves the player.
    if (progress == nullptr || progress->Unlocked()) return;
    progress->SetUnlocked(true);
    if (auto* runData = Service<RunDataManager>()) runData->SetNextRoomNumber(0);
    // The flag has to be set first, because VisiblyUnlocked reads it. A hard world whose normal
    // counterpart is still locked stays unlocked in the save without becoming current.
    if (next->VisiblyUnlocked()) SetWorld(next);
}

// Runs at load and on each WorldDataChanged. The condition is evaluated only while the first hard
// world is locked, and nothing here locks it again; without a condition it stays locked.
void GameModeManager::TryUnlockHardMode() {
    const std::shared_ptr<GameWorldsDefinition> worlds = Definition();
    if (!worlds || worlds->hardWorlds.empty() || !worlds->hardWorlds.front()) return;
    GameWorldProgressDataAdapter* progress = worlds->hardWorlds.front()->ProgressData();
    if (progress == nullptr || progress->Unlocked()) return;
    if (_hardModeUnlockCondition && _hardModeUnlockCondition->Evaluate()) progress->SetUnlocked(true);
}

// The badge is also on while save data is not loaded, since hard mode then counts as not seen.
void GameModeManager::UpdateHardModeNotification() {
    if (!hardModeNotification) return;
    const bool seen = SaveData::IsLoaded() && SaveData::WorldProgress()->HaveSeenHardMode();
    hardModeNotification->SetOwnNotificationEnabled(!seen);
}

// Also found as the app save's game-mode service and as the world skins' bundle service.
void GameModeManager::RegisterService() {
    ALoadableServiceManager<GameModeManager>::RegisterService();
    ABaseServiceOf<GameModeManager>::RegisterService<IGameModeService>();
    ABaseServiceOf<GameModeManager>::RegisterService<IGameModeSkinService>();
}

// Takes back all three registrations; one left behind would keep an interface lookup pointing at
// this manager.
void GameModeManager::UnregisterService() {
    ALoadableServiceManager<GameModeManager>::UnregisterService();
    ABaseServiceOf<GameModeManager>::UnregisterService<IGameModeService>();
    ABaseServiceOf<GameModeManager>::UnregisterService<IGameModeSkinService>();
}

} // namespace quarnis
