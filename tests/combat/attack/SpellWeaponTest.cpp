/*
 * Takes a spell from cast to return: the staff's Attack spawns a pooled spell at the target, a
 * warning effect plays, then a blast during which the spell's circle damages units that enter it.
 * When the spell ends it goes back to the enemy projectile pool and the staff stops attacking.
 * Templates are built here with chosen effect lengths, and tests step frames to reach a phase.
 * Other cases cover a caster that dies, a spell without a blast and a staff without a template.
 */
#include "combat/attack/SpellWeapon.h"
#include "combat/attack/Spell.h"

#include "tests/combat/support/ProjectileFixture.h"

#include "persistence/audio/SoundModel.h"

#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/CameraShake.h"
#include "engine/render/CameraShakePreset.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class SpellWeaponTest : public ProjectileFixture {
protected:
    // A spell template with a circle of radius 1; effects that play for that long (none for 0).
    engine::SceneObject* MakeSpellTemplate(float warning, float blast) {
        engine::SceneObject* root = engine::SceneObject::Create("Meteor");
        // Made inactive before any component is added, so the template does not run as a spell
        // itself and SpawnedSpells() does not count it.
        root->SetActive(false);
        root->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        root->AddComponent<engine::CircleCollider2D>()->SetRadius(1.0f);
        auto* spell = root->AddComponent<Spell>();
        // Limits the spell to the unit layer, where the victims are expected.
        spell->mask = engine::LayerMask(1 << UnitLayer);
        // A length of 0 creates no effect and leaves the spell's field as it was, which is how a
        // test gets a spell without a blast.
        if (warning > 0.0f) spell->preSpell = MakeEffect(*root, "Warning", warning);
        if (blast > 0.0f) spell->postSpell = MakeEffect(*root, "Blast", blast);
        return root;
    }
    engine::ParticleSystem* MakeEffect(engine::SceneObject& parent, const std::string& name, float seconds) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->GetTransform()->SetParent(parent.GetTransform(), false);
        auto* particles = object->AddComponent<engine::ParticleSystem>();
        particles->Main().duration = seconds;
        particles->Main().looping = false;
        particles->Main().playOnAwake = false;
        // Particles that live 0.01 s cannot outlast the duration by much, so a 0.2 s effect is
        // over soon after 0.2 s.
        particles->Main().startLifetime = engine::MinMaxCurve(0.01f);
        return particles;
    }
    // Replaces the fixture's shooter with a unit that carries the staff. The callback fills in the
    // local pointer, so it has to run before MakeUnit returns. A null template is accepted, for
    // the failing cast.
    SpellWeapon* MakeCaster(engine::SceneObject* spellTemplate) {
        SpellWeapon* staff = nullptr;
        shooter = MakeUnit([&](TestUnit& unit) {
            engine::SceneObject* object = engine::SceneObject::Create("Staff");
            object->GetTransform()->SetParent(unit.GetTransform(), false);
            staff = object->AddComponent<SpellWeapon>();
            staff->spellTemplate = spellTemplate;
            unit.weapons.emplace_back(staff);
        });
        // This 20 is the damage that the blast test later expects in each hit.
        staff->SetupWeapon(20.0f);
        return staff;
    }
    // The spell objects out of the enemy projectile pool.
    std::vector<Spell*> SpawnedSpells() {
        std::vector<Spell*> out;
        // The activity test leaves out the template as well as instances that have gone back to
        // the pool.
        for (Spell* spell : engine::SceneObject::FindObjectsOfType<Spell>())
            if (spell->GetSceneObject()->ActiveInHierarchy()) out.push_back(spell);
        return out;
    }
};

TEST_F(SpellWeaponTest, TheCastPlaysBothSoundsSpawnsTheSpellAtTheTargetTiltedAndReturnsItWhenItEnds) {
    engine::SceneObject::Create("Sounds")->AddComponent<SoundModel>()->ShootWhoosh = "Whoosh";
    SpellWeapon* staff = MakeCaster(MakeSpellTemplate(0.2f, 0.3f));
    const std::vector<SoundData> sounds = {{SoundType::Weapon, "Staff", "Chant"}};
    staff->SetSoundData(&sounds);
    const std::size_t played = engine::SoundMiddleware::PlayedSounds().size();
    const engine::Vector3 target(3.0f, 4.0f, 0.0f);
    staff->Attack(target);
    ASSERT_EQ(engine::SoundMiddleware::PlayedSounds().size(), played + 2);
    // The old count is the index of the first new sound, so this also fixes the order: the
    // weapon's own sound, then the shared one.
    EXPECT_EQ(engine::SoundMiddleware::PlayedSounds()[played].group, "Chant");
    EXPECT_EQ(engine::SoundMiddleware::PlayedSounds()[played + 1].group, "Whoosh");
    EXPECT_TRUE(staff->IsAttacking());

    const std::vector<Spell*> spells = SpawnedSpells();
    ASSERT_EQ(spells.size(), 1u);
    Spell* spell = spells[0];
    EXPECT_TRUE(spell->IsRunning());
    EXPECT_EQ(spell->OwningWeapon(), staff);
    EXPECT_TRUE(platform::spawnpool::SpawnPools::Get(Pools::EnemyProjectilesPoolID)->IsSpawned(spell->GetTransform()));
    const engine::Vector3 at = spell->GetTransform()->Position();
    EXPECT_NEAR((at - target).Magnitude(), 0.0f, 1e-4f);
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1. The expected tilt is 30 degrees about x.
    EXPECT_NEAR(std::abs(engine::Quaternion::Dot(spell->GetTransform()->Rotation(),
                                                 engine::Quaternion::Euler(30.0f, 0.0f, 0.0f))),
                1.0f, 1e-4f);

    // Has to outlast the 0.2 s warning and the 0.3 s blast together.
    Frames(40);
    EXPECT_FALSE(spell->IsRunning());
    EXPECT_FALSE(staff->IsAttacking());
    // Returning to the pool deactivates the spell without destroying it, so the pointer can still
    // be read here.
    EXPECT_FALSE(platform::spawnpool::SpawnPools::Get(Pools::EnemyProjectilesPoolID)->IsSpawned(spell->GetTransform()));
    EXPECT_TRUE(SpawnedSpells().empty());
}

TEST_F(SpellWeaponTest, ACasterThatDiesMidCastReturnsTheSpellToItsPool) {
    SpellWeapon* staff = MakeCaster(MakeSpellTemplate(0.5f, 0.5f));
    staff->Attack(engine::Vector3(3.0f, 4.0f, 0.0f));
    // Collected before the death, as a returned spell is no longer found by SpawnedSpells().
    const std::vector<Spell*> spells = SpawnedSpells();
    ASSERT_EQ(spells.size(), 1u);
    Frames(3);
    // Makes sure that the death interrupts a running spell; three frames are well inside the 0.5 s
    // warning.
    ASSERT_TRUE(spells[0]->IsRunning());
    shooter->DieImmediately();
    Frames(60);
    EXPECT_FALSE(
        platform::spawnpool::SpawnPools::Get(Pools::EnemyProjectilesPoolID)->IsSpawned(spells[0]->GetTransform()));
    EXPECT_TRUE(SpawnedSpells().empty());
}

TEST_F(SpellWeaponTest, TheCircleHurtsOnlyWhileTheBlastPlaysAndHitsEachEntryOnceWithASpellCopy) {
    auto* shaker = engine::SceneObject::Create("Camera")->AddComponent<engine::CameraShake>();
    level.shaker = shaker;
    engine::SceneObject* meteor = MakeSpellTemplate(0.2f, 0.4f);
    // Set on the template before the cast, so that the spawned copy carries the shake settings.
    meteor->GetComponent<Spell>()->shakeCamera = true;
    meteor->GetComponent<Spell>()->cameraShakePreset = engine::CameraShakePreset::Create("Impact", 0.2f, 0.1f, 10.0f);
    SpellWeapon* staff = MakeCaster(meteor);
    const engine::Vector3 target(0.0f, 6.0f, 0.0f);
    TestUnit* victim = MakeTarget(target);
    std::vector<Unit*> attackers;
    // Records who is credited with each hit, for the check that it is the caster.
    attacks->UnitDamagedTarget().AddListener(base::signals::Signal<Unit*, IDamageble*>::Callback::FromLambda(
        [&attackers](Unit* attacker, IDamageble*) { attackers.push_back(attacker); }));
    staff->Attack(target);
    Spell* spell = SpawnedSpells().at(0);
    engine::CircleCollider2D* circle = spell->SpellCollider();
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->IsTrigger());

    int frame = 0;
    // Steps until the circle comes on, for at most 40 frames, so a circle that stays off fails the
    // assertion below and does not hang the test. The loop ends with the number of frames stepped.
    for (; frame < 40 && !circle->Enabled(); ++frame) {
        Frames(1);
        if (spell->preSpell->IsPlaying()) {
            EXPECT_FALSE(circle->Enabled()) << "the warning is harmless";
        }
    }
    ASSERT_TRUE(circle->Enabled());
    EXPECT_GE(frame, 9) << "not before the warning's 0.2 s";
    ASSERT_EQ(shaker->Records().size(), 1u) << "the camera shakes as the circle comes on";
    EXPECT_EQ(shaker->Records()[0].preset, spell->cameraShakePreset);
    // The victim already stands in the circle, but switching the collider on does not hurt it yet;
    // the entry is reported in the frames that follow.
    EXPECT_TRUE(victim->hits.empty());
    Frames(3);
    EXPECT_EQ(victim->hits.size(), 1u);
    Frames(3);
    EXPECT_EQ(victim->hits.size(), 1u) << "staying inside is not a new entry";
    // Out and back in while the blast plays: a second entry.
    victim->GetTransform()->SetPosition(engine::Vector3(10.0f, 6.0f, 0.0f));
    Frames(2);
    victim->GetTransform()->SetPosition(target);
    Frames(2);
    EXPECT_EQ(victim->hits.size(), 2u);
    // Runs the rest of the spell, so the final count would include any late hit.
    for (frame = 0; frame < 40 && spell->IsRunning(); ++frame) Frames(1);
    EXPECT_FALSE(circle->Enabled());
    ASSERT_EQ(victim->hits.size(), 2u) << "once per entry";
    for (const TestUnit::Hit& hit : victim->hits) {
        EXPECT_FALSE(hit.info.PerformKnockback());
        EXPECT_FLOAT_EQ(hit.info.Damage(), 20.0f);
    }
    EXPECT_EQ(attackers, (std::vector<Unit*>{shooter, shooter}));
    // The hits above carry no knockback while the weapon's own attack still does, so the spell
    // must change a copy and leave the weapon's data alone.
    EXPECT_TRUE(staff->AttackInfo().PerformKnockback()) << "the weapon's own attack is untouched";
    EXPECT_EQ(staff->AttackInfo().AttackStyle(), AttackStyle::Unknown);
}

TEST_F(SpellWeaponTest, ASpellWithoutABlastNeverDamages) {
    SpellWeapon* staff = MakeCaster(MakeSpellTemplate(0.1f, 0.0f));
    const engine::Vector3 target(0.0f, 6.0f, 0.0f);
    // Standing at the target from the start, the victim would be hit if the circle came on at any
    // time.
    TestUnit* victim = MakeTarget(target);
    staff->Attack(target);
    Spell* spell = SpawnedSpells().at(0);
    for (int frame = 0; frame < 30; ++frame) {
        // Checked before each step, so the state right after the cast is covered as well.
        EXPECT_FALSE(spell->SpellCollider()->Enabled()) << frame;
        Frames(1);
    }
    EXPECT_FALSE(staff->IsAttacking());
    EXPECT_TRUE(victim->hits.empty());
}

TEST_F(SpellWeaponTest, ACastWithNothingToSpawnWarnsAndEndsTheAttack) {
    SpellWeapon* staff = MakeCaster(nullptr);
    // Created ahead of the attack, so that the warning is logged while the capture exists.
    engine::LogCapture log;
    staff->Attack(engine::Vector3(0.0f, 6.0f, 0.0f));
    // No frames are stepped: a cast that cannot spawn ends the attack before Attack returns.
    EXPECT_FALSE(staff->IsAttacking());
    EXPECT_TRUE(log.Contains("'Staff' could not cast: no spell template"));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
