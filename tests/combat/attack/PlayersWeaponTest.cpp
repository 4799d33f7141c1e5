/*
 * Tests the player's weapon: how many arrows a shot spawns, where they start, which way they fly,
 * what damage they carry and how abilities change their hits. A test sets stats that the fixture
 * shares with the weapon, calls MakeWeapon and then Fire. Fire notes the origin, and a listener on
 * the weapon's spawn signal records a Shot as an arrow leaves. The checks compare those records
 * with the origin, the aim and the weapon's axes, so Fire has to come before the angle and offset
 * helpers.
 */
#include "combat/attack/PlayersWeapon.h"

#include "combat/attack/IAbilityManager.h"
#include "combat/units/PlayerAttributesStatic.h"

#include "tests/combat/support/ProjectileFixture.h"
#include "tests/combat/units/StatTest.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/globaldata/GlobalData.h"

#include "core/services/Services.h"

#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// The run's abilities as the weapon sees them: a list of projectile abilities, each with its modifier,
// its switch and its state signal.
class FakeAbilities : public IAbilityManager {
public:
    struct Ability {
        std::shared_ptr<HitModifier> modifier;
        bool active = false;
        base::signals::Signal<> stateChanged;
    };

    // Registers itself as the service, so the tests create this object before the weapon; the
    // abilities are then there when the weapon is made.
    FakeAbilities() { RegisterService<IAbilityManager>(this); }
    ~FakeAbilities() override { UnregisterService<IAbilityManager>(this); }
    // A copy would not be the registered object, yet its destructor would still try to unregister
    // itself.
    FakeAbilities(const FakeAbilities&) = delete;
    FakeAbilities& operator=(const FakeAbilities&) = delete;

    Ability& Add(std::shared_ptr<HitModifier> modifier, bool active) {
        // With an allocation of its own an ability keeps its address when the list grows. The
        // reference returned here and the signal pointers handed out below both depend on that.
        abilities.push_back(std::make_unique<Ability>());
        abilities.back()->modifier = std::move(modifier);
        abilities.back()->active = active;
        return *abilities.back();
    }
    void Switch(Ability& ability, bool active) {
        // The flag changes before the signal goes out, since a listener may ask for the active
        // modifiers at once and must then see the new state.
        ability.active = active;
        ability.stateChanged.Dispatch();
    }

    // The modifiers come in the order the abilities were added, which a test below relies on; the
    // list is empty when no ability is on.
    Modifiers ActiveProjectileModifiers() const override {
        Modifiers list;
        for (const auto& ability : abilities)
            if (ability->active) list.push_back(ability->modifier);
        return list;
    }
    // Includes the signals of abilities that are off, so that a listener can learn when one of
    // them is switched on.
    std::vector<base::signals::Signal<>*> ProjectileModifierStateSignals() override {
        std::vector<base::signals::Signal<>*> list;
        for (const auto& ability : abilities) list.push_back(&ability->stateChanged);
        return list;
    }

    std::vector<std::unique_ptr<Ability>> abilities;
};

// The percentage is in whole points: 10 means a tenth more damage.
std::shared_ptr<AttackBoostModifier> Boost(float percentage) {
    auto boost = std::make_shared<AttackBoostModifier>();
    boost->damageIncrementPercentage = percentage;
    return boost;
}

// One spawned projectile as it left the weapon.
struct Shot {
    AProjectile* projectile = nullptr;
    // Copied at the moment of spawning, as the projectile's own transform moves on with the
    // flight.
    engine::Vector3 position;
    engine::Vector3 up;
    float time = 0.0f;
};

class PlayersWeaponTest : public ProjectileFixture {
protected:
    PlayersWeaponTest() {
        stats = engine::Asset::CreateInstance<PlayerAttributesStatic>();
        damage = engine::Asset::CreateInstance<TestFloatStat>();
        // An arrow's damage in the tests that set no other base. A new base is followed by Refresh
        // here and in the tests.
        damage->SetBase(10.0f);
        damage->Refresh();
        stats->damage = damage;
        GlobalData::RegisterData<PlayerAttributesStatic>(stats);
    }

    static std::shared_ptr<TestIntStat> IntStat(int value) {
        auto stat = engine::Asset::CreateInstance<TestIntStat>();
        stat->SetBase(value);
        stat->Refresh();
        return stat;
    }
    static std::shared_ptr<TestFloatStat> FloatStat(float value) {
        auto stat = engine::Asset::CreateInstance<TestFloatStat>();
        stat->SetBase(value);
        stat->Refresh();
        return stat;
    }

    // The player's weapon on a child "Bow" of an owner standing at (1, 2), turned by `turn` degrees so
    // that the weapon's own axes are not the world's; every stat at 0 unless set.
    PlayersWeapon* MakeWeapon(bool playerOwner = true, float turn = 90.0f) {
        // With the default turn of 90 degrees the weapon's right axis points along the world's y
        // and its up axis along the world's negative x. Offsets taken along the world's axes would
        // therefore miss the expected points.
        auto configure = [&](Unit& unit) {
            unit.GetTransform()->SetPosition(engine::Vector3(1.0f, 2.0f, 0.0f));
            unit.GetTransform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, turn));
            engine::SceneObject* bow = engine::SceneObject::Create("Bow");
            bow->GetTransform()->SetParent(unit.GetTransform(), false);
            weapon = bow->AddComponent<PlayersWeapon>();
            weapon->baseProjectile = projectileTemplate;
            // The weapon gets the same stat objects that the fixture holds, so a change made to a
            // stat after this point still reaches it.
            weapon->repetition = repetition;
            weapon->diagonalArrowsCount = diagonal;
            weapon->sideArrowsCount = side;
            weapon->rearArrowsCount = rear;
            weapon->frontArrowsAdditionCount = front;
            weapon->frontArrowsDamageReduction = frontReduction;
            weapon->damageReduction = reduction;
            unit.weapons.emplace_back(weapon);
        };
        if (playerOwner)
            owner = Make<TestPlayer>([&](TestPlayer& unit) { configure(unit); }, "Player");
        else
            owner = MakeUnit([&](TestUnit& unit) { configure(unit); });
        // A straight projectile makes its first step as it spawns: its start is one step behind.
        weapon->ProjectileSpawned.AddListener(
            base::signals::Signal<AProjectile*>::Callback::FromLambda([this](AProjectile* p) {
                const engine::Transform* flight = p->GetTransform();
                // A speed of 15 with steps of 0.02 s, for example, makes this 0.3 units, far more
                // than the 1e-4 that the position checks allow.
                const float step = p->Speed() * engine::Time::FixedDeltaTime();
                shots.push_back(
                    {p, flight->Position() - flight->Up() * step, flight->Up(), engine::Time::TimeSinceStart()});
            }));
        return weapon;
    }

    // The angle in degrees from the aim at the target to the shot's flight direction.
    float AngleFromAim(const Shot& shot) const {
        // Uses the origin saved by Fire, so the aim does not follow an owner who moves later. A
        // positive angle lies to the left of the aim, a negative one to the right.
        const engine::Vector3 aim = target - origin;
        return engine::Vector2::SignedAngle(engine::Vector2(aim.x, aim.y), engine::Vector2(shot.up.x, shot.up.y));
    }
    // Where the shot started, along that axis of the weapon from the origin.
    float OffsetAlong(const Shot& shot, engine::Vector3 axis) const {
        // The dot product is a signed distance because the axes passed in have length 1. A shift
        // across the axis does not show in it.
        return engine::Vector3::Dot(shot.position - origin, axis);
    }

    void Fire() {
        // Saved before the attack, because later volleys are checked against the place of the
        // first one even when the owner has moved away.
        origin = weapon->AttackRootFloorPosition();
        weapon->Attack(target);
    }

    std::shared_ptr<PlayerAttributesStatic> stats;
    std::shared_ptr<TestFloatStat> damage;
    std::shared_ptr<TestIntStat> repetition = IntStat(0), diagonal = IntStat(0), side = IntStat(0), rear = IntStat(0),
                                 front = IntStat(0);
    std::shared_ptr<TestFloatStat> frontReduction = FloatStat(0.0f), reduction = FloatStat(0.0f);
    Unit* owner = nullptr;
    PlayersWeapon* weapon = nullptr;
    std::vector<Shot> shots;
    engine::Vector3 origin;
    engine::Vector3 target{4.0f, 6.0f, 0.0f};
};

TEST_F(PlayersWeaponTest, AllCountsZeroFireOneProjectileAtTheTargetWithItsOwnCopyOfTheAttack) {
    MakeWeapon();
    // The setup gives 4 and the stat 25, so the arrow's damage tells which of the two it took.
    weapon->SetupWeapon(4.0f);
    damage->SetBase(25.0f);
    damage->Refresh();
    Fire();

    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FALSE(weapon->IsAttacking()) << "one volley ends in the frame of the shot";
    EXPECT_NEAR(AngleFromAim(shots[0]), 0.0f, 1e-3f);
    EXPECT_NEAR((shots[0].position - origin).Magnitude(), 0.0f, 1e-4f);
    AProjectile& arrow = *shots[0].projectile;
    EXPECT_EQ(arrow.AttackInfo().AttackStyle(), AttackStyle::Projectile);
    EXPECT_FLOAT_EQ(arrow.AttackInfo().BaseDamage(), 25.0f) << "the damage stat at the time of the shot";
    EXPECT_FLOAT_EQ(arrow.AttackInfo().DamageMultiplier(), 1.0f);
    // Changes to the arrow's attack must leave the weapon's own untouched, or they would show up
    // in later shots.
    arrow.AttackInfo().SetAdditiveDamage(7.0f);
    EXPECT_FLOAT_EQ(weapon->AttackInfo().AdditiveDamage(), 0.0f);
    EXPECT_EQ(weapon->AttackInfo().AttackStyle(), AttackStyle::Unknown) << "only the copy is a projectile attack";
    EXPECT_EQ(level.bulletManagers.size(), 1u);
    EXPECT_EQ(weapon->BulletManager()->ActiveProjectileCount(), 1u);
}

TEST_F(PlayersWeaponTest, AWidenedFrontRowIsCentredOnTheWeaponsRightAxisAndReducedPerArrow) {
    struct Case {
        int front;
        int dispersion;
        std::vector<float> offsets;
    };
    // The dispersion is in tenths of a unit: 7 puts neighbours 0.7 apart. The row has front + 1
    // arrows, and arrow i sits at (front / 2 - i) times the spacing. Front 2 gives 0.7, 0 and
    // -0.7; front 1 with a dispersion of 10 gives 0.5 and -0.5.
    for (const Case& c : {Case{1, 7, {0.35f, -0.35f}}, Case{2, 7, {0.7f, 0.0f, -0.7f}}, Case{1, 10, {0.5f, -0.5f}}}) {
        shots.clear();
        front->SetBase(c.front);
        front->Refresh();
        frontReduction->SetBase(20.0f);
        frontReduction->Refresh();
        MakeWeapon();
        weapon->arrowsDispersion = c.dispersion;
        Fire();
        const engine::Vector3 right = weapon->GetTransform()->Right();
        ASSERT_EQ(shots.size(), c.offsets.size()) << "front " << c.front;
        for (std::size_t i = 0; i < shots.size(); ++i) {
            EXPECT_NEAR(OffsetAlong(shots[i], right), c.offsets[i], 1e-4f) << "arrow " << i;
            // Compares the whole position, which also catches a shift across the right axis that
            // the projection above hides.
            EXPECT_NEAR((shots[i].position - origin - right * c.offsets[i]).Magnitude(), 0.0f, 1e-4f);
            EXPECT_NEAR(AngleFromAim(shots[i]), 0.0f, 1e-3f);
            // 20 % off leaves 0.8 for a row of two and for a row of three: the reduction does not
            // grow with the number of added arrows.
            EXPECT_FLOAT_EQ(shots[i].projectile->AttackInfo().DamageMultiplier(), 0.8f);
        }
        weapon->BulletManager()->DestroyBullets();
    }
}

TEST_F(PlayersWeaponTest, TheDiagonalFanSpreadsOverItsWidthAndALoneDiagonalArrowFliesAlongTheAim) {
    struct Case {
        int count;
        int width;
        std::vector<float> angles;
    };
    // With several arrows the gaps share the width: arrow i flies at width / 2 - i * width /
    // (count - 1). Five arrows over 40 degrees are 10 apart, from 20 to -20. A lone arrow has no
    // gap to divide the width by, and is expected at 0.
    for (const Case& c : {Case{1, 60, {0.0f}}, Case{2, 60, {30.0f, -30.0f}}, Case{3, 60, {30.0f, 0.0f, -30.0f}},
                          Case{5, 40, {20.0f, 10.0f, 0.0f, -10.0f, -20.0f}}}) {
        shots.clear();
        diagonal->SetBase(c.count);
        diagonal->Refresh();
        MakeWeapon();
        weapon->diagonalArrowsDispersion = c.width;
        Fire();
        // The front arrow first, then the fan.
        ASSERT_EQ(shots.size(), c.angles.size() + 1) << "count " << c.count;
        for (std::size_t i = 0; i < c.angles.size(); ++i) {
            const Shot& shot = shots[i + 1];
            EXPECT_NEAR(AngleFromAim(shot), c.angles[i], 1e-3f) << "count " << c.count << " arrow " << i;
            EXPECT_FALSE(std::isnan(shot.up.x));
            EXPECT_NEAR((shot.position - origin).Magnitude(), 0.0f, 1e-4f);
            EXPECT_FLOAT_EQ(shot.projectile->AttackInfo().DamageMultiplier(), 1.0f);
        }
        weapon->BulletManager()->DestroyBullets();
    }
}

TEST_F(PlayersWeaponTest, SideAndRearRowsSitOnTheirCentreLinesAndAreSpacedByTheFrontCount) {
    struct Case {
        int side, rear, front;
        // Offsets of the side pairs along the weapon's up axis, of the rear arrows along its right axis.
        std::vector<float> sideOffsets, rearOffsets;
    };
    // In a row of two the offsets start at 0.35 times the front count and go down by 0.7: front 1
    // gives 0.35 and -0.35, front 0 gives 0 and -0.7. A row of one stays at 0 even with front 2 or
    // 3, where that rule would start at 0.7 or 1.05.
    for (const Case& c :
         {Case{1, 0, 2, {0.0f}, {}}, Case{2, 0, 0, {0.0f, -0.7f}, {}}, Case{2, 0, 1, {0.35f, -0.35f}, {}},
          Case{0, 1, 3, {}, {0.0f}}, Case{0, 2, 1, {}, {0.35f, -0.35f}}}) {
        shots.clear();
        side->SetBase(c.side);
        side->Refresh();
        rear->SetBase(c.rear);
        rear->Refresh();
        front->SetBase(c.front);
        front->Refresh();
        MakeWeapon();
        Fire();
        const std::size_t frontArrows = c.front < 1 ? 1 : static_cast<std::size_t>(c.front) + 1;
        // A side count of 1 adds a pair, one arrow to either side, so side 2 with front 1 makes 2
        // + 4 = 6 shots.
        ASSERT_EQ(shots.size(), frontArrows + 2 * c.sideOffsets.size() + c.rearOffsets.size());
        const engine::Vector3 up = weapon->GetTransform()->Up();
        const engine::Vector3 right = weapon->GetTransform()->Right();
        // The shots are read in firing order: the front row, the side pairs, then the rear row.
        // Within a pair the arrow to the right, at -90 degrees, comes first.
        std::size_t next = frontArrows;
        for (float offset : c.sideOffsets) {
            for (float angle : {-90.0f, 90.0f}) {
                const Shot& shot = shots[next++];
                EXPECT_NEAR(AngleFromAim(shot), angle, 1e-3f);
                EXPECT_NEAR((shot.position - origin - up * offset).Magnitude(), 0.0f, 1e-4f)
                    << "side " << c.side << " front " << c.front << " offset " << offset;
            }
        }
        for (float offset : c.rearOffsets) {
            const Shot& shot = shots[next++];
            // Straight back is 180 or -180 degrees and rounding can decide the sign, so the size
            // of the angle is compared.
            EXPECT_NEAR(std::fabs(AngleFromAim(shot)), 180.0f, 1e-3f);
            EXPECT_NEAR((shot.position - origin - right * offset).Magnitude(), 0.0f, 1e-4f)
                << "rear " << c.rear << " front " << c.front << " offset " << offset;
        }
        weapon->BulletManager()->DestroyBullets();
    }
}

TEST_F(PlayersWeaponTest, RepeatedVolleysLeaveTheFirstOriginAndAim0point1SecondsApartAndStopEarlyOnStop) {
    // Two repetitions mean three volleys, due at 0, 0.1 and 0.2 s.
    repetition->SetBase(2);
    repetition->Refresh();
    MakeWeapon();
    const float start = engine::Time::TimeSinceStart();
    Fire();
    EXPECT_TRUE(weapon->IsAttacking());
    // The owner walks away and turns while the volleys follow.
    owner->GetTransform()->SetPosition(engine::Vector3(-3.0f, 0.0f, 0.0f));
    owner->GetTransform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 10.0f));
    // 15 frames of 0.02 s are 0.3 s, enough for the last volley at 0.2 s.
    Frames(15);
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_FALSE(weapon->IsAttacking());
    for (std::size_t i = 0; i < shots.size(); ++i) {
        // The tolerance is a little over one frame of 0.02 s, since a volley that falls due
        // between two frames has to wait for the next.
        EXPECT_NEAR(shots[i].time - start, 0.1f * static_cast<float>(i), 0.021f) << "volley " << i;
        EXPECT_NEAR((shots[i].position - origin).Magnitude(), 0.0f, 1e-4f) << "volley " << i;
        EXPECT_NEAR(AngleFromAim(shots[i]), 0.0f, 1e-3f) << "volley " << i;
    }

    shots.clear();
    weapon->BulletManager()->DestroyBullets();
    Fire();
    // 7 frames of 0.02 s end at 0.14 s, between the second volley at 0.1 s and the third at 0.2 s,
    // so the stop finds one volley still waiting.
    Frames(7);
    ASSERT_EQ(shots.size(), 2u);
    weapon->StopAttack();
    EXPECT_FALSE(weapon->IsAttacking());
    EXPECT_EQ(weapon->BulletManager()->ActiveProjectileCount(), 2u) << "arrows in flight go on";
    Frames(15);
    EXPECT_EQ(shots.size(), 2u) << "the volley not yet fired is dropped";

    // The owner preparing to die ends the shot as well.
    shots.clear();
    Fire();
    // The test sends just the signal and does not kill the unit, so the weapon has to react to
    // this announcement and not to the death itself.
    owner->UnitPreparedToDie.Dispatch();
    Frames(15);
    // The one arrow left during Fire; the two repeats are dropped.
    EXPECT_EQ(shots.size(), 1u);
}

TEST_F(PlayersWeaponTest, TheDamageReductionTakesAtMost90PercentOnTopOfTheFrontReduction) {
    struct Case {
        float reduction;
        int front;
        float multiplier;
    };
    // The reduction is held between 0 and 90: 95 counts as 90 and leaves 0.1, -10 counts as 0 and
    // leaves 1. The front reduction multiplies what is left, so 50 % and 20 % give 0.5 * 0.8 = 0.4
    // and not the 0.3 of a plain sum. With front 0 the 20 % has no effect.
    for (const Case& c : {Case{95.0f, 0, 0.1f}, Case{90.0f, 0, 0.1f}, Case{50.0f, 0, 0.5f}, Case{0.0f, 0, 1.0f},
                          Case{-10.0f, 0, 1.0f}, Case{50.0f, 1, 0.4f}}) {
        shots.clear();
        reduction->SetBase(c.reduction);
        reduction->Refresh();
        front->SetBase(c.front);
        front->Refresh();
        frontReduction->SetBase(20.0f);
        frontReduction->Refresh();
        MakeWeapon();
        Fire();
        ASSERT_FALSE(shots.empty());
        for (const Shot& shot : shots)
            EXPECT_NEAR(shot.projectile->AttackInfo().DamageMultiplier(), c.multiplier, 1e-5f)
                << "reduction " << c.reduction << " front " << c.front;
        weapon->BulletManager()->DestroyBullets();
    }
}

TEST_F(PlayersWeaponTest, ChangedCountsReachTheNextVolleyOfTheSameShot) {
    repetition->SetBase(1);
    repetition->Refresh();
    MakeWeapon();
    Fire();
    ASSERT_EQ(shots.size(), 1u);
    // Changed between the two volleys: a weapon that worked out its arrows once per shot would
    // miss the new count.
    diagonal->SetBase(2);
    diagonal->Refresh();
    Frames(7);
    // One arrow from the first volley, then a front arrow and two diagonal ones from the second.
    EXPECT_EQ(shots.size(), 4u) << "the second volley has the fan";
}

TEST_F(PlayersWeaponTest, TheSetUpGivesTheBaseDamageAndThePlayersShotSound) {
    // Created before the weapon and its setup, so that the name is there to be found.
    engine::SceneObject::Create("Sounds")->AddComponent<SoundModel>()->PlayerShoot = "Twang";
    MakeWeapon();
    weapon->SetupWeapon(12.0f);
    // This is the weapon's own value; a fired arrow carries the damage stat in its place, as the
    // first test shows.
    EXPECT_FLOAT_EQ(weapon->AttackInfo().BaseDamage(), 12.0f);
    EXPECT_EQ(weapon->PlayedSound(), "Twang");
    Fire();
    ASSERT_FALSE(engine::SoundMiddleware::PlayedSounds().empty());
    EXPECT_EQ(engine::SoundMiddleware::PlayedSounds().back().group, "Twang");
}

TEST_F(PlayersWeaponTest, OnlyAPlayersWeaponIsBoundToABulletManagerAndSwappingTheTemplateReachesIt) {
    // An owner that is not the player character leaves the weapon without a manager. Firing then
    // spawns nothing, and the weapon must not stay in the attacking state.
    MakeWeapon(false);
    EXPECT_EQ(weapon->BulletManager(), nullptr);
    EXPECT_TRUE(level.bulletManagers.empty());
    Fire();
    EXPECT_TRUE(shots.empty());
    EXPECT_FALSE(weapon->IsAttacking());

    MakeWeapon(true);
    ASSERT_NE(weapon->BulletManager(), nullptr);
    EXPECT_EQ(weapon->BulletManager()->ProjectileTemplate(), projectileTemplate);
    engine::SceneObject* bolt = MakeProjectileTemplate("Bolt");
    weapon->SetProjectile(bolt);
    EXPECT_EQ(weapon->BulletManager()->ProjectileTemplate(), bolt);
    EXPECT_EQ(level.bulletManagers.size(), 1u) << "the manager is kept";
}

TEST_F(PlayersWeaponTest, AnAbilitySwitchedOnMidFlightChangesTheChainOfTheArrowsThatHitAfterwards) {
    FakeAbilities abilities;
    FakeAbilities::Ability& small = abilities.Add(Boost(10.0f), true);
    // Stays off throughout; its 1000 % would stand out in the damage if an inactive ability were
    // taken along.
    abilities.Add(Boost(1000.0f), false);
    FakeAbilities::Ability& large = abilities.Add(Boost(50.0f), false);
    MakeWeapon(true, 0.0f);
    ASSERT_EQ(weapon->BulletManager()->HitModifiers().size(), 1u);
    EXPECT_EQ(weapon->BulletManager()->HitModifiers()[0], small.modifier);

    // Four units straight above the owner at (1, 2), far enough for the arrow to be still on its
    // way after one frame.
    TestUnit* enemy = MakeTarget(engine::Vector3(1.0f, 6.0f, 0.0f));
    target = engine::Vector3(1.0f, 6.0f, 0.0f);
    Fire();
    Frames(1);
    ASSERT_TRUE(enemy->hits.empty()) << "the arrow is still flying";
    // The arrow left while the 10 % boost alone was on. The damage checked below includes the 50 %
    // too, so the chain is read at the hit and not at the spawn.
    abilities.Switch(large, true);
    const HitModifier* modifiers[] = {weapon->BulletManager()->HitModifiers()[0].get(),
                                      weapon->BulletManager()->HitModifiers()[1].get()};
    EXPECT_EQ(modifiers[0], small.modifier.get()) << "in ability order";
    EXPECT_EQ(modifiers[1], large.modifier.get());
    Frames(60);
    ASSERT_EQ(enemy->hits.size(), 1u);
    // The two percentages add up: 10 * (1 + 0.1 + 0.5) = 16. Applied one after the other they
    // would give 10 * 1.1 * 1.5 = 16.5.
    EXPECT_FLOAT_EQ(enemy->hits[0].info.Damage(), 10.0f * 1.6f);

    abilities.Switch(small, false);
    EXPECT_EQ(weapon->BulletManager()->HitModifiers().size(), 1u);
}

TEST_F(PlayersWeaponTest, ADestroyedWeaponNoLongerListensToTheAbilities) {
    FakeAbilities abilities;
    FakeAbilities::Ability& fire = abilities.Add(Boost(10.0f), false);
    MakeWeapon();
    // Fetched now, because the weapon is gone by the time the manager is read. The manager itself
    // outlives the weapon.
    quarnis::BulletManager* manager = weapon->BulletManager();
    // Compares equal to null once its object is destroyed, which a raw pointer does not, so it can
    // show that the weapon is gone.
    const engine::Ref<PlayersWeapon> alive(weapon);
    engine::Object::Destroy(weapon->GetSceneObject());
    Frames(1);
    ASSERT_EQ(alive, nullptr);
    // A listener left on the signal would now call into the destroyed weapon or bring the modifier
    // into the manager's list.
    abilities.Switch(fire, true);
    EXPECT_TRUE(manager->HitModifiers().empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
