#pragma once
// A whole fight, headless: a room, the player character and its enemies read from the templates of
// one fixtures folder, on the combat fakes (the run service, the run state, the messages) with the
// run's pools prepared and a scripted joystick. StartGamePlay comes 1 s after the load. Each Step() is
// one frame; the fight records what the checks of a run want to see (the enemies' signals, when each
// enemy became ready, the player character's shots) and hashes its state in a fixed order.

#include "tests/combat/support/FakeMessagesManager.h"
#include "tests/combat/support/FakeRunData.h"
#include "tests/combat/support/FightLevel.h"
#include "tests/combat/support/ScriptedJoystick.h"

#include "combat/attack/AProjectile.h"
#include "combat/attack/DamageInfo.h"
#include "combat/units/Enemy.h"
#include "combat/units/Player.h"
#include "combat/units/UnitData.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quarnis::test {

class FightHarness {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;
    static constexpr float StartGamePlayDelay = 1.0f;
    static constexpr int UnitLayer = 8;
    static constexpr int WallLayer = 9;
    static constexpr int PlayerLayer = 10;

    struct Options {
        // The folder holding "Room" and the templates and assets it names.
        std::string fixtures;
        // The templates and stats, by their paths under that folder: the room, the player character, the
        // player character's projectile and the counts of its volleys.
        std::string room = "Room";
        std::string hero = "Hero";
        std::string arrow = "Arrow";
        std::vector<std::string> volleyStats = {"Stats/Front", "Stats/Diagonal", "Stats/Repetition"};
        int seed = 1;
        // Every enemy's health, when above zero: the benchmark's enemies that cannot die.
        float enemyHealth = 0.0f;
        // The per-enemy signal logs, the ready times, the shot records and the fakes' damage numbers and
        // spawn offsets; the counts are always kept.
        bool record = true;
    };

    // One enemy's life: its signals in order ('A'waken, 'S'tarted, 'T'ook damage, 'P'repared to die,
    // ready to 'L'oot, 'D'ied) and when it became ready (negative: never).
    struct EnemyLog {
        engine::Ref<Enemy> enemy;
        std::string signals;
        float readyAt = -1.0f;
        float startDelay = 0.0f;
    };

    struct SignalCounts {
        int awaken = 0, started = 0, tookDamage = 0, preparedToDie = 0, readyToLoot = 0, died = 0;
    };

    // A shot of the player character's volleys, and whether the joystick was released as the last
    // physics step before it saw it.
    struct Shot {
        float time = 0.0f;
        bool joystickReleased = false;
    };

    // Builds the fight; a template or asset that is missing or bad throws, naming it.
    explicit FightHarness(Options options);
    ~FightHarness();
    FightHarness(const FightHarness&) = delete;
    FightHarness& operator=(const FightHarness&) = delete;

    // One frame: the joystick's input for it, StartGamePlay once its time has come, then the engine.
    void Step();
    void Run(int frames);
    // Stops every enemy and the player character's attacks, then runs until no projectile is in
    // flight and no hit effect is out, at most `frames` frames; whether it got there.
    bool Settle(int frames);

    // The state in a written-down order: each unit (the player character, then the enemies as placed)
    // by position, rotation, health and state; each active projectile's position, pool by pool in
    // the order of its copies; the engine's random state; the counts of enemy signals.
    std::uint64_t Hash() const;

    // Whether each projectile and hit pool holds every copy it was prepared with, none out.
    bool PoolsWhole(std::string* why = nullptr) const;
    std::size_t ActiveProjectiles() const;

    int Frame() const { return _frame; }
    float LoadTime() const { return _loadTime; }
    float StartGamePlayTime() const { return _startGamePlayTime; }
    Player* Hero() const { return _player.Get(); }
    const std::vector<EnemyLog>& Enemies() const { return _enemies; }
    const SignalCounts& Counts() const { return _counts; }
    const std::vector<Shot>& Shots() const { return _shots; }
    FightLevel& Level() { return *_level; }
    ScriptedJoystick* Joystick() const { return _joystick.Get(); }

private:
    struct PoolSize {
        std::string pool;
        engine::Ref<engine::Transform> templateTransform;
        std::size_t copies = 0;
    };

    void Build();
    void Teardown();
    void PreparePools();
    void Listen(bool listen);
    EnemyLog* LogOf(Enemy* enemy);
    void Record(Enemy* enemy, char signal);
    void OnAwaken(Enemy* enemy);
    void OnStarted(Enemy* enemy);
    void OnTookDamage(Enemy* enemy, DamageInfo info);
    void OnPreparedToDie(Enemy* enemy);
    void OnReadyToLoot(Enemy* enemy);
    void OnDied(Enemy* enemy);
    void OnPlayerShot(AProjectile* projectile);
    bool JoystickReleasedAtPhysics() const;

    Options _options;
    std::filesystem::path _assetsRoot;
    // The unit data whose health the options replaced, with the health they had.
    std::vector<std::pair<std::shared_ptr<UnitData>, float>> _healths;
    engine::HeadlessDriver _driver{FrameTime};
    std::unique_ptr<FightLevel> _level;
    std::unique_ptr<FakeRunData> _run;
    std::unique_ptr<FakeMessagesManager> _messages;
    engine::Ref<engine::SceneObject> _room;
    engine::Ref<ScriptedJoystick> _joystick;
    engine::Ref<Player> _player;
    std::vector<EnemyLog> _enemies;
    std::unordered_map<const Enemy*, std::size_t> _enemyIndex;
    std::vector<PoolSize> _poolSizes;
    SignalCounts _counts;
    std::vector<Shot> _shots;
    int _frame = 0;
    float _loadTime = 0.0f;
    float _startGamePlayTime = -1.0f;
    bool _listening = false;
    float _fixedTimeBefore = 0.0f;
    bool _releasedAtPhysics = true;
};

} // namespace quarnis::test
