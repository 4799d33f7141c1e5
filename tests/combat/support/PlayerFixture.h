/*
 * Assembles a player character with its parts wired by hand, so that a test can drive it and read
 * back what reached its bar, its weapon and the window service. Constructing the fixture creates
 * the fake services as members, then registers a stat set and a window catalogue; MakePlayer
 * builds the unit and leaves pointers to its parts in the fixture. Windows requested on the root
 * wait in the fake until the test calls Close, which runs the stored callback and so gives the
 * answer a user would.
 */
#pragma once
// The small world of the player character's tests: the game object with its event aggregator, a
// player character with its controller, movement, rigid body, circle, particle effects, bar and a
// recording weapon, and stand-ins for the run state, the window service, the stat set and the window
// catalogue.

#include "combat/units/Player.h"
#include "combat/units/PlayerAttributesStatic.h"
#include "combat/units/PlayerController.h"
#include "combat/units/PlayerEffectsController.h"
#include "combat/units/PlayerMovement.h"

#include "tests/combat/support/FakeRunData.h"
#include "tests/combat/support/UnitFixture.h"
#include "tests/combat/units/StatTest.h"

#include "view/game/WindowProvider.h"
#include "view/windows/IWindowManager.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowReturnData.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/startup/Game.h"

#include "core/services/Services.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace quarnis::test {

// Records every window opened on the root with its context and closed callback; Close answers the
// oldest one still open.
class FakeWindows : public IWindowManager {
public:
    // One request as it came in. Entries stay in the list after they are answered, so a test can
    // still count and inspect them; `closed` tells the answered from the waiting.
    struct Opened {
        DefinitionPtr definition;
        ObjectValue context;
        WindowDetail::ClosedCallback onClosed;
        bool closed = false;
    };

    // The object registers its own address as the window service and withdraws it in the
    // destructor. Copying is deleted because a copy would unregister without ever having
    // registered.
    FakeWindows() { RegisterService<IWindowManager>(this); }
    ~FakeWindows() override { UnregisterService<IWindowManager>(this); }
    FakeWindows(const FakeWindows&) = delete;
    FakeWindows& operator=(const FakeWindows&) = delete;

    std::vector<Opened> opened;
    // While true, OpenWindowOnRoot returns null and adds no entry, so Close has no callback to run
    // for that request.
    bool refuse = false;

    // Searches from the front, so windows are answered in the order they were opened: with A
    // closed and B and C open, one call answers B and leaves C waiting. With none open, the result
    // is dropped and nothing happens.
    void Close(ObjectValue result) {
        for (Opened& window : opened) {
            if (window.closed) continue;
            // Marked before the callback runs, so a callback that calls Close itself reaches the
            // next open window and not this one again.
            window.closed = true;
            auto data = std::make_shared<WindowReturnData>(window.definition, 1, std::move(result));
            if (window.onClosed) window.onClosed(data);
            return;
        }
    }

    base::signals::Signal<WindowEventType, RecordPtr>& WindowEventSignal() override { return _signal; }
    // Lookups and the service's own close calls report that nothing was found and leave `opened`
    // untouched; a recorded window ends through Close above.
    RecordPtr GetOpenedWindow(int) const override { return nullptr; }
    bool CloseWindow(const std::string&, const ObjectValue&) override { return false; }
    bool CloseWindow(const DefinitionPtr&, const ObjectValue&) override { return false; }
    bool CloseWindow(const RecordPtr&, const ObjectValue&) override { return false; }
    bool CloseWindowImmediately(const std::string&) override { return false; }
    bool CloseWindowImmediately(const DefinitionPtr&) override { return false; }
    bool CloseWindowImmediately(const RecordPtr&) override { return false; }
    DefinitionPtr GetWindowDefinitionFromID(const std::string&) const override { return nullptr; }
    RecordPtr OpenWindowOnRoot(const DefinitionPtr& definition, const ObjectValue& context,
                               const WindowDetail::ClosedCallback& onClosed,
                               const WindowDetail::RecordCallback&) override {
        if (refuse) return nullptr;
        opened.push_back({definition, context, onClosed});
        // The record is a fresh one with no tie to the entry just added: it tells the caller that
        // the window opened, but closing by it returns false.
        return std::make_shared<WindowDetail>();
    }
    // Both overloads that open a window under a controller or another record return null and log
    // nothing, so such a request leaves no trace in `opened`.
    RecordPtr OpenWindow(const DefinitionPtr&, BaseWindowController*, const ObjectValue&,
                         const WindowDetail::ClosedCallback&, const WindowDetail::RecordCallback&) override {
        return nullptr;
    }
    RecordPtr OpenWindow(const DefinitionPtr&, const RecordPtr&, const ObjectValue&,
                         const WindowDetail::ClosedCallback&, const WindowDetail::RecordCallback&) override {
        return nullptr;
    }

private:
    base::signals::Signal<WindowEventType, RecordPtr> _signal;
};

// A player bar: what it was last shown.
class FakePlayerBar : public HealthBar {
public:
    // Forwards with a bonus of 0, so this form also resets `lastBonus` and overwrites the value of
    // an earlier three-value call.
    void UpdateBar(float max, float current) override { UpdateBar(max, current, 0.0f); }
    void UpdateBar(float max, float current, float bonusHealth) override {
        lastMax = max;
        lastCurrent = current;
        lastBonus = bonusHealth;
    }
    void UpdateLvlProgress(const EventOnExperienceChanged& event) override { progress.push_back(event); }
    // The -1 start values let a test tell a bar that was never updated from one showing zero.
    float lastMax = -1.0f, lastCurrent = -1.0f, lastBonus = -1.0f;
    std::vector<EventOnExperienceChanged> progress;
};

// Attacks for `framesPerAttack` frames at each call and records when and where.
class PlayerTestWeapon : public Weapon {
public:
    void Attack(engine::Vector3 target) override {
        Weapon::Attack(target);
        attackTimes.push_back(engine::Time::TimeSinceStart());
        // Set after the base call, so this value stands whatever the base did with the flag. With
        // `framesPerAttack` at 0 the attack is over at once; a new attack during a running one
        // restarts the count.
        _isAttacking = framesPerAttack > 0;
        _framesLeft = framesPerAttack;
    }
    void StopAttack() override {
        Weapon::StopAttack();
        ++stops;
    }
    void SetupWeapon(float damage) override {
        Weapon::SetupWeapon(damage);
        setups.push_back(damage);
    }
    std::vector<float> attackTimes;
    std::vector<float> setups;
    int stops = 0;
    int framesPerAttack = 0;

protected:
    void Update() override {
        // Counts down before testing: with `framesPerAttack` at 3 the count goes 2, 1, 0 and the
        // third Update ends the attack.
        if (_isAttacking && --_framesLeft <= 0) _isAttacking = false;
    }

private:
    int _framesLeft = 0;
};

// Sets the catalogue's entry of that name.
struct WindowSetter {
    // Both members are references, so the setter must not outlive the name and the definition it
    // was built from.
    const std::string& name;
    const std::shared_ptr<WindowDefinition>& value;
    template <class T>
    void operator()(const char* field, T& slot) {
        // The visitor is handed fields of any type; the compile-time test drops the assignment for
        // slots that cannot hold a window definition. A name that matches no field changes nothing
        // and gives no error.
        if constexpr (std::is_same_v<T, std::shared_ptr<WindowDefinition>>)
            if (name == field) slot = value;
    }
};

class PlayerFixture : public UnitFixtureOf<Game> {
protected:
    using StatPtr = std::shared_ptr<TestFloatStat>;

    // The members, the two window definitions among them, are already built when this body runs,
    // so SetWindow has real objects to store. The empty registry must be in place before the stats
    // and the catalogue are registered.
    PlayerFixture() {
        stats = engine::Asset::CreateInstance<PlayerAttributesStatic>();
        stats->damage = Stat(10.0f);
        stats->attackSpeed = Stat(100.0f);
        stats->moveSpeed = Stat(100.0f);
        stats->levelUpHeal = Stat(0.0f);
        stats->healthRecovery = Stat(0.0f);
        stats->dodgeChance = Stat(0.0f);
        GlobalData::UseEmptyRegistry(); // the fixture registers its data in code and needs no asset
        GlobalData::RegisterData<PlayerAttributesStatic>(stats);
        provider = engine::Asset::CreateInstance<WindowProvider>();
        SetWindow("Revive", revive);
        SetWindow("LevelUp", levelUpWindow);
        GlobalData::RegisterData<WindowProvider>(provider);
    }

    static StatPtr Stat(float base) {
        auto stat = engine::Asset::CreateInstance<TestFloatStat>();
        stat->SetBase(base);
        stat->Refresh();
        return stat;
    }
    // Gives a test access to a stat's base value, as in Stat() above. The cast is unchecked, so
    // the slot must hold a non-null stat of the test type.
    TestFloatStat& StatOf(const PlayerAttributesStatic::Float& stat) { return static_cast<TestFloatStat&>(*stat); }

    // Writes into the existing catalogue through its field visitor, so `provider` must be created
    // first. A test can call it again to replace an entry, or pass null to empty one.
    void SetWindow(const std::string& entry, const std::shared_ptr<WindowDefinition>& definition) {
        WindowSetter setter{entry, definition};
        provider->Fields(setter);
    }

    static engine::ParticleSystem* System(engine::SceneObject* parent, const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->GetTransform()->SetParent(parent->GetTransform(), false);
        auto* system = object->AddComponent<engine::ParticleSystem>();
        // Keeps the effect from starting by itself, so one found playing was started by the code
        // under test.
        system->Main().playOnAwake = false;
        return system;
    }

    // The player character at the body's origin; `configure` runs before anything wakes.
    Player* MakePlayer(const std::function<void(Player&)>& configure = {}) {
        // Each call overwrites the fixture's part pointers, so after a second call they refer to
        // the newer player character only.
        return Make<Player>(
            [&](Player& unit) {
                engine::SceneObject* body = unit.GetSceneObject();
                body->SetTag("Player");
                body_ = body->AddComponent<engine::Rigidbody2D>();
                body_->SetBodyType(engine::RigidbodyType2D::Kinematic);
                circle = body->AddComponent<engine::CircleCollider2D>();
                circle->SetRadius(0.5f);
                movement = body->AddComponent<PlayerMovement>();
                movement->_rigidbody2D = body_;
                movement->_collider = circle;
                controller_ = body->AddComponent<PlayerController>();
                // The links between unit, controller, movement and effects are set by hand here,
                // in place of references a template would carry.
                controller_->ControlledUnit = &unit;
                controller_->_playerMovement = movement;
                effects = body->AddComponent<PlayerEffectsController>();
                effects->_invincibility = System(body, "Invincibility");
                effects->_levelUp = System(body, "LevelUp");
                effects->_levelUp->Main().duration = 0.5f;
                effects->_afterDeath = System(body, "AfterDeath");
                effects->_resurrection = System(body, "Resurrection");
                effects->_spawn = System(body, "Spawn");
                effects->_healUp = System(body, "HealUp");
                effects->_footStep = System(body, "FootStep");
                engine::ParticleSystemBurst burst;
                burst.count = engine::MinMaxCurve(3.0f, 7.0f);
                effects->_footStep->Emission().bursts.push_back(burst);
                effects->_playerShoots = {System(body, "ShootA"), System(body, "ShootB")};
                unit._playerEffectsController = effects;
                engine::SceneObject* barObject = engine::SceneObject::Create("Bar");
                barObject->GetTransform()->SetParent(body->GetTransform(), false);
                bar = barObject->AddComponent<FakePlayerBar>();
                unit.healthBar = bar;
                engine::SceneObject* weaponObject = engine::SceneObject::Create("Weapon");
                weaponObject->GetTransform()->SetParent(body->GetTransform(), false);
                weapon = weaponObject->AddComponent<PlayerTestWeapon>();
                unit.mainWeapon = weapon;
                // Runs last, after all parts are attached and linked, so a test can replace or
                // clear any of them and use the fixture's pointers.
                if (configure) configure(unit);
            },
            "Player", true,
            [this](engine::AnimatorController& shape) {
                shape.AddParameter("Idle", engine::AnimatorControllerParameterType::Bool);
                shape.AddParameter("DefAttackSpeedMultiplier", engine::AnimatorControllerParameterType::Float);
                // The length is read when the animator is shaped, so a test that needs another one
                // must set `deathClipLength` before calling MakePlayer.
                shape.Layers()[0].stateMachine.AddState("Death").clip = MakeClip("Player_Death", deathClipLength);
            });
    }

    float deathClipLength = 0.5f;

    // Being members, the fakes exist before the constructor body and outlast it until the fixture
    // is destroyed; `windows` goes before `run`, in reverse order of declaration.
    FakeRunData run;
    FakeWindows windows;
    std::shared_ptr<PlayerAttributesStatic> stats;
    std::shared_ptr<WindowProvider> provider;
    // The catalogue's slot shares this same object, so a test can recognise a window by comparing
    // pointers.
    std::shared_ptr<WindowDefinition> revive = engine::Asset::CreateInstance<WindowDefinition>();
    std::shared_ptr<WindowDefinition> levelUpWindow = engine::Asset::CreateInstance<WindowDefinition>();
    // Null until MakePlayer fills them; the fixture does not delete what they point to.
    engine::Rigidbody2D* body_ = nullptr;
    engine::CircleCollider2D* circle = nullptr;
    PlayerMovement* movement = nullptr;
    PlayerController* controller_ = nullptr;
    PlayerEffectsController* effects = nullptr;
    FakePlayerBar* bar = nullptr;
    PlayerTestWeapon* weapon = nullptr;
};

} // namespace quarnis::test
