/*
 * Chooses the next room, builds it and brings it to the point where play can start. LoadNextLevel
 * takes the room type from the flow, draws a variant and hands it to LoadVariant, which starts
 * LoadRoutine. That routine runs over several frames: it clears the old room, builds the layout
 * with the variant inside it, sets the level mode, places units and window triggers, scans the
 * path graph and waits for the overlay to fade. The steps after BuildRoom rely on the current
 * variant and layout it stored. A failed draw or build ends the run with an error.
 */
#include "runs/levels/LevelSelector.h"

#include "runs/levels/ClassicLevelMode.h"
#include "runs/levels/IDailyTaskBundle.h"
#include "runs/levels/IWaveRoomPreparation.h"
#include "runs/levels/LevelFlowInstance.h"
#include "runs/levels/RoomInfo.h"
#include "runs/levels/RoomTemplates.h"
#include "runs/levels/SpecificUnitSpawner.h"
#include "runs/rundata/RunDataManager.h"
#include "runs/ui/GameViewController.h"
#include "runs/ui/InGameWindowTrigger.h"
#include "runs/ui/LevelUpWindowContext.h"
#include "runs/ui/SkillChooseContext.h"
#include "runs/worlds/GameModeManager.h"

#include "combat/units/APlayer.h"
#include "combat/units/IGameLevelManager.h"
#include "combat/units/IMessagesManager.h"
#include "combat/units/Joystick.h"
#include "combat/units/PlayerAttributesStatic.h"
#include "combat/units/SimpleCameraController.h"
#include "combat/units/Unit.h"
#include "combat/units/UnitEnums.h"

#include "view/game/WindowProvider.h"
#include "view/hub/ALevelLoadingOverlay.h"
#include "view/hub/WindowExtensions.h"
#include "view/windows/IWindowManager.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/audio/VolumeManager.h"
#include "services/records/EventTutorial.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/extensions/ListExtensions.h"
#include "core/extensions/TransformExtensions.h"
#include "core/services/AGame.h"
#include "core/services/IGlobalEventAggregator.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "platform/pathfinding/GridGraph.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>

namespace quarnis {

ENGINE_REGISTER_TYPE(LevelSelector, "Quarnis.LevelSelector", "Quarnis", engine::ScriptBehaviour);

namespace {

using Variant = std::shared_ptr<LevelVariantSO>;

// Candidates of the requested type whose range holds the room.
std::vector<Variant> Fitting(const std::vector<LevelDefinition>& pool, RoomType type, int room) {
    // Keeps the pool's order and skips definitions without a variant.
    std::vector<Variant> found;
    for (const LevelDefinition& definition : pool)
        if (definition.levelVariant && definition.levelVariant->GetRoomType() == type && definition.ContainsStage(room))
            found.push_back(definition.levelVariant);
    return found;
}

// The last resort: looks at neither room type nor range. The drawn definition may have no variant,
// so the result can be null; an empty pool throws, as there is nothing to draw from.
Variant AnyOf(const std::vector<LevelDefinition>& pool) {
    if (pool.empty()) throw std::out_of_range("levelVariants is empty");
    return pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))].levelVariant;
}

// The flow asset's name, that of an event flow's template, or a plain word.
std::string FlowName(const ILevelFlow* flow) {
    // A flow is not necessarily an asset, so this is a cast across to another base. Casting a null
    // flow gives null again, which lets it fall through to the last line.
    if (const auto* asset = dynamic_cast<const engine::Asset*>(flow)) return asset->Name();
    if (const auto* instance = dynamic_cast<const LevelFlowInstance*>(flow))
        if (instance->flowTemplate) return instance->flowTemplate->Name();
    return flow != nullptr ? "(unnamed flow)" : "(no flow)";
}

int CurrentRoomNumber() {
    const auto* runData = Service<RunDataManager>();
    return runData != nullptr ? runData->CurrentRoomNumber() : 0;
}

ALevelLoadingOverlay* Overlay() {
    const auto* hub = Service<WindowExtensions>();
    return hub != nullptr ? hub->LevelLoadingOverlay() : nullptr;
}

} // namespace

const ILevelFlow* LevelSelector::FlowDefinition() const {
    const auto* modes = Service<GameModeManager>();
    return modes != nullptr ? modes->CurrentFlow() : nullptr;
}

// Has two ways to come back without a room: null, for instance without a flow, and
// std::out_of_range when the last-resort pool is empty. LoadNextLevel handles both.
std::shared_ptr<LevelVariantSO> LevelSelector::GetRandomVariantByType(RoomType type, int currentRoomNumber,
                                                                      int maxRoomReachedInWorld) const {
    const ILevelFlow* flow = FlowDefinition();
    if (flow == nullptr) return nullptr;
    switch (type) {
    case RoomType::CombatRoom:
    case RoomType::TutorialRoom: {
        std::vector<Variant> candidates;
        const VariantsOverride& early = flow->VariantsOverride();
        // The limit itself still counts as early: with a limit of 5 the early pool is used at a
        // highest room of 5 and no longer at 6.
        if (early.minLevelReachedToBeRemoved >= maxRoomReachedInWorld)
            candidates = Fitting(early.overrideDefinitions, type, currentRoomNumber);
        // The regular pool steps in when the early pool is over or has nothing that fits. If that
        // has nothing either, any variant of the flow is taken.
        if (candidates.empty()) candidates = Fitting(flow->LevelVariants(), type, currentRoomNumber);
        if (candidates.empty()) return AnyOf(flow->LevelVariants());
        // The least used variant wins; the shuffle breaks ties at random.
        Utils::ListExtensions::Shuffle(candidates);
        // The sort has to be stable to keep the shuffled order among equals. With priorities 1, 2,
        // 1 the two variants at 1 move to the front in the order the shuffle gave them.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Variant& a, const Variant& b) { return a->startingPriority < b->startingPriority; });
        // The count is kept on the shared variant object, so it carries over to later rooms until
        // ResetLevelAndUnitPriorities sets it back to 1. With A and B both at 1, drawing A makes
        // it 2, so B comes next, and then they are tied again.
        ++candidates.front()->startingPriority;
        return candidates.front();
    }
    case RoomType::BossRoom: return flow->GetBossVariant(currentRoomNumber);
    case RoomType::WaveRoom: return flow->GetRandomWaveVariant(currentRoomNumber);
    // The remaining room types come from the selector's own shared list. Uses are not counted
    // there, so the same variant can come up twice in a row.
    default: {
        std::vector<Variant> shared;
        std::copy_if(sharedLevelVariants.begin(), sharedLevelVariants.end(), std::back_inserter(shared),
                     [type](const Variant& v) { return v && v->GetRoomType() == type; });
        // The variant returned here may be of another type than the one asked for, so the loading
        // code goes by the variant's GetRoomType and not by the requested type.
        if (shared.empty()) return AnyOf(flow->LevelVariants());
        return shared[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(shared.size())))];
    }
    }
}

void LevelSelector::LoadNextLevel() {
    auto* runData = Service<RunDataManager>();
    const auto* modes = Service<GameModeManager>();
    const ILevelFlow* flow = FlowDefinition();
    if (runData == nullptr || modes == nullptr || flow == nullptr) return;
    const int next = runData->NextRoomNumber();
    const RoomType type = flow->GetLevelDefinition(next);
    // Stays 0 outside the classic mode or without progress data, which keeps the early pool in use
    // for any limit of 0 or more.
    int maxRoomReached = 0;
    if (!flow->VariantsOverride().overrideDefinitions.empty() &&
        runData->CurrentGameModeType() == GameModeType::Classic) {
        const std::shared_ptr<GameWorld> world = modes->GetCurrentWorld();
        if (GameWorldProgressDataAdapter* progress = world ? world->ProgressData() : nullptr)
            maxRoomReached = progress->MaxRoomReached();
    }
    std::shared_ptr<LevelVariantSO> variant;
    // Only the empty-pool error is turned into a failed load; any other exception passes on to the
    // caller.
    try {
        variant = GetRandomVariantByType(type, next, maxRoomReached);
    } catch (const std::out_of_range& error) {
        FailLoad("[LevelSelector] No room variant for room " + std::to_string(next) + " of flow '" + FlowName(flow) +
                 "': " + error.what());
        return;
    }
    if (!variant) {
        FailLoad("[LevelSelector] No room variant for room " + std::to_string(next) + " of flow '" + FlowName(flow) +
                 "'");
        return;
    }
    // The number moves on only once a variant is found, so a failed draw leaves it as it was. From
    // here on NextRoomNumber means the room after the one being loaded.
    runData->SetNextRoomNumber(next + 1);
    if (variant->GetRoomType() == RoomType::TutorialRoom) {
        SaveData::AppData()->SetLastTutorialRoomEntered(runData->NextRoomNumber());
        if (IGlobalEventAggregator* events = AGame::GlobalEventAggregator()) events->Trigger(EventTutorial());
    }
    LoadVariant(std::move(variant));
}

// Only one load runs at a time: a call during a load stops the earlier routine wherever it is
// waiting, and the new one begins with ClearLevel, which removes what had been built so far.
void LevelSelector::LoadVariant(std::shared_ptr<LevelVariantSO> variant) {
    if (IGameLevelManager* run = Service<IGameLevelManager>()) run->LevelLoadStarted().Dispatch();
    StopRoutine(_loadRoutine);
    _loadRoutine = StartRoutine(LoadRoutine(std::move(variant)));
}

// The handle alone is not enough: LoadRoutine resets it at its normal end but not on its early
// exits, so the scheduler is asked too.
bool LevelSelector::IsLoading() const { return _loadRoutine && engine::RoutineScheduler::IsRunning(_loadRoutine); }

// Resets the references along with the objects, so nothing keeps pointing at the old room. Also
// used to remove a half-built one.
void LevelSelector::ClearLevel() {
    if (engine::Transform* root = levelRoot.Get()) TransformExtensions::DestroyChildren(*root);
    _currentVariantDefinition.reset();
    _currentLevelVariant.Reset();
    _currentLevelType.Reset();
}

LevelSelector::StageConfig LevelSelector::MakeStageConfig(const std::string& stageName,
                                                          const UnitSpawnerManager::UnitsByAnalyticsId& units) {
    StageConfig config;
    config.StageName = stageName;
    // With no units EnemyConfig is left untouched rather than set to an empty list. Otherwise each
    // kind gives one entry, such as "bat:3" for three units with the id "bat".
    if (units.Count() > 0) {
        std::vector<std::string> entries;
        entries.reserve(units.Count());
        for (const auto& [id, count] : units) entries.push_back(id.id + ":" + std::to_string(count));
        config.EnemyConfig = std::move(entries);
    }
    return config;
}

// For failures once building has begun, when objects may already be in the scene. A failed draw
// uses FailLoad directly and leaves the old room standing.
void LevelSelector::FailBuild(const std::string& message) {
    ClearLevel();
    FailLoad(message);
}

// Fades the overlay out before ending the run, as the routine that would otherwise do it does not
// get that far. It does not stop the routine, so the caller has to return.
void LevelSelector::FailLoad(const std::string& message) {
    engine::Log::Error(message, this);
    if (ALevelLoadingOverlay* overlay = Overlay()) overlay->FadeOut();
    if (IGameLevelManager* run = Service<IGameLevelManager>()) run->FinishRun(RunResultType::Error);
}

// On false the failure has already been reported and the room cleared; the caller only has to
// stop.
bool LevelSelector::BuildRoom(const LevelVariantSO& variant) {
    if (!variant.variantType) {
        FailBuild("[LevelSelector] Room variant '" + variant.VariantName() + "' has no layout");
        return false;
    }
    const LevelTypeSO& layout = *variant.variantType;
    // Holds the template being worked on for the error messages. It switches to the variant's path
    // further down, so the catch block names the one that failed.
    std::string path = layout.TemplatePath();
    try {
        const std::shared_ptr<engine::Template> layoutTemplate = layout.LevelType();
        if (!layoutTemplate) {
            FailBuild("[LevelSelector] No room template at '" + path + "'");
            return false;
        }
        engine::SceneObject* layoutObject = RoomTemplates::Place(*layoutTemplate, levelRoot.Get());
        auto* map = layoutObject->GetComponent<LevelMap>();
        if (map == nullptr) {
            FailBuild("[LevelSelector] Room template '" + path + "' has no LevelMap");
            return false;
        }
        // Without this check the missing graph would end LoadRoutine's wait at once, and the load
        // would stop with no message and the overlay still up.
        if (map->pathGraph.Get() == nullptr) {
            FailBuild("[LevelSelector] Room template '" + path + "' has no path-finding graph");
            return false;
        }
        path = variant.TemplatePath();
        const std::shared_ptr<engine::Template> variantTemplate = variant.LevelVariant();
        if (!variantTemplate) {
            FailBuild("[LevelSelector] No room template at '" + path + "'");
            return false;
        }
        // The variant becomes a child of the layout, so both go together when the level root is
        // emptied.
        engine::SceneObject* variantObject = RoomTemplates::Place(*variantTemplate, layoutObject->GetTransform());
        auto* room = variantObject->GetComponent<LevelVariant>();
        if (room == nullptr) {
            FailBuild("[LevelSelector] Room template '" + path + "' has no LevelVariant");
            return false;
        }
        // Stored only when both templates are complete. The later steps use these two references
        // without checking them.
        _currentLevelVariant = room;
        _currentLevelType = map;
    } catch (const std::exception& error) {
        FailBuild("[LevelSelector] Room template '" + path + "' could not be built: " + error.what());
        return false;
    }
    if (IGameLevelManager* run = Service<IGameLevelManager>())
        run->SetEnemyRoot(_currentLevelVariant->enemiesRoot.Get());
    return true;
}

void LevelSelector::PlaceUnits(const LevelVariantSO& variant) {
    UnitSpawnerManager* spawners = spawnerManager.Get();
    if (spawners == nullptr) return;
    // A failing spawner costs the room its remaining units, not the load.
    try {
        const UnitSpawnerManager::UnitsByAnalyticsId units =
            spawners->PrepareSpawners(_currentLevelVariant->GetAllSpawners());
        // Recorded between preparing and spawning, so the stage's enemy list is there even if a
        // spawner then throws.
        if (auto* runData = Service<RunDataManager>())
            runData->LastStageConfig = MakeStageConfig(variant.VariantName(), units);
        spawners->SpawnAllSpawners();
        IGameLevelManager* run = Service<IGameLevelManager>();
        if (run != nullptr) run->UnitsSpawned().Dispatch();
        // Comes after the spawning because the player is looked up among the room's children. If
        // none is found, the camera keeps its target.
        FollowPlayer(run);
    } catch (const std::exception& error) {
        engine::Log::Error("[LevelSelector] Placing the units of room variant '" + variant.VariantName() +
                               "' failed: " + error.what(),
                           this);
    }
}

void LevelSelector::SetJoystickVisibility(bool visible) {
    IGameLevelManager* run = Service<IGameLevelManager>();
    if (Joystick* stick = run != nullptr ? run->PlayersJoystick() : nullptr) stick->SetVisibility(visible);
}

void LevelSelector::FollowPlayer(IGameLevelManager* run) {
    GameViewController* view = run != nullptr ? run->GameView() : nullptr;
    SimpleCameraController* camera = view != nullptr ? view->CameraController() : nullptr;
    if (camera == nullptr) return;
    if (APlayer* player = _currentLevelVariant->GetComponentInChildren<APlayer>())
        camera->SetTargetTransform(player->GetTransform());
}

void LevelSelector::PrepareRoom(const LevelVariantSO& variant) {
    // Null when no wave manager is set or it lacks this interface. A wave room then goes on below
    // like an ordinary one, in line with the level mode LoadRoutine gives it.
    auto* waves = dynamic_cast<IWaveRoomPreparation*>(waveManager.Get());
    if (variant.GetRoomType() == RoomType::WaveRoom && waves != nullptr) {
        waves->Initialize(_currentLevelVariant->segmentsSetup);
        // Wave rooms get no window triggers; the wave manager takes over with the room's segments.
        return;
    }
    TryAddLuckyWheel();
    TryAddSacrifice();
    TryAddReinforcement();
    TryAddSkillChoose();
    if (auto* runData = Service<RunDataManager>()) runData->CurrentSegmentNumber = 0;
    // Runs as a routine of its own, so its delay does not hold up the load.
    if (OffersInitialSkill(variant)) StartRoutine(OpenInitialSkillWindow());
}

bool LevelSelector::OffersInitialSkill(const LevelVariantSO& variant) const {
    if (variant.GetRoomType() != RoomType::StartingRoom || CurrentRoomNumber() != 0) return false;
    const std::shared_ptr<PlayerAttributesStatic> stats = PlayerAttributesStatic::Instance();
    return stats && stats->InitialSkill() && stats->InitialSkill()->CurrentValue();
}

engine::Routine LevelSelector::OpenInitialSkillWindow() {
    // The services are looked up after the delay, not before, so that no pointer has to stay valid
    // across the wait.
    co_await engine::Seconds{InitialSkillDelay};
    IWindowManager* windows = Service<IWindowManager>();
    const std::shared_ptr<WindowProvider> catalogue = GlobalData::Get<WindowProvider>();
    if (windows == nullptr || !catalogue || !catalogue->LevelUp()) {
        engine::Log::Warning("[LevelSelector] No window service or level-up window: the initial skill is not offered",
                             this);
        co_return;
    }
    IMessagesManager* messages = Service<IMessagesManager>();
    std::optional<std::string> title;
    if (messages != nullptr) title = messages->InitialSkillTitle();
    windows->OpenWindowOnRoot(catalogue->LevelUp(), ObjectValue::Of(LevelUpWindowContext(std::move(title), nullptr)));
}

// By the exit, the offset is added to its world position: an exit at (0, 10, 0) and an offset of
// (0, -4, -4) give (0, 6, -4). Otherwise the offset is a local position under the map root.
// Nothing is placed when the original is null.
void LevelSelector::PlaceTrigger(engine::SceneObject* original, engine::Vector3 offset, ObjectValue context,
                                 bool byExit) {
    IGameLevelManager* run = Service<IGameLevelManager>();
    const LevelMap* map = _currentLevelType.Get();
    if (original == nullptr || run == nullptr || map == nullptr) return;
    const LevelExit* exit = run->CurrentLevelExit();
    if (byExit && exit == nullptr) {
        engine::Log::Warning("[LevelSelector] No exit to place the window trigger '" + original->Name() + "' by", this);
        return;
    }
    // A layout without an anchor uses its own transform. Either way the copy belongs to the room
    // and is removed with it.
    engine::Transform* parent = map->mapRoot.Get() != nullptr ? map->mapRoot.Get() : map->GetTransform();
    engine::SceneObject* copy = engine::Instantiate(original, parent);
    if (byExit)
        copy->GetTransform()->SetPosition(exit->GetTransform()->Position() + offset);
    else
        copy->GetTransform()->SetLocalPosition(offset);
    if (auto* trigger = copy->GetComponent<InGameWindowTrigger>()) trigger->SetWindowContext(std::move(context));
}

void LevelSelector::TryAddLuckyWheel() {
    IGameLevelManager* run = Service<IGameLevelManager>();
    const auto* runData = Service<RunDataManager>();
    const ILevelFlow* flow = FlowDefinition();
    if (run == nullptr || runData == nullptr || flow == nullptr || !_currentVariantDefinition) return;
    const bool starting = _currentVariantDefinition->GetRoomType() == RoomType::StartingRoom;
    // The wheel stands in the starting room and in the room before a boss. The number has already
    // moved on: while room 9 loads it is 10, so the wheel appears in 9 if 10 is the boss room.
    if (!starting && !flow->IsLevelBoss(runData->NextRoomNumber())) return;
    // Stays empty without a current world; the wheel is placed all the same.
    ObjectValue context;
    if (const auto* modes = Service<GameModeManager>())
        if (const std::shared_ptr<GameWorld> world = modes->GetCurrentWorld())
            context = starting ? ObjectValue(world->StartingWheelDefinitionPack())
                               : ObjectValue(world->WheelDefinitionPack());
    PlaceTrigger(run->LuckyWheelTemplate(), engine::Vector3(0.0f, -4.0f, -4.0f), std::move(context));
}

void LevelSelector::TryAddSacrifice() {
    IGameLevelManager* run = Service<IGameLevelManager>();
    const ILevelFlow* flow = FlowDefinition();
    if (run == nullptr || flow == nullptr || !_currentVariantDefinition) return;
    // Nothing follows the last level, so its boss room gets no offer.
    if (_currentVariantDefinition->GetRoomType() != RoomType::BossRoom || flow->IsLastLevel(CurrentRoomNumber()))
        return;
    PlaceTrigger(run->SacrificeTemplate(), engine::Vector3(0.0f, -7.0f, -4.0f), {});
}

void LevelSelector::TryAddSkillChoose() {
    IGameLevelManager* run = Service<IGameLevelManager>();
    const auto* modes = Service<GameModeManager>();
    if (run == nullptr || modes == nullptr || !_currentVariantDefinition) return;
    // Gives null for a bundle that is not a daily task, and for no bundle, so both end at the
    // check below.
    const auto* task = dynamic_cast<const IDailyTaskBundle*>(modes->CurrentBundle().get());
    if (task == nullptr || _currentVariantDefinition->GetRoomType() != RoomType::SkillChooseRoom) return;
    // Placed at the map root's origin rather than by the exit, so this room needs no exit for it.
    PlaceTrigger(run->SkillChooseTemplate(), engine::Vector3(0.0f, 0.0f, 0.0f),
                 ObjectValue::Of(SkillChooseContext(task->GetRandomSkills(), task->SkillSelectCount())), false);
}

void LevelSelector::TryAddReinforcement() {
    IGameLevelManager* run = Service<IGameLevelManager>();
    const AppDataSO* app = SaveData::AppData();
    // Offered in room 1 only, and only once the tutorial is completed.
    if (run == nullptr || app == nullptr || CurrentRoomNumber() != 1 || !app->TutorialCompleted()) return;
    PlaceTrigger(run->ReinforcementTemplate(), engine::Vector3(0.0f, -5.0f, -4.0f), {});
}

// Makes a spawner on the spot instead of copying the unit directly, so the unit appears through
// SpecificUnitSpawner::Spawn. Returns null when there is no unit or no room with an enemies root.
Unit* LevelSelector::SpawnUnitInVariant(Unit* unitToSpawn) {
    const LevelVariant* room = _currentLevelVariant.Get();
    engine::Transform* enemies = room != nullptr ? room->enemiesRoot.Get() : nullptr;
    if (unitToSpawn == nullptr || enemies == nullptr) {
        engine::Log::Warning("[LevelSelector] No unit or no loaded room to spawn it in", this);
        return nullptr;
    }
    engine::SceneObject* holder = engine::SceneObject::Create(unitToSpawn->GetSceneObject()->Name() + " Spawner");
    holder->GetTransform()->SetParent(enemies, false);
    holder->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
    auto* spawner = holder->AddComponent<SpecificUnitSpawner>();
    spawner->SetUnitToSpawn(engine::Ref<Unit>(unitToSpawn));
    // A trap faces no one; every other unit is turned towards the player.
    spawner->orientationType =
        unitToSpawn->UnitType() == UnitType::Trap ? UnitOrientationType::None : UnitOrientationType::TowardsPlayer;
    return spawner->Spawn();
}

// The variant is taken by value on purpose: the routine outlives the call that starts it, and its
// own shared pointer keeps the variant alive across the waits.
engine::Routine LevelSelector::LoadRoutine(std::shared_ptr<LevelVariantSO> variant) {
    if (!variant) co_return;
    ClearLevel();
    // Puts a frame between tearing down the old room and building the new one.
    co_await engine::NextFrame{};

    _currentVariantDefinition = variant;
    if (!BuildRoom(*variant)) co_return;
    // A reference that can read as gone, not a raw pointer, because the overlay may be destroyed
    // during the waits below.
    const engine::Ref<ALevelLoadingOverlay> overlay(Overlay());

    // The level mode.
    IGameLevelManager* run = Service<IGameLevelManager>();
    auto* waves = dynamic_cast<IWaveRoomPreparation*>(waveManager.Get());
    if (variant->GetRoomType() == RoomType::WaveRoom && waves == nullptr)
        engine::Log::Error("[LevelSelector] Wave room '" + variant->VariantName() +
                               "' has no wave manager: its waves are played as one",
                           this);
    // Set before PlaceUnits, so that units spawn under the new room's mode and not the previous
    // room's.
    if (run != nullptr) {
        if (variant->GetRoomType() == RoomType::WaveRoom && waves != nullptr)
            run->SetLevelMode(waves->CreateWavesLevelMode());
        else
            run->SetLevelMode(std::make_shared<ClassicLevelMode>());
    }

    PlaceUnits(*variant);
    PrepareRoom(*variant);

    // The exit and the music.
    const ILevelFlow* flow = FlowDefinition();
    if (LevelExit* exit = _currentLevelType->levelExit.Get()) exit->Setup(flow);
    VolumeManager* volume = Service<VolumeManager>();
    // Room 0 opens the run, so the ambient music starts here and not again in each room.
    if (CurrentRoomNumber() == 0) {
        if (volume != nullptr) volume->EnableAmbientMusic();
        if (SoundModel* sounds = SoundModel::Instance())
            engine::SoundMiddleware::PlaySoundAndForget(sounds->QuarnisBorn);
    }
    if (volume != nullptr) {
        // Called for every room, so the boss music ends with the first room after the boss.
        if (variant->GetRoomType() == RoomType::BossRoom)
            volume->EnableBossMusic();
        else
            volume->DisableBossMusic();
    }

    // The graph is scanned once it is switched on; a graph destroyed meanwhile ends the wait.
    const engine::Ref<platform::pathfinding::GridGraph> graph = _currentLevelType->pathGraph;
    const engine::Until graphReady{[graph] {
        const platform::pathfinding::GridGraph* g = graph.Get();
        return g == nullptr || g->IsActiveAndEnabled();
    }};
    co_await graphReady;
    // The wait ends for a ready graph and for a destroyed one alike; only this check tells them
    // apart.
    if (graph.Get() == nullptr) co_return;
    try {
        graph->Scan();
    } catch (const std::exception& error) {
        // BuildRoom has already turned away a variant without a variantType, so it can be used
        // here unchecked.
        FailBuild("[LevelSelector] The path-finding graph of room template '" + variant->variantType->TemplatePath() +
                  "' could not be scanned: " + error.what());
        co_return;
    }

    // The enemy list is a snapshot taken after the units were placed. Listeners get a pointer to
    // this local object, which is gone when the routine ends, so they must copy what they want to
    // keep.
    const RoomInfo info{variant, flow, run != nullptr ? run->CurrentEnemies() : std::vector<Enemy*>{},
                        variant->GetRoomType()};
    if (run != nullptr) run->LevelPrepared().Dispatch(&info);
    // The joystick stays hidden until the overlay has faded.
    SetJoystickVisibility(false);
    if (ALevelLoadingOverlay* shown = overlay.Get()) shown->FadeOut();

    const engine::While fading{[overlay] {
        // With no overlay, or one destroyed in mid-fade, the wait ends at once.
        const ALevelLoadingOverlay* o = overlay.Get();
        return o != nullptr && o->IsFading();
    }};
    co_await fading;
    // Reset before the completion signal, so listeners see IsLoading as false and one that loads
    // another room does not stop the routine it is being called from.
    _loadRoutine = {};
    SetJoystickVisibility(true);
    // Looked up again because the manager may have changed during the fade.
    if (IGameLevelManager* current = Service<IGameLevelManager>()) current->LevelLoadCompleted().Dispatch();
}

} // namespace quarnis
