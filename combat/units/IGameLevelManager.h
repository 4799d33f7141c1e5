#pragma once
// What combat asks of the run service, which is built later and registers itself under this interface
// in the service registry. The constants live here so that every user names them through the service.

#include "combat/attack/DamageInfo.h"
#include "combat/units/RunResultType.h"
#include "combat/units/UnitEnums.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include "base/signals/Signal.h"
#include "engine/math/LayerMask.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class CameraShake;
class SceneObject;
class ScriptBehaviour;
class Transform;
} // namespace engine

namespace quarnis {

class APlayer;
class BulletManager;
class DamagableUnit;
class Enemy;
class GameViewController;
class HitModifier;
class IDamageble;
class IExitBlocker;
class LevelExit;
class LevelMode;
class Joystick;
class Unit;
struct RoomInfo;

class IGameLevelManager {
public:
    static constexpr float PerspectiveOffsetMultiplier = 0.5f;
    static inline const engine::Vector3 WorldUpVector = engine::Vector3(0.0f, 0.5f, -1.0f).Normalized();
    static inline const engine::Quaternion WorldUpRotation = engine::Quaternion::Euler(-150.0f, 0.0f, 0.0f);

    virtual ~IGameLevelManager() = default;

    // The shaker of the run's camera; null while there is none.
    virtual engine::CameraShake* CameraShaker() = 0;
    // Dispatched when the room starts playing: the room's enemies start then.
    virtual base::signals::Signal<>& StartGamePlay() = 0;
    // Dispatched when a classic or daily-task run starts.
    virtual base::signals::Signal<>& RunStarted() = 0;
    // Dispatched when the room is cleared.
    virtual base::signals::Signal<>& LevelCleared() = 0;
    // The enemy damage multiplier of the current room and wave.
    virtual float GetCurrentDmgMultiplier() = 0;
    // The enemy health multiplier of the current room and wave.
    virtual float GetCurrentHpMultiplier() = 0;
    // The current player character; null while there is none.
    virtual APlayer* Player() = 0;
    // A new list of the room's ready, living, targetable enemies within `distance` of `target` (empty
    // without a target).
    virtual std::vector<DamagableUnit*> FindEnemiesByThresholdDistance(const Unit* target, float distance) = 0;

    // An enemy's life, in this order for a dying enemy.
    using EnemySignal = base::signals::Signal<Enemy*>;
    virtual EnemySignal& EnemyAwaken() = 0;
    virtual EnemySignal& EnemyStarted() = 0;
    virtual base::signals::Signal<Enemy*, DamageInfo>& EnemyTookDamage() = 0;
    virtual EnemySignal& EnemyPreparedToDie() = 0;
    virtual EnemySignal& EnemyReadyToLoot() = 0;
    virtual EnemySignal& EnemyDied() = 0;

    // What the room's spawners ask.
    // The spawn height of a unit type: the run's dynamic unit height, 5 by default.
    virtual float GetUnitSpawnOffset(UnitType type) = 0;
    // The player character's template; null while none is set.
    virtual Unit* PlayerTemplate() = 0;
    // The effect put under every wave spawner; null while none is set.
    virtual engine::SceneObject* EnemySpawnEffectTemplate() = 0;

    // The run screen's room selector, which runs short delayed calls for the room's units (a unit may
    // be gone before its call is due); null while there is none.
    virtual engine::ScriptBehaviour* LevelSelector() = 0;

    // What the wave rooms ask.
    // Dispatched when a room is left.
    virtual base::signals::Signal<>& LevelUnloaded() = 0;
    // Dispatched when the run ends, with how it ended.
    virtual base::signals::Signal<RunResultType>& RunFinished() = 0;
    // The loaded room's level mode (a runs type, only passed through here); null while there is none.
    virtual LevelMode* CurrentLevelMode() = 0;

    // What the room loading asks.
    // Dispatched in this order while a room loads; LevelPrepared carries the room just built (never null).
    virtual base::signals::Signal<>& LevelLoadStarted() = 0;
    virtual base::signals::Signal<>& UnitsSpawned() = 0;
    virtual base::signals::Signal<const RoomInfo*>& LevelPrepared() = 0;
    virtual base::signals::Signal<>& LevelLoadCompleted() = 0;
    // Takes the level mode of the room being loaded; the previous one is disposed.
    virtual void SetLevelMode(std::shared_ptr<LevelMode> mode) = 0;
    // The current level mode's enemies; empty without a level mode. The list is kept by the service
    // (read every frame by the boss bar) and holds until the next call.
    virtual const std::vector<Enemy*>& CurrentEnemies() = 0;
    // Where spawned enemies are put; null while none is set.
    virtual engine::Transform* EnemyRoot() = 0;
    virtual void SetEnemyRoot(engine::Transform* root) = 0;
    // The exit of the room built last; each exit sets itself here when it is created.
    virtual LevelExit* CurrentLevelExit() = 0;
    virtual void SetCurrentLevelExit(LevelExit* exit) = 0;
    // The run screen's camera; null without a run screen.
    virtual engine::Camera* LevelCamera() = 0;
    // The templates of the room window triggers (each carries an InGameWindowTrigger); null when not set.
    virtual engine::SceneObject* LuckyWheelTemplate() = 0;
    virtual engine::SceneObject* ReinforcementTemplate() = 0;
    virtual engine::SceneObject* SkillChooseTemplate() = 0;
    virtual engine::SceneObject* SacrificeTemplate() = 0;
    // Ends the run with the result.
    virtual void FinishRun(RunResultType result) = 0;

    // What projectiles and weapons ask.
    // The layers of the room's walls: a contact on one of them is a wall hit.
    virtual engine::LayerMask WallMask() = 0;
    // A bullet manager bound to the owner with those modifiers (none: no list); null when the run has
    // no bullet manager to give.
    virtual BulletManager* CreateUnitBulletManager(Unit* owner,
                                                   const std::vector<std::shared_ptr<HitModifier>>* modifiers) = 0;

    // What the run screen asks.
    // The run screen's view while it exists; null otherwise.
    virtual GameViewController* GameView() = 0;
    virtual void SetGameView(GameViewController* view) = 0;

    // What the player character, its control and the run camera ask.
    // Set by the room's first character; null clears it.
    virtual void SetPlayer(APlayer* player) = 0;
    // The run screen's joystick; null while there is none.
    virtual Joystick* PlayersJoystick() = 0;
    // From the start of play in a room until it is left or the next load starts.
    virtual bool IsLevelPlaying() = 0;
    // The nearest ready, living, targetable enemy the character can see, else the nearest such enemy at
    // all; the earlier in the enemy list on equal distance; null when there is none.
    virtual Enemy* FindClosestPreferablyVisibleEnemyToPlayer() = 0;
    virtual base::signals::Signal<>& PlayerDied() = 0;
    virtual base::signals::Signal<DamageInfo>& PlayerTookDamage() = 0;
    virtual base::signals::Signal<>& PlayerLevelUp() = 0;
    // The transform of the loaded room's exit; null when the room has none.
    virtual engine::Transform* CurrentLevelExitTransform() = 0;
    // Seconds from the end of a room load to the start of play (1 by default).
    virtual float StartGameDelay() = 0;
    // Seconds between two shots of the player character at attack speed 100 (0.5 by default).
    virtual float TimeBetweenShots() = 0;
    // Seconds of invulnerability after a hit worth the whole maximum health (1 by default).
    virtual float PlayerInvincibilityTimeWhenHitOneHundredPercent() = 0;
    // Set in event runs: the character gains no experience.
    virtual bool DisableExperienceGain() = 0;
    // Removes every projectile in flight.
    virtual void RemoveAllProjectiles() = 0;
    // The room-cleared test.
    virtual void TryIfLevelCompleted() = 0;
    // The character's death in the tutorial run.
    virtual void DeathInTutorial() = 0;
    // The number of the last room of the current level flow.
    virtual int LevelCount() = 0;
    // The save id of the world being played.
    virtual std::string CurrentWorldSaveId() = 0;
    // Whether the run's loot camera is running.
    virtual bool IsLootCameraRunning() = 0;
    // The room's exit blockers: the exit stays closed while any registered one is active. Adding does
    // not test for duplicates; removing one that is not there is harmless.
    virtual void AddExitBlocker(IExitBlocker* blocker) = 0;
    virtual void RemoveExitBlocker(IExitBlocker* blocker) = 0;

    // What the ricochet asks.
    // The room's present, ready, living, targetable enemy visible from the position and not in
    // `ignore` with the smallest squared distance to it; null when there is none.
    virtual Enemy* FindClosestEnemy(engine::Vector3 position, const std::vector<IDamageble*>& ignore) = 0;

    // What the sacrifice window asks.
    // The share of the player character's base maximum health that a sacrifice costs (0.2 by default).
    virtual float SacrificeHealthMultiplierCost() = 0;
};

} // namespace quarnis
