/*
 * Exercises a ranged weapon from the outside: a test builds a shooter through the fixture, fires
 * it with Attack or TopDownShoot, and reads the result from the scene. The muzzle tests cover two
 * modes, one where the weapon adopts the given effect object and replays it, and one where it
 * leaves that object alone and copies it for each shot. The last test covers shots that appear at
 * the target and follows them through the ProjectileSpawned signal. The muzzle is assigned inside
 * the callback given to MakeShooter, so the weapon is already configured when that call returns.
 */
#include "combat/attack/RangedWeapon.h"
#include "combat/units/RotationImunizer.h"

#include "tests/combat/support/ProjectileFixture.h"

#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class RangedWeaponTest : public ProjectileFixture {
protected:
    // A muzzle object, placed off the origin, whose particles sit on a child and wait to be played.
    static engine::SceneObject* MakeMuzzle(const std::string& name) {
        engine::SceneObject* muzzle = engine::SceneObject::Create(name);
        muzzle->GetTransform()->SetLocalPosition(engine::Vector3(0.0f, 0.5f, 0.0f));
        engine::SceneObject* flash = engine::SceneObject::Create("Flash");
        flash->GetTransform()->SetParent(muzzle->GetTransform(), false);
        auto* particles = flash->AddComponent<engine::ParticleSystem>();
        // Looping keeps the system playing however many frames a test steps, and the Stop with
        // clear below leaves it idle, so a later IsPlaying() shows that the weapon started it.
        particles->Main().playOnAwake = false;
        particles->Main().looping = true;
        particles->Emission().enabled = false;
        particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        return muzzle;
    }

    // Looks at direct children only. With position 0, rfind can match nowhere but at the start, so
    // "Muzzle(" finds "Muzzle(Clone)" but not "Muzzle".
    static std::vector<engine::SceneObject*> ChildrenNamed(engine::Transform* parent, const std::string& prefix) {
        std::vector<engine::SceneObject*> found;
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
            engine::SceneObject* child = parent->GetChild(i)->GetSceneObject();
            if (child->Name().rfind(prefix, 0) == 0) found.push_back(child);
        }
        return found;
    }
};

TEST_F(RangedWeaponTest, AKeptMuzzleMovesUnderTheAttackRootAndPlaysOnEveryShot) {
    engine::SceneObject* muzzle = MakeMuzzle("Muzzle");
    auto* particles = muzzle->GetComponentInChildren<engine::ParticleSystem>(true);
    RangedWeapon* weapon = MakeShooter<RangedWeapon>("", [&](RangedWeapon& w) { w.projectileMuzzle = muzzle; });
    EXPECT_EQ(muzzle->GetTransform()->Parent(), weapon->AttackRoot());
    EXPECT_EQ(muzzle->GetTransform()->LocalPosition(), engine::Vector3(0.0f, 0.5f, 0.0f)) << "its local placement";
    EXPECT_FALSE(particles->IsPlaying());

    weapon->Attack(engine::Vector3(0.0f, 10.0f, 0.0f));
    EXPECT_TRUE(particles->IsPlaying());
    Frames(5);
    // Five frames bring the playback time above zero; from zero, a restart could not show up as a
    // smaller time.
    const float played = particles->GetTime();
    ASSERT_GT(played, 0.0f);
    weapon->Attack(engine::Vector3(0.0f, 10.0f, 0.0f));
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_LT(particles->GetTime(), played) << "a playing muzzle starts over";
    // The open parenthesis keeps the adopted muzzle, itself a child of this root, out of the
    // search.
    EXPECT_TRUE(ChildrenNamed(weapon->AttackRoot(), "Muzzle(").empty()) << "no copies are made";
}

TEST_F(RangedWeaponTest, ANewMuzzlePerShotIsACopyUnderTheAttackRootThatKeepsItsWorldRotation) {
    engine::SceneObject* muzzle = MakeMuzzle("Spark");
    RangedWeapon* weapon = MakeShooter<RangedWeapon>("", [&](RangedWeapon& w) {
        w.projectileMuzzle = muzzle;
        w.createNewMuzzle = true;
    });
    EXPECT_EQ(muzzle->GetTransform()->Parent(), nullptr) << "the template stays where it is";
    for (int shot = 0; shot < 2; ++shot) weapon->Attack(engine::Vector3(0.0f, 10.0f, 0.0f));

    std::vector<engine::SceneObject*> copies;
    // Copies are recognised by the particle system on or below them, so the count does not depend
    // on how a copy is named.
    for (std::size_t i = 0; i < weapon->AttackRoot()->ChildCount(); ++i) {
        engine::SceneObject* child = weapon->AttackRoot()->GetChild(i)->GetSceneObject();
        if (child != muzzle && child->GetComponentInChildren<engine::ParticleSystem>(true) != nullptr)
            copies.push_back(child);
    }
    // Fatal, because copies.back() below is undefined on an empty vector.
    ASSERT_EQ(copies.size(), 2u) << "one copy per shot";
    for (engine::SceneObject* copy : copies) {
        EXPECT_NE(copy->GetComponent<RotationImunizer>(), nullptr);
        EXPECT_EQ(copy->GetTransform()->LocalPosition(), engine::Vector3(0.0f, 0.5f, 0.0f));
    }
    EXPECT_TRUE(copies.back()->GetComponentInChildren<engine::ParticleSystem>(true)->IsPlaying());
}

TEST_F(RangedWeaponTest, TopDownShootSpawnsTheTemplateAtTheTargetAndRecordsTheStart) {
    // With no speed, the position read back is where the shot was placed, not where flight has
    // taken it.
    projectileTemplate->GetComponent<AProjectile>()->speed = 0.0f;
    engine::SceneObject* bolt = MakeProjectileTemplate("Bolt");
    bolt->GetComponent<AProjectile>()->speed = 0.0f;
    RangedWeapon* weapon = MakeShooter();
    std::vector<AProjectile*> announced;
    weapon->ProjectileSpawned.AddListener(base::signals::Signal<AProjectile*>::Callback::FromLambda(
        [&announced](AProjectile* p) { announced.push_back(p); }));
    struct Case {
        engine::SceneObject* given;
        const char* expectedName;
    };
    const engine::Vector3 start(1.0f, 2.0f, 0.0f);
    const engine::Vector3 target(4.0f, -3.0f, 0.0f);
    const engine::Quaternion rotation = engine::Quaternion::Euler(0.0f, 0.0f, 30.0f);
    // A null template falls back to the weapon's own, giving a name that begins with "Arrow";
    // passing the bolt overrides it for that call.
    for (const Case& c : {Case{nullptr, "Arrow"}, Case{bolt, "Bolt"}}) {
        AProjectile* shot = weapon->TopDownShoot(start, rotation, target, c.given);
        ASSERT_NE(shot, nullptr) << c.expectedName;
        EXPECT_EQ(shot->GetSceneObject()->Name().rfind(c.expectedName, 0), 0u) << shot->GetSceneObject()->Name();
        EXPECT_EQ(shot->GetTransform()->Position(), target) << c.expectedName;
        EXPECT_TRUE(shot->GetTransform()->Rotation() == rotation) << c.expectedName;
        // The object sits at the target (4, -3), yet its recorded spawn position is the start (1,
        // 2), so the two must not be taken for the same point.
        EXPECT_EQ(shot->SpawnPosition(), start) << c.expectedName;
        ASSERT_FALSE(announced.empty());
        EXPECT_EQ(announced.back(), shot);
    }
    // Two calls, two announcements: a shot announced twice would pass the back() check above but
    // fail here.
    EXPECT_EQ(announced.size(), 2u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
