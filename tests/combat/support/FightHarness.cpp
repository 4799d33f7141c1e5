/*
 * Builds a fight room from fixture assets and plays it frame by frame from a fixed seed. The
 * constructor resets the world, creates the fakes and calls Build, which fills the pools before
 * any unit exists and attaches the signal handlers before the enemies are made. Step then advances
 * one frame, while the handlers fill the counters and the log of each enemy. Settle winds the
 * fight down until the pools are whole, and Hash condenses the state so that runs can be compared.
 * Teardown reverts the global changes, both after a failed build and on destruction.
 */
#include "tests/combat/support/FightHarness.h"

#include "tests/engine/core/Fnv1aHash.h"

#include "combat/attack/AttackManager.h"
#include "combat/attack/RangedWeapon.h"
#include "combat/attack/Weapon.h"
#include "combat/enemies/BaseBrain.h"
#include "combat/records/Pools.h"
#include "combat/records/ProjectileRecord.h"
#include "combat/records/UnitRecord.h"
#include "combat/units/IntDynamicAttribute.h"
#include "combat/units/PlayerAttributesStatic.h"
#include "combat/units/UnitData.h"

#include "persistence/globaldata/GlobalData.h"

#include "combat/attack/PoolUtils.h"
#include "core/services/DefaultGame.h"

#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraShake.h"
#include "engine/scenes/Scenes.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/spawnpool/SpawnPool.h"
#include "platform/spawnpool/SpawnPools.h"
#include "platform/spawnpool/TemplatePool.h"

#include <map>
#include <stdexcept>
#include <utility>

namespace quarnis::test {

namespace {

using EnemyCallback = IGameLevelManager::EnemySignal::Callback;
using DamageCallback = base::signals::Signal<Enemy*, DamageInfo>::Callback;
using ShotCallback = base::signals::Signal<AProjectile*>::Callback;

// Addresses instead of copies: the strings are read only when used, so the order in which static
// objects are initialised does not matter.
const std::string* const kProjectilePools[] = {&Pools::PlayerProjectilesPoolID, &Pools::EnemyProjectilesPoolID};
const std::string* const kHitPools[] = {&Pools::PlayerHitsPoolID, &Pools::EnemyHitsPoolID};

// Turns a missing asset into an exception that names the path and the assets root, so Build stops
// at the first gap instead of failing later on a null.
template <class T>
std::shared_ptr<T> Require(const std::string& path) {
    std::shared_ptr<T> asset = engine::Resources::Load<T>(path);
    if (!asset)
        throw std::runtime_error("The fight has no '" + path + "' in " + engine::Resources::AssetsRoot().string());
    return asset;
}

engine::Transform* RequireChild(engine::Transform& parent, const std::string& name) {
    engine::Transform* child = parent.Find(name);
    if (child == nullptr)
        throw std::runtime_error("The room '" + parent.GetSceneObject()->Name() + "' has no '" + name + "'");
    return child;
}

void RefreshStat(const std::shared_ptr<FloatDynamicAttribute>& stat) {
    if (stat) stat->Refresh();
}

// FNV-1a over the bytes of plain values.
// The harness's unit record, in a written-down order.
void AddUnit(engine::testing::Fnv1aHash& hash, const DamagableUnit* unit, std::int32_t state) {
    // Presence is hashed first, so a unit that is gone still adds a word and does not silently
    // drop out. Field order and fixed-width casts are part of the result: changing either changes
    // the hash of an unchanged fight.
    hash.Add(static_cast<std::int32_t>(unit != nullptr));
    if (unit == nullptr) return;
    hash.Add(unit->GetTransform()->Position());
    hash.Add(unit->GetTransform()->Rotation());
    hash.Add(unit->CurrentHealth());
    hash.Add(state);
    hash.Add(static_cast<std::int32_t>(unit->IsDead()));
}

} // namespace

FightHarness::FightHarness(Options options) : _options(std::move(options)) {
    // Saved before the root is switched to the fixtures, as Teardown puts this value back.
    _assetsRoot = engine::Resources::AssetsRoot();
    engine::World::Reset();
    engine::Scenes::CreateScene("Fight");
    // Seeded before anything is built, so random draws made during loading repeat as well.
    engine::Random::InitState(_options.seed);
    engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
    _level = std::make_unique<FightLevel>();
    _run = std::make_unique<FakeRunData>();
    _messages = std::make_unique<FakeMessagesManager>();
    if (!_options.record) {
        // Emptied each frame (see Step): room for a frame's worth from the start.
        _messages->numbers.reserve(256);
        _level->spawnOffsetsAsked.reserve(256);
    }
    engine::Resources::SetAssetsRoot(_options.fixtures);
    // A constructor that throws gets no destructor call, so the cleanup has to be done here before
    // the exception goes on.
    try {
        Build();
    } catch (...) {
        Teardown();
        throw;
    }
}

FightHarness::~FightHarness() { Teardown(); }

// Also works on a half-built harness: Listen returns at once if nothing was attached, and the
// health loop may be empty. Handlers are detached while the level still exists, and the fakes go
// before the world is reset.
void FightHarness::Teardown() {
    Listen(false);
    // The health override was written into the templates' own unit data, which a later fight may
    // load again, so the earlier values are put back.
    for (auto& [data, health] : _healths) data->health = health;
    _healths.clear();
    if (_level) _level->startGamePlay.RemoveAllListeners();
    _level.reset();
    _run.reset();
    _messages.reset();
    engine::World::Reset();
    engine::Resources::SetAssetsRoot(_assetsRoot);
}

void FightHarness::Build() {
    // The player character outlasts the run: the fight is about what happens round it.
    _run->health = _run->maxHealth = 100000.0f;
    // Each mask is a set of bits, one per layer. Were two layers 3 and 5, (1 << 3) | (1 << 5)
    // would be 40 and match both. Player shots thus meet units and walls, enemy shots the player
    // and walls.
    _level->wallMask = engine::LayerMask(1 << WallLayer);
    _level->playerModifierMask = engine::LayerMask((1 << UnitLayer) | (1 << WallLayer));
    _level->enemyModifierMask = engine::LayerMask((1 << PlayerLayer) | (1 << WallLayer));
    _level->startGameDelay = 1.0f;
    _level->shaker = engine::SceneObject::Create("Camera")->AddComponent<engine::CameraShake>();

    // This has to be the very object GlobalData holds: the check below compares pointers, because
    // refreshing one copy would leave another, equal one stale.
    std::shared_ptr<PlayerAttributesStatic> stats = Require<PlayerAttributesStatic>("Stats/PlayerAttributes");
    for (const auto* stat : {&stats->damage, &stats->attackSpeed, &stats->moveSpeed, &stats->dodgeChance,
                             &stats->healthRecovery, &stats->levelUpHeal})
        RefreshStat(*stat);
    for (const std::string& path : _options.volleyStats) Require<IntDynamicAttribute>(path)->Refresh();
    // The fixtures' registry holds the set; the stats were refreshed above, as the run's start does.
    if (GlobalData::Get<PlayerAttributesStatic>() != stats)
        throw std::runtime_error("The fight's global data does not hold 'Stats/PlayerAttributes'");

    engine::SceneObject::Create("Attacks")->AddComponent<AttackManager>();
    engine::SceneObject::Create("Pools")->AddComponent<Pools>();

    _room = engine::Instantiate(Require<engine::Template>(_options.room));
    engine::Transform* room = _room->GetTransform();
    // Scanned once the room's objects exist and before any enemy is placed, so the enemies
    // themselves are not part of the grid.
    RequireChild(*room, "Map")->GetSceneObject()->GetComponent<platform::pathfinding::GridGraph>()->Scan();
    _joystick = RequireChild(*room, "Joystick")->GetSceneObject()->GetComponent<ScriptedJoystick>();
    _level->joystick = _joystick.Get();

    // The placements, and each kind's template once.
    engine::Transform* placements = RequireChild(*room, "Enemies");
    std::map<std::string, std::shared_ptr<engine::Template>> kinds;
    PoolUtils::UnitCounts counts;
    // The template pointers are borrowed from `kinds`, which lives until Build returns. Placements
    // are only collected in this loop, because the enemy pools are sized from the complete counts
    // before the first enemy is made.
    std::vector<std::pair<engine::Template*, engine::Vector3>> placed;
    for (std::size_t i = 0; i < placements->ChildCount(); ++i) {
        engine::Transform* at = placements->GetChild(i);
        // A placement's name doubles as its template's path. A new name yields an empty entry,
        // filled just below, so three placements called "Shooter" load one template and count it
        // three times. References into a std::map survive later insertions.
        std::shared_ptr<engine::Template>& kind = kinds[at->GetSceneObject()->Name()];
        if (!kind) {
            kind = Require<engine::Template>(at->GetSceneObject()->Name());
            // Zero or less keeps the health from the assets. Otherwise the old value is saved and
            // the prototype's data overwritten, before any enemy is instantiated from it.
            if (_options.enemyHealth > 0.0f)
                if (Unit* unit = kind->Prototype()->GetComponent<Unit>(); unit && unit->unitData) {
                    _healths.emplace_back(unit->unitData, unit->unitData->health);
                    unit->unitData->health = _options.enemyHealth;
                }
        }
        counts[engine::Ref<UnitRecord>(kind->Prototype()->GetComponent<UnitRecord>())] += 1;
        placed.emplace_back(kind.get(), at->Position());
    }
    // The player character's pools as the run fills them from its default projectile, the enemies'
    // from the room's units.
    PoolUtils::InitPool(Pools::PlayerHitsPoolID);
    PoolUtils::InitPool(Pools::PlayerProjectilesPoolID);
    engine::SceneObject* arrow = Require<engine::Template>(_options.arrow)->Prototype();
    PoolUtils::CreateTemplatePool(arrow->GetTransform(), Pools::PlayerProjectilesPoolID,
                                  PoolUtils::kPlayerProjectilesPreload);
    // Both particles are optional, and a null reference just creates no pool. Wall hits share the
    // player's hits pool with ordinary hits, but as a separate template with its own preload.
    if (const auto* projectile = arrow->GetComponent<ProjectileRecord>()) {
        if (engine::SceneObject* hit = projectile->hitParticles.Get())
            PoolUtils::CreateTemplatePool(hit->GetTransform(), Pools::PlayerHitsPoolID, PoolUtils::kPlayerHitsPreload);
        if (engine::SceneObject* wallHit = projectile->wallHitParticle.Get())
            PoolUtils::CreateTemplatePool(wallHit->GetTransform(), Pools::PlayerHitsPoolID,
                                          PoolUtils::kPlayerWallHitsPreload);
    }
    PoolUtils::PrepareEnemyProjectilePools(counts);
    // Sizes are noted at this point because no unit exists yet that could take a copy out;
    // PoolsWhole measures against them later.
    PreparePools();

    const engine::Vector3 start = RequireChild(*room, "PlayerSpawn")->Position();
    engine::SceneObject* hero =
        engine::Instantiate(*Require<engine::Template>(_options.hero), start, engine::Quaternion::Identity());
    _player = hero->GetComponent<Player>();
    // With a main weapon that is not ranged the cast gives null and no shots are recorded.
    if (auto* bow = dynamic_cast<RangedWeapon*>(_player->MainWeapon()))
        bow->ProjectileSpawned.AddListener(ShotCallback::Bind(this, &FightHarness::OnPlayerShot));

    // Attached before the first enemy is instantiated, since an enemy can signal its awakening
    // during Instantiate and the count would miss it.
    Listen(true);
    engine::Transform* enemyRoot = engine::SceneObject::Create("EnemyRoot")->GetTransform();
    _level->SetEnemyRoot(enemyRoot);
    _enemies.reserve(placed.size());
    for (const auto& [kind, at] : placed) {
        engine::SceneObject* object = engine::Instantiate(*kind, at, engine::Quaternion::Identity(), enemyRoot);
        auto* enemy = object->GetComponent<Enemy>();
        if (enemy == nullptr) throw std::runtime_error("The enemy template '" + object->Name() + "' has no Enemy");
        // OnAwaken may already have logged this enemy during Instantiate. The check adds only one
        // that has not been logged, so no enemy gets two logs.
        if (LogOf(enemy) == nullptr) {
            _enemyIndex[enemy] = _enemies.size();
            _enemies.push_back(EnemyLog{engine::Ref<Enemy>(enemy), {}, -1.0f, 0.0f});
        }
        _enemies[_enemyIndex[enemy]].startDelay = enemy->TotalDelayedStart();
        _level->enemies.push_back(enemy);
        _level->currentEnemies.push_back(enemy);
    }
    _shots.reserve(4096);
    // Taken last, so the start delay counts from the end of loading.
    _loadTime = engine::Time::TimeSinceStart();
}

// Notes the total copies of each template in the projectile and hit pools. A pool that was not
// created is skipped and so is not checked later.
void FightHarness::PreparePools() {
    for (const std::string* name : {kProjectilePools[0], kProjectilePools[1], kHitPools[0], kHitPools[1]}) {
        platform::spawnpool::SpawnPool* pool = platform::spawnpool::SpawnPools::Get(*name);
        if (pool == nullptr) continue;
        for (const auto& templatePool : pool->TemplatePools())
            _poolSizes.push_back(
                {*name, engine::Ref<engine::Transform>(templatePool->Template()), templatePool->TotalCount()});
    }
}

// Repeating the current state does nothing, so handlers are never attached twice. Removal passes
// freshly bound callbacks and relies on those with the same object and method comparing equal.
void FightHarness::Listen(bool listen) {
    if (!_level || listen == _listening) return;
    _listening = listen;
    const EnemyCallback awaken = EnemyCallback::Bind(this, &FightHarness::OnAwaken);
    const EnemyCallback started = EnemyCallback::Bind(this, &FightHarness::OnStarted);
    const DamageCallback damage = DamageCallback::Bind(this, &FightHarness::OnTookDamage);
    const EnemyCallback prepared = EnemyCallback::Bind(this, &FightHarness::OnPreparedToDie);
    const EnemyCallback loot = EnemyCallback::Bind(this, &FightHarness::OnReadyToLoot);
    const EnemyCallback died = EnemyCallback::Bind(this, &FightHarness::OnDied);
    if (listen) {
        _level->enemyAwaken.AddListener(awaken);
        _level->enemyStarted.AddListener(started);
        _level->enemyTookDamage.AddListener(damage);
        _level->enemyPreparedToDie.AddListener(prepared);
        _level->enemyReadyToLoot.AddListener(loot);
        _level->enemyDied.AddListener(died);
    } else {
        _level->enemyAwaken.RemoveListener(awaken);
        _level->enemyStarted.RemoveListener(started);
        _level->enemyTookDamage.RemoveListener(damage);
        _level->enemyPreparedToDie.RemoveListener(prepared);
        _level->enemyReadyToLoot.RemoveListener(loot);
        _level->enemyDied.RemoveListener(died);
    }
}

// The index stores positions, not addresses, so it survives growth of _enemies. The returned
// pointer does not: use it before another log is added.
FightHarness::EnemyLog* FightHarness::LogOf(Enemy* enemy) {
    const auto it = _enemyIndex.find(enemy);
    return it != _enemyIndex.end() ? &_enemies[it->second] : nullptr;
}

// Appends one letter per signal, so an enemy that awoke, started and was hit twice reads "ASTT".
// The handlers raise their counters before calling this, which keeps Counts() right even with
// recording off.
void FightHarness::Record(Enemy* enemy, char signal) {
    if (!_options.record) return;
    if (EnemyLog* log = LogOf(enemy)) log->signals.push_back(signal);
}

void FightHarness::OnAwaken(Enemy* enemy) {
    ++_counts.awaken;
    // An enemy that appears after loading gets its log here. It is not added to the level's enemy
    // lists, which Build alone fills in this file.
    if (LogOf(enemy) == nullptr) {
        _enemyIndex[enemy] = _enemies.size();
        _enemies.push_back(EnemyLog{engine::Ref<Enemy>(enemy), {}, -1.0f, 0.0f});
    }
    Record(enemy, 'A');
}

void FightHarness::OnStarted(Enemy* enemy) {
    ++_counts.started;
    Record(enemy, 'S');
}

void FightHarness::OnTookDamage(Enemy* enemy, DamageInfo) {
    ++_counts.tookDamage;
    Record(enemy, 'T');
}

void FightHarness::OnPreparedToDie(Enemy* enemy) {
    ++_counts.preparedToDie;
    Record(enemy, 'P');
}

void FightHarness::OnReadyToLoot(Enemy* enemy) {
    ++_counts.readyToLoot;
    Record(enemy, 'L');
}

// A dead enemy leaves the run service's lists: its object may go before the next question.
void FightHarness::OnDied(Enemy* enemy) {
    ++_counts.died;
    Record(enemy, 'D');
    for (std::vector<Enemy*>* list : {&_level->enemies, &_level->currentEnemies}) std::erase(*list, enemy);
}

void FightHarness::OnPlayerShot(AProjectile*) {
    if (!_options.record) return;
    // One record per shot of volleys, not per projectile.
    const float now = engine::Time::TimeSinceStart();
    // Exact float equality is intended: time stands still within a frame. Three arrows released at
    // 2.5 make one entry, and the next volley at 3.0 makes a second.
    if (!_shots.empty() && _shots.back().time == now) return;
    _shots.push_back({now, JoystickReleasedAtPhysics()});
}

// The controller reads the joystick at the physics steps: a frame without one still acts on what the
// last step saw.
bool FightHarness::JoystickReleasedAtPhysics() const {
    const ScriptedJoystick* joystick = _joystick.Get();
    if (joystick == nullptr) return true;
    // A changed fixed time means that a physics step ran in this frame, so the joystick is read
    // now; otherwise the remembered value answers.
    return engine::Time::FixedTime() != _fixedTimeBefore ? joystick->Released() : _releasedAtPhysics;
}

void FightHarness::Step() {
    // The scripted stick must be on this frame's input before the driver runs, as the controller
    // reads it during the step.
    if (ScriptedJoystick* joystick = _joystick.Get()) joystick->SetFrame(_frame);
    const float now = engine::Time::TimeSinceStart();
    // A negative start time means "not yet", so the signal goes out once. The small margin absorbs
    // rounding in summed frame times: for a delay of 1 second, 0.99995 elapsed already counts
    // instead of costing another frame.
    if (_startGamePlayTime < 0.0f && now - _loadTime >= StartGamePlayDelay - 1e-4f) {
        _startGamePlayTime = now;
        _level->startGamePlay.Dispatch();
    }
    // Taken right before the driver runs, so that a shot fired during the step can tell whether
    // physics has moved in this frame.
    _fixedTimeBefore = engine::Time::FixedTime();
    _driver.Step();
    // Remembered for later frames without a physics step; it must be read before _fixedTimeBefore
    // is overwritten by the next Step.
    _releasedAtPhysics = JoystickReleasedAtPhysics();
    ++_frame;
    if (!_options.record) {
        // The fakes' records of damage numbers and spawn offsets would grow for the whole run; kept
        // empty, they keep their room and a steady frame allocates nothing for them.
        _messages->numbers.clear();
        _level->spawnOffsetsAsked.clear();
        return;
    }
    // Readiness is polled after the frame, so readyAt holds the time of the first frame at whose
    // end the enemy was ready. It stays negative for one that never was, and for all while
    // recording is off.
    for (EnemyLog& log : _enemies)
        if (const Enemy* enemy = log.enemy.Get(); enemy != nullptr && log.readyAt < 0.0f && enemy->Ready())
            log.readyAt = engine::Time::TimeSinceStart();
}

void FightHarness::Run(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

// Ends the fight for good: stick input is cleared, and living enemies and the player are made
// unready with their attacks stopped. Frames then run only to let projectiles and effects return
// to their pools. The check precedes each step, so pools already whole cost no frame, and the last
// check covers the final step.
bool FightHarness::Settle(int frames) {
    if (ScriptedJoystick* joystick = _joystick.Get()) joystick->deflections.clear();
    for (EnemyLog& log : _enemies) {
        Enemy* enemy = log.enemy.Get();
        if (enemy == nullptr || enemy->IsDead()) continue;
        if (BaseBrain* brain = enemy->GetComponent<BaseBrain>()) brain->StopMovementAndBehavior();
        enemy->SetReady(false);
        for (const engine::Ref<WeaponRecord>& record : enemy->weapons)
            if (auto* weapon = dynamic_cast<Weapon*>(record.Get())) weapon->StopAttack();
    }
    if (Player* player = _player.Get()) {
        player->SetReady(false);
        if (Weapon* weapon = player->MainWeapon()) weapon->StopAttack();
    }
    for (int i = 0; i < frames; ++i) {
        if (PoolsWhole()) return true;
        Step();
    }
    return PoolsWhole();
}

// Counts the copies out of both projectile pools; hit effects are left out.
std::size_t FightHarness::ActiveProjectiles() const {
    std::size_t active = 0;
    for (const std::string* name : kProjectilePools)
        if (const platform::spawnpool::SpawnPool* pool = platform::spawnpool::SpawnPools::Get(*name))
            for (const auto& templatePool : pool->TemplatePools()) active += templatePool->SpawnedCount();
    return active;
}

// Whole means that each template noted at load has no copy out, no despawn pending in its pool,
// and exactly its first number of copies inside. With 20 noted, 19 inside and 1 out fails the
// second check, while 21 inside and none out fails the third. `why` gets the first failure and is
// left untouched on success.
bool FightHarness::PoolsWhole(std::string* why) const {
    for (const PoolSize& size : _poolSizes) {
        const platform::spawnpool::SpawnPool* pool = platform::spawnpool::SpawnPools::Get(size.pool);
        const platform::spawnpool::TemplatePool* templatePool =
            pool != nullptr ? pool->GetTemplatePool(size.templateTransform.Get()) : nullptr;
        const std::string name =
            size.pool + "/" + (size.templateTransform ? size.templateTransform->GetSceneObject()->Name() : "?");
        if (templatePool == nullptr) {
            if (why) *why = name + " is gone";
            return false;
        }
        if (templatePool->SpawnedCount() != 0 || pool->PendingDespawnCount() != 0) {
            if (why) *why = name + " has " + std::to_string(templatePool->SpawnedCount()) + " out";
            return false;
        }
        if (templatePool->DespawnedCount() != size.copies) {
            if (why)
                *why = name + " holds " + std::to_string(templatePool->DespawnedCount()) + " of " +
                       std::to_string(size.copies);
            return false;
        }
    }
    return true;
}

// Two runs with equal options should agree on this value after the same number of frames. Enemies
// are added in log order, and a destroyed one keeps its place as an absent unit.
std::uint64_t FightHarness::Hash() const {
    engine::testing::Fnv1aHash hash;
    const Player* player = _player.Get();
    AddUnit(hash, player, player != nullptr ? static_cast<std::int32_t>(player->State()) : 0);
    for (const EnemyLog& log : _enemies) {
        const Enemy* enemy = log.enemy.Get();
        AddUnit(hash, enemy, enemy != nullptr ? static_cast<std::int32_t>(enemy->State()) : 0);
    }
    // The copies of every pool live under the pools' object, in the order they were made.
    for (const std::string* name : kProjectilePools) {
        const platform::spawnpool::SpawnPool* pool = platform::spawnpool::SpawnPools::Get(*name);
        if (pool == nullptr) continue;
        for (const auto& templatePool : pool->TemplatePools()) {
            const engine::Transform* group = pool->Group();
            // Walking the group's children gives an order that does not depend on which copies
            // were reused; the filter keeps only copies of this template that are out.
            for (std::size_t i = 0; i < group->ChildCount(); ++i) {
                const engine::Transform* copy = group->GetChild(i);
                if (!templatePool->IsSpawned(copy)) continue;
                hash.Add(copy->Position());
            }
        }
    }
    // The generator's state reveals an extra or missing random draw even before it has moved
    // anything.
    const engine::Random::State random = engine::Random::GetState();
    for (std::uint32_t word : {random.s0, random.s1, random.s2, random.s3}) hash.Add(word);
    for (int count : {_counts.awaken, _counts.started, _counts.tookDamage, _counts.preparedToDie, _counts.readyToLoot,
                      _counts.died})
        hash.Add(static_cast<std::int32_t>(count));
    return hash.Value();
}

} // namespace quarnis::test
