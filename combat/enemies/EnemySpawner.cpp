/*
 * Start fills in the unset references, listens for the carrier's death and begins a routine that
 * spawns in rounds. Each round checks the carrier, waits, counts the living units against the
 * limit and then makes one copy. The list of spawned units serves that count alone and keeps its
 * dead entries. The carrier's death is handled apart from the routine, by a signal that kills
 * enemies still starting up.
 */
#include "combat/enemies/EnemySpawner.h"

#include "combat/enemies/SpawnedUnitStart.h"
#include "combat/units/Enemy.h"
#include "combat/units/IGameLevelManager.h"

#include "core/services/Services.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Waits.h"
#include "engine/templates/Instantiate.h"

namespace quarnis {

namespace {
using Trigger = base::signals::Signal<>::Callback;
} // namespace

int EnemySpawner::GetAliveSpawnedUnits() const {
    int alive = 0;
    for (const engine::Ref<DamagableUnit>& unit : _spawnedUnits)
        if (const DamagableUnit* u = unit.Get(); u && u->IsUnitAlive()) ++alive;
    return alive;
}

void EnemySpawner::Start() {
    if (!AfterSpawnRoot) AfterSpawnRoot = GetTransform()->Parent();
    if (!ControllerUnit) ControllerUnit = GetComponent<Enemy>();
    if (Enemy* controller = ControllerUnit.Get()) {
        controller->UnitPreparedToDie.AddListener(Trigger::Bind(this, &EnemySpawner::OnControllerPreparedToDie));
        // Kept apart from ControllerUnit, a public field that may be reassigned, so that OnDestroy
        // removes the listener from the enemy it was added to.
        _listenedController = controller;
    }
    StartRoutine(SpawnRoutine());
}

void EnemySpawner::OnDestroy() {
    if (Enemy* controller = _listenedController.Get())
        controller->UnitPreparedToDie.RemoveListener(Trigger::Bind(this, &EnemySpawner::OnControllerPreparedToDie));
    _listenedController = {};
}

engine::Routine EnemySpawner::SpawnRoutine() {
    while (true) {
        const Enemy* controller = ControllerUnit.Get();
        // With InfiniteSpawn the rounds go on after the carrier's death, or without a carrier at
        // all.
        if ((!controller || controller->IsDead()) && !InfiniteSpawn) co_return;
        const engine::Seconds startDelay{StartDelay};
        co_await startDelay;
        // A full room goes back to the start of the loop, so StartDelay is also the time between
        // two checks of the limit.
        if (GetAliveSpawnedUnits() >= MaxSpawnedUnits) continue;
        IGameLevelManager* level = Service<IGameLevelManager>();
        const float gameDelay = level ? level->StartGameDelay() : 0.0f;
        const engine::Seconds gameStart{gameDelay};
        co_await gameStart;
        SpawnUnit();
        const float spread = engine::Random::Range(-SpawnSpeedDispersion, SpawnSpeedDispersion);
        // The game delay already waited is taken off the pause, so it does not lengthen the round.
        // With the default fields a round lasts 0.5 + 3.5 s, give or take 0.5 s.
        const engine::Seconds pause{SpawnSpeed + spread - gameDelay};
        co_await pause;
    }
}

void EnemySpawner::SpawnUnit() {
    if (SpawnedUnits.empty()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(SpawnedUnits.size()));
    const engine::SceneObject* original = SpawnedUnits[static_cast<std::size_t>(pick)].Get();
    if (!original) return;
    engine::Transform* root = SpawnRoot ? SpawnRoot.Get() : GetTransform();
    engine::SceneObject* copy = engine::Instantiate(original, root);
    // A copy that is no DamagableUnit still appears but does not count towards MaxSpawnedUnits.
    if (auto* unit = copy->GetComponent<DamagableUnit>()) _spawnedUnits.emplace_back(unit);
    engine::Transform* tr = copy->GetTransform();
    tr->SetParent(AfterSpawnRoot.Get(), true);
    // Set after the change of parent, so the copy stands at the spawn root with its template's
    // rotation, whatever it took from either parent.
    tr->SetPositionAndRotation(root->Position(), original->GetTransform()->Rotation());
    SpawnedUnitStart::Apply(*copy, RandomRotation, rotation);
    if (Unit* unit = copy->GetComponent<Unit>()) {
        // The room's start of play is long past: the unit is started here, after its spawn clip, and
        // marked as made during play so that a later start signal does not start it again.
        unit->SetSpawnType(SpawnType::UnitSpawned);
        unit->TryInitBrain();
    }
}

void EnemySpawner::OnControllerPreparedToDie() {
    engine::Transform* parent = AfterSpawnRoot.Get();
    if (!parent) return;
    // Taken first: a death may change the children.
    std::vector<engine::Ref<Enemy>> children;
    // Looks at direct children only, and takes in enemies that this spawner did not make.
    for (std::size_t i = 0; i < parent->ChildCount(); ++i)
        if (Enemy* enemy = parent->GetChild(i)->GetSceneObject()->GetComponent<Enemy>()) children.emplace_back(enemy);
    for (const engine::Ref<Enemy>& entry : children)
        if (Enemy* enemy = entry.Get(); enemy && enemy->IsUnitAlive() && !enemy->Ready()) enemy->DieImmediately();
}

} // namespace quarnis
