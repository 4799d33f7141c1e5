/*
 * Works on two lists: PrepareUnits fills the first with inactive copies, ActivatePreparedUnits
 * moves them to the second, and DestroySpawner empties both. Neither preparing nor releasing
 * checks maxSpawnedUnits, so a caller that wants the limit has to ask CanSpawn first. Only
 * released units count towards it.
 */
#include "combat/enemies/Spawner.h"

#include "combat/units/DamagableUnit.h"
#include "combat/units/IGameLevelManager.h"

#include "core/services/Services.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Instantiate.h"

#include <stdexcept>
#include <string>

namespace quarnis {

namespace {

std::string Named(const Spawner& spawner) { return "Spawner '" + spawner.GetSceneObject()->Name() + "': "; }

[[noreturn]] void ThrowBadMode(const Spawner& spawner, SpawnMode mode) {
    throw std::out_of_range(Named(spawner) + "spawnMode " + std::to_string(static_cast<int>(mode)) +
                            " is not a spawn mode");
}

} // namespace

void Spawner::Awake() {
    // A root set by the designer wins. If there is no level manager either, the root stays null,
    // copies get no parent from it and a release leaves them where they were prepared.
    if (spawnRoot) return;
    if (IGameLevelManager* level = Service<IGameLevelManager>()) spawnRoot = level->EnemyRoot();
}

int Spawner::AliveSpawnedUnits() const {
    int alive = 0;
    for (const engine::Ref<DamagableUnit>& unit : _spawnedUnits)
        if (const DamagableUnit* u = unit.Get(); u && u->IsUnitAlive()) ++alive;
    return alive;
}

// An upper bound for AllUnits, because unset entries are counted: three entries with one unset
// give 3, while PrepareUnits makes at most two copies.
int Spawner::NumberToSpawn() const {
    switch (spawnMode) {
    case SpawnMode::AllUnits: return static_cast<int>(unitsToSpawn.size());
    case SpawnMode::RandomFromUnits: return numberToSpawn;
    }
    ThrowBadMode(*this, spawnMode);
}

std::vector<Unit*> Spawner::MaxPossibleChildren() const {
    std::vector<Unit*> children;
    for (const engine::Ref<Unit>& entry : unitsToSpawn) {
        Unit* original = entry.Get();
        if (!original) continue;
        // Two set templates with a maximum of 5 give ten entries, the same pointer five times in a
        // row for each.
        for (int i = 0; i < maxSpawnedUnits; ++i) children.push_back(original);
    }
    return children;
}

void Spawner::PrepareUnits() {
    // The batch is chosen whole before anything is made, so a bad set-up leaves nothing behind.
    std::vector<const Unit*> batch;
    switch (spawnMode) {
    case SpawnMode::AllUnits:
        for (const engine::Ref<Unit>& entry : unitsToSpawn) batch.push_back(entry.Get());
        break;
    case SpawnMode::RandomFromUnits:
        if (unitsToSpawn.empty())
            throw std::invalid_argument(Named(*this) + "RandomFromUnits needs at least one unit template");
        for (int i = 0; i < numberToSpawn; ++i) {
            // Each draw is independent, so one template may appear several times in a batch.
            const int pick = engine::Random::Range(0, static_cast<int>(unitsToSpawn.size()));
            batch.push_back(unitsToSpawn[static_cast<std::size_t>(pick)].Get());
        }
        break;
    default: ThrowBadMode(*this, spawnMode);
    }
    for (const Unit* original : batch)
        if (original) PrepareCopy(*original);
}

// Both set-up errors, std::out_of_range and std::invalid_argument, derive from std::logic_error
// and are caught here; exceptions of other kinds pass through to the caller.
bool Spawner::TryPrepareUnits() {
    try {
        PrepareUnits();
        return true;
    } catch (const std::logic_error& error) {
        engine::Log::Error(error.what(), this);
        return false;
    }
}

// Takes the position from the spawner but the rotation from the template. Only a copy with a
// DamagableUnit reaches the prepared list; another is destroyed at once.
void Spawner::PrepareCopy(const Unit& original) {
    const engine::SceneObject* source = original.GetSceneObject();
    engine::SceneObject* copy =
        engine::Instantiate(source, GetTransform()->Position(), source->GetTransform()->Rotation(), spawnRoot.Get());
    auto* unit = copy->GetComponent<DamagableUnit>();
    if (!unit) {
        // A unit that cannot die would outlive its carrier and hold the room open.
        engine::Log::Warning(
            Named(*this) + "the template '" + source->Name() + "' is not a damageable unit and is left out", this);
        engine::Object::Destroy(copy);
        return;
    }
    // Both marks are set now so that they are in place before the release activates the unit and
    // starts its brain.
    unit->SetSpawnType(SpawnType::UnitSpawned);
    unit->SetIgnoreStartDelay(true);
    copy->SetActive(false);
    _preparedUnits.emplace_back(unit);
}

std::vector<DamagableUnit*> Spawner::ActivatePreparedUnits(bool activate) {
    std::vector<DamagableUnit*> released;
    std::vector<engine::Ref<DamagableUnit>> prepared;
    // Emptying the list first means that a call back into the spawner during activation cannot
    // release the same unit twice, and units prepared meanwhile wait for the next release.
    prepared.swap(_preparedUnits);
    IGameLevelManager* level = Service<IGameLevelManager>();
    engine::Transform* enemyRoot = level ? level->EnemyRoot() : nullptr;
    const engine::Transform* root = spawnRoot.Get();
    for (const engine::Ref<DamagableUnit>& entry : prepared) {
        DamagableUnit* unit = entry.Get();
        if (!unit) continue;
        engine::Transform* tr = unit->GetTransform();
        if (root) tr->SetPositionAndRotation(root->Position(), root->Rotation());
        if (activate) {
            // Activation comes before the brain starts, since a brain may need an active object:
            // SelfHealerBrain::Initialize starts no healing on an inactive one.
            unit->GetSceneObject()->SetActive(true);
            unit->TryInitBrain();
        }
        _spawnedUnits.push_back(entry);
        released.push_back(unit);
        if (enemyRoot) tr->SetParent(enemyRoot, true);
    }
    return released;
}

void Spawner::DestroySpawner() {
    // Set before the deaths below, so code they call already sees SpawnerDestroyed() as true.
    _spawnerDestroyed = true;
    // Taken first: a death may reach back into the spawner.
    std::vector<engine::Ref<DamagableUnit>> prepared;
    std::vector<engine::Ref<DamagableUnit>> spawned;
    prepared.swap(_preparedUnits);
    spawned.swap(_spawnedUnits);
    for (const engine::Ref<DamagableUnit>& entry : prepared)
        if (DamagableUnit* unit = entry.Get(); unit && unit->IsUnitAlive()) unit->DieImmediately();
    // Unlike prepared units, released ones that are Ready outlive the carrier; the spawner no
    // longer tracks them, as its list has been emptied.
    for (const engine::Ref<DamagableUnit>& entry : spawned)
        if (DamagableUnit* unit = entry.Get(); unit && unit->IsUnitAlive() && !unit->Ready()) unit->DieImmediately();
}

} // namespace quarnis
