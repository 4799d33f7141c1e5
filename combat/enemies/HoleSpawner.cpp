/*
 * Ties the spawner to its carrier's death, prepares a batch and runs a timed loop that releases
 * it. Start subscribes DestroySpawner before anything is prepared, so the link holds even when no
 * routine is started. The loop returns once it finds the carrier gone or dead at the top of a
 * pass.
 */
#include "combat/enemies/HoleSpawner.h"

#include "combat/enemies/SpawnedUnitStart.h"
#include "combat/units/Enemy.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Waits.h"

namespace quarnis {

namespace {
using Trigger = base::signals::Signal<>::Callback;
} // namespace

void HoleSpawner::Start() {
    if (!ControllerUnit) ControllerUnit = GetComponent<Enemy>();
    if (Enemy* controller = ControllerUnit.Get()) {
        controller->UnitPreparedToDie.AddListener(Trigger::Bind(this, &Spawner::DestroySpawner));
        // Kept apart from ControllerUnit, a public field that may change later, so the listener
        // comes off the enemy it was put on.
        _listenedController = controller;
    }
    // Nothing prepared: the hole stays empty.
    if (!TryPrepareUnits()) return;
    StartRoutine(SpawnRoutine());
}

void HoleSpawner::OnDestroy() {
    if (Enemy* controller = _listenedController.Get())
        controller->UnitPreparedToDie.RemoveListener(Trigger::Bind(this, &Spawner::DestroySpawner));
    _listenedController = {};
}

engine::Routine HoleSpawner::SpawnRoutine() {
    while (true) {
        const Enemy* controller = ControllerUnit.Get();
        if (!controller || controller->IsDead()) co_return;
        const engine::Seconds startDelay{StartDelay};
        co_await startDelay;
        // Without room the next try comes after StartDelay alone; after a release the pause is
        // waited as well, by default 3.0 to 4.0 seconds plus 0.5.
        if (!CanSpawn()) continue;
        engine::Transform* root = SpawnRoot();
        const engine::Transform* opening = InitRoot.Get();
        for (DamagableUnit* unit : ActivatePreparedUnits(true)) {
            engine::Transform* tr = unit->GetTransform();
            tr->SetParent(root, true);
            if (opening) tr->SetPositionAndRotation(opening->Position(), opening->Rotation());
            SpawnedUnitStart::Apply(*unit->GetSceneObject(), RandomRotation, rotation);
        }
        const float spread = engine::Random::Range(-SpawnSpeedDispersion, SpawnSpeedDispersion);
        const engine::Seconds pause{SpawnSpeed + spread};
        co_await pause;
    }
}

} // namespace quarnis
