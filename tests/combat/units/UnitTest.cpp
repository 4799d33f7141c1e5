/*
 * Drives a unit through creation, frames, attacks, jumps, a level clear and destruction. MakeUnit
 * takes a callback that adds colliders, weapons or clips, and the unit picks these up while it is
 * being made, so the level and the unit data are filled in before that call. Clips are checked in
 * the override controller that the unit writes to, and calls to weapons and brain in one common
 * log whose order counts.
 */
#include "combat/units/Unit.h"

#include "tests/combat/support/UnitFixture.h"

#include "combat/attack/AreaDamageDealer.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class UnitTest : public UnitFixture {
protected:
    engine::Transform* AvatarOf(const Unit& unit) { return unit.AvatarTr(); }

    // A missing clip becomes "none", so that a failed comparison prints a name and no null is
    // dereferenced.
    static std::string NameOf(const Unit::Clip& clip) { return clip ? clip->Name() : "none"; }
    // Gives the clip that now fills the named slot of the override controller. A slot without a
    // replacement gives its own clip, which in these tests bears the slot's name.
    std::string Behind(const char* slot) const { return NameOf(overrides->Get(slot)); }
};

TEST_F(UnitTest, OnlyAUnitNotTaggedPlayerInitializesItselfWhenCreated) {
    struct Case {
        const char* tag;
        int initializations;
    };
    for (const Case& c : {Case{"", 1}, Case{"Enemy", 1}, Case{"Player", 0}}) {
        TestUnit* unit = MakeUnit({}, c.tag);
        EXPECT_EQ(unit->initializations, c.initializations) << "tag '" << c.tag << "'";
    }
}

TEST_F(UnitTest, OwnCollidersAreThoseOfTheUnitAndItsActiveChildren) {
    engine::Collider2D* own = nullptr;
    engine::Collider2D* activeChild = nullptr;
    TestUnit* unit = MakeUnit([&](TestUnit& u) {
        own = u.GetSceneObject()->AddComponent<engine::BoxCollider2D>();
        engine::SceneObject* active = engine::SceneObject::Create("Active");
        active->GetTransform()->SetParent(u.GetTransform(), false);
        activeChild = active->AddComponent<engine::BoxCollider2D>();
        engine::SceneObject* inactive = engine::SceneObject::Create("Inactive");
        inactive->GetTransform()->SetParent(u.GetTransform(), false);
        inactive->AddComponent<engine::BoxCollider2D>();
        inactive->SetActive(false);
    });
    std::vector<engine::Collider2D*> found;
    for (const auto& collider : unit->AllOwnColliders()) found.push_back(collider.Get());
    // Comparing the lists as a whole also fixes the order, the unit's own collider before the
    // child's, and shows that the inactive child was left out.
    EXPECT_EQ(found, (std::vector<engine::Collider2D*>{own, activeChild}));
}

TEST_F(UnitTest, TheTenClipFieldsAreReadFromTheOverrideControllersSlots) {
    TestUnit* unit = MakeUnit([&](TestUnit&) {
        // These two replacements have to be in place before the unit reads its slots. The other
        // eight fields then show the slot's own clip, so a field wired to the wrong slot shows up
        // by name.
        overrides->Set("DefaultAttackAnim3", MakeClip("Slash", 0.4f));
        overrides->Set("DefaultAbility2", MakeClip("Roar", 0.8f));
    });
    struct Case {
        Unit::Clip Unit::*field;
        const char* expected;
    };
    const std::vector<Case> cases{
        {&Unit::defaultAttackAnimation, "DefaultAttack"},
        {&Unit::defaultMovingAnimation, "DefaultMoving"},
        {&Unit::attackAnimation1, "DefaultAttackAnim1"},
        {&Unit::attackAnimation2, "DefaultAttackAnim2"},
        {&Unit::attackAnimation3, "Slash"},
        {&Unit::attackAnimation4, "DefaultAttackAnim4"},
        {&Unit::abilityAnimation1, "DefaultAbility1"},
        {&Unit::abilityAnimation2, "Roar"},
        {&Unit::abilityAnimation3, "DefaultAbility3"},
        {&Unit::abilityAnimation4, "DefaultAbility4"},
    };
    for (const Case& c : cases) EXPECT_EQ(NameOf(unit->*c.field), c.expected);

    TestUnit* plain = MakeUnit({}, "", false);
    EXPECT_EQ(plain->defaultAttackAnimation, nullptr) << "without an override controller nothing is read";
}

TEST_F(UnitTest, DestructionPutsTheAttackClipBackAndClearsTheAbility) {
    // "Bite" is in the slot when the unit is made, and the unit must remember it: Attack1 writes
    // over the slot, so destruction can bring "Bite" back only from what was remembered. The
    // controller outlives the unit, and a clip left there would stay in use.
    TestUnit* unit = MakeUnit([&](TestUnit&) { overrides->Set("DefaultAttack", MakeClip("Bite", 1.0f)); });
    unit->UnitAttacking(true, UnitAttackAnimation::Attack1);
    unit->UnitRunAbility(UnitAbility::Ability2);
    ASSERT_EQ(Behind("DefaultAttack"), "DefaultAttackAnim1");
    ASSERT_EQ(Behind("DefaultAbility"), "DefaultAbility2");

    engine::Object::DestroyImmediate(unit);
    EXPECT_EQ(Behind("DefaultAttack"), "Bite") << "the unit's own attack clip";
    EXPECT_EQ(Behind("DefaultAbility"), "DefaultAbility") << "the authored clip again";
}

TEST_F(UnitTest, TheLateStepTiltsTheAvatarAndLiftsItByItsHeight) {
    TestUnit* unit = MakeUnit();
    unit->GetTransform()->SetPosition(engine::Vector3(2.0f, 3.0f, 0.0f));
    driver.Step();
    EXPECT_LT(engine::Quaternion::Angle(AvatarOf(*unit)->Rotation(), engine::Quaternion::Euler(-60.0f, 0.0f, 0.0f)),
              0.01f);
    // The avatar's own offset of 0.5 is added to the unit's y of 3. With height 2, half of it goes
    // to y and all of it comes off z: 3 + 0.5 + 1 = 4.5 and 0 - 2 = -2.
    EXPECT_EQ(AvatarOf(*unit)->Position(), engine::Vector3(2.0f, 3.5f, 0.0f));

    unit->SetWorldHeight(2.0f);
    driver.Step();
    EXPECT_EQ(AvatarOf(*unit)->Position(), engine::Vector3(2.0f, 4.5f, -2.0f)) << "1 higher in y, 2 lower in z";
}

TEST_F(UnitTest, WithoutPerspectiveRotationTheAvatarStaysWhereTheScenePutIt) {
    TestUnit* unit = MakeUnit([](TestUnit& u) { u.disablePerspectiveRotation = true; });
    unit->SetWorldHeight(2.0f);
    const engine::Quaternion authored = AvatarOf(*unit)->Rotation();
    driver.Step();
    EXPECT_EQ(AvatarOf(*unit)->LocalPosition(), engine::Vector3(0.0f, 0.5f, 0.0f));
    EXPECT_LT(engine::Quaternion::Angle(AvatarOf(*unit)->Rotation(), authored), 0.01f);
}

TEST_F(UnitTest, WeaponDamageIsTheUnitDataDamageTimesTheRoomsMultiplierAndEachWeaponGetsItsSound) {
    level.damageMultiplier = 1.5f;
    unitData->defaultWeaponDamage = 3.0f;
    unitData->weaponsSetup = {WeaponSetup("Gun", 4.0f)};
    unitData->touchDamage = 10.0f;
    unitData->soundConfig = {SoundData(SoundType::Weapon, "Gun", "GunShot"),
                             SoundData(SoundType::Dead, "Claw", "Splat")};
    RecordingWeapon* gun = nullptr;
    RecordingWeapon* claw = nullptr;
    AreaDamageDealer* touch = nullptr;
    MakeUnit([&](TestUnit& u) {
        gun = AddWeapon(u, "Gun");
        claw = AddWeapon(u, "Claw");
        touch = u.GetSceneObject()->AddComponent<AreaDamageDealer>();
        // Turned on here so that the later check proves that the unit turns knockback off.
        touch->AttackInfo().SetPerformKnockback(true);
        u.touchDamageComponent = touch;
    });
    // The gun has its own entry, 4 * 1.5 = 6. The claw has none and takes the default, 3 * 1.5 =
    // 4.5. Touch damage is 10 * 1.5 = 15.
    EXPECT_FLOAT_EQ(gun->AttackInfo().BaseDamage(), 6.0f);
    EXPECT_FLOAT_EQ(claw->AttackInfo().BaseDamage(), 4.5f);
    EXPECT_EQ(gun->WeaponSound(), "GunShot") << "the sound is set after the damage, which resets it";
    EXPECT_EQ(claw->WeaponSound(), "") << "only a weapon entry of its own name counts";
    EXPECT_EQ(calls, (CallLog{"Gun.SetupWeapon", "Claw.SetupWeapon"}));
    EXPECT_FLOAT_EQ(touch->AttackInfo().BaseDamage(), 15.0f);
    EXPECT_FALSE(touch->AttackInfo().PerformKnockback());
    EXPECT_EQ(touch->AttackInfo().AttackStyle(), AttackStyle::Touch);
}

TEST_F(UnitTest, DamageAsThePlayersPercentageIgnoresTheMultiplier) {
    engine::SceneObject* hero = engine::SceneObject::Create("Hero");
    hero->SetTag("Player");
    auto* player = hero->AddComponent<TestPlayer>();
    player->SetMaxHealth(250.0f);
    level.player = player;
    level.damageMultiplier = 3.0f;
    unitData->defaultWeaponDamage = 10.0f;
    unitData->useDamageAsPlayersPercentage = true;
    RecordingWeapon* gun = nullptr;
    MakeUnit([&](TestUnit& u) { gun = AddWeapon(u, "Gun"); });
    // The 10 is read as ten percent of the player's maximum health, 250 * 0.10 = 25. Applying the
    // multiplier of 3 as well would give 75.
    EXPECT_FLOAT_EQ(gun->AttackInfo().BaseDamage(), 25.0f);
}

TEST_F(UnitTest, StoppingAnAttackVariantLeavesTheOverrideAndReturnsTheDefaultClip) {
    TestUnit* unit = MakeUnit();
    unit->UnitAttacking(true, UnitAttackAnimation::Attack2);
    ASSERT_EQ(Behind("DefaultAttack"), "DefaultAttackAnim2");
    ASSERT_TRUE(animator->GetBool("Shoot"));

    // When stopping, the variant passed in has no effect: the slot keeps the clip of Attack2, not
    // Attack3, and the caller gets the default clip back.
    const Unit::Clip clip = unit->UnitAttacking(false, UnitAttackAnimation::Attack3);
    EXPECT_EQ(NameOf(clip), "DefaultAttack");
    EXPECT_EQ(Behind("DefaultAttack"), "DefaultAttackAnim2");
    EXPECT_FALSE(animator->GetBool("Shoot"));
}

TEST_F(UnitTest, AVariantOutsideItsEnumerationIsOutOfRangeNamingTheParameter) {
    TestUnit* unit = MakeUnit();
    try {
        unit->UnitAttacking(true, static_cast<UnitAttackAnimation>(5));
        // ADD_FAILURE records a failure and does not throw std::out_of_range, so reaching this
        // line fails the test and the handler below cannot hide it.
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "attackAnimation");
    }
    try {
        unit->UnitRunAbility(static_cast<UnitAbility>(4));
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "ability");
    }
    EXPECT_EQ(Behind("DefaultAttack"), "DefaultAttack") << "nothing was overridden";
}

TEST_F(UnitTest, JumpSpeedIsTheClipLengthOverTheJumpTime) {
    TestUnit* unit = MakeUnit();
    const Unit::Clip jump = overrides->Get("DefaultJump");
    // "DefaultJump" lasts 1 second, so a jump of half a second needs double speed, 1 / 0.5 = 2,
    // and one of 0.25 needs 1 / 0.25 = 4. A clip that the controller does not hold gives 0 and
    // leaves the animator's last value.
    EXPECT_FLOAT_EQ(unit->SetJumpAnimationSpeed(0.5f, jump), 2.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("JumpSpeedMultiplier"), 2.0f);
    EXPECT_FLOAT_EQ(unit->SetJumpAnimationSpeed(0.25f, nullptr), 4.0f) << "the clip behind \"DefaultJump\"";
    EXPECT_FLOAT_EQ(unit->SetJumpAnimationSpeed(0.5f, MakeClip("Elsewhere", 1.0f)), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("JumpSpeedMultiplier"), 4.0f) << "nothing set without the clip";
}

TEST_F(UnitTest, ClipLengthByHashFollowsItsThreeRules) {
    TestUnit* unit = MakeUnit({}, "", true, [](engine::AnimatorController& shaped) {
        // The state runs at double speed, so that its length differs from its clip's.
        engine::AnimatorState& idle = shaped.Layers()[0].stateMachine.states[0];
        idle.clip = MakeClip("DefaultIdle", 0.75f);
        idle.speed = 2.0f;
    });
    driver.Step();
    struct Case {
        int hash;
        float length;
    };
    // The hash of the current state gives the state's length with its speed, 0.75 / 2 = 0.375. A
    // hash of -1 gives the clip's own 0.75, and a hash that is not the current state's gives 0.
    for (const Case& c : {Case{engine::Animator::StringToHash("Idle"), 0.375f}, Case{-1, 0.75f},
                          Case{engine::Animator::StringToHash("Shoot"), 0.0f}})
        EXPECT_FLOAT_EQ(unit->GetAnimationClipLenght(c.hash, 0), c.length) << c.hash;
}

TEST_F(UnitTest, SetupPositionMovesTheUnitToTheAvatarAndKeepsOnlyItsZAngle) {
    TestUnit* unit = MakeUnit([](TestUnit& u) { u.disablePerspectiveRotation = true; });
    unit->GetTransform()->SetEulerAngles(engine::Vector3(10.0f, 20.0f, 30.0f));
    AvatarOf(*unit)->SetPosition(engine::Vector3(3.0f, 4.0f, -1.0f));
    // Read before the call, since SetupPosition overwrites the rotation. Of the three angles only
    // this one may remain.
    const float z = unit->GetTransform()->EulerAngles().z;

    unit->SetupPosition();
    EXPECT_EQ(unit->GetTransform()->Position(), engine::Vector3(3.0f, 4.0f, -1.0f));
    EXPECT_LT(engine::Quaternion::Angle(unit->GetTransform()->Rotation(), engine::Quaternion::Euler(0.0f, 0.0f, z)),
              0.01f);
    EXPECT_EQ(AvatarOf(*unit)->LocalPosition(), engine::Vector3::Zero());
}

TEST_F(UnitTest, ALevelClearStopsTouchDamageReadinessAndTheBrain) {
    engine::Collider2D* area = nullptr;
    TestUnit* unit = MakeUnit([&](TestUnit& u) {
        auto* touch = u.GetSceneObject()->AddComponent<AreaDamageDealer>();
        area = u.GetSceneObject()->AddComponent<engine::BoxCollider2D>();
        u.touchDamageComponent = touch;
        u.GetSceneObject()->AddComponent<RecordingBrain>()->calls = &calls;
    });
    unit->SetReady(true);
    // Drops whatever was logged so far, so that the log below holds just the calls that the level
    // clear causes.
    calls.clear();

    level.levelCleared.Dispatch();
    EXPECT_FALSE(area->Enabled());
    EXPECT_FALSE(unit->Ready());
    EXPECT_EQ(calls, (CallLog{"Brain.StopMovementAndBehavior"}));
}

TEST_F(UnitTest, AnExplodingUnitNoLongerHearsTheLevelClear) {
    Unit* unit = engine::SceneObject::Create("Plain")->AddComponent<Unit>();
    unit->SetReady(true);
    unit->PrepareExplode();
    EXPECT_FALSE(unit->CanBeTargeted());
    // In the test before, this signal made the unit not ready. Here it comes after PrepareExplode
    // and Ready stays true, so the unit has stopped listening by then.
    level.levelCleared.Dispatch();
    EXPECT_TRUE(unit->Ready());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
