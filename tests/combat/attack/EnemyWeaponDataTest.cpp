/*
 * Makes one copy of the "Warlock" template from the test data and checks that the weapons on its
 * child objects carry the values and links stored there. The fixture points the asset root at that
 * data before the test body runs, and the test then looks each weapon up by the path of its
 * object. Links are compared by address with components found on the copy, so one that still led
 * into the template would fail. No weapon attacks and no frame is stepped, so everything checked
 * is the state right after Instantiate.
 */
#include "combat/attack/AreaRangedWeapon.h"
#include "combat/attack/AttackBoostModifier.h"
#include "combat/attack/BeamWeapon.h"
#include "combat/attack/Flamethrower.h"
#include "combat/attack/LineArea.h"
#include "combat/attack/LineRendererPositionIjector.h"
#include "combat/attack/Shotgun.h"
#include "combat/attack/SniperRifle.h"
#include "combat/attack/Spell.h"
#include "combat/attack/SpellWeapon.h"
#include "combat/attack/SplashMeleeWeapon.h"

#include "tests/engine/EngineTest.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class EnemyWeaponDataTest : public engine::test::EngineTest {
protected:
    // Load is given a bare name, so the root has to be in place first; the constructor runs ahead
    // of each test body.
    EnemyWeaponDataTest() { engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/combat/attack"); }

    // The object at a path of child names below the root ("Nozzle/Flame").
    static engine::SceneObject* At(engine::SceneObject* root, const std::string& path) {
        engine::Transform* at = root->GetTransform();
        std::size_t from = 0;
        // Each pass goes one name deeper. For "Nozzle/Flame" (12 characters) the first takes 0 to
        // 6 and moves on to 7, the second takes 7 to 12 and moves on to 13, which ends the loop. A
        // name that is not found ends it early and gives null.
        while (at != nullptr && from <= path.size()) {
            // After the last name find returns npos. Without the clamp to the path's length, npos
            // + 1 would wrap to 0 and the walk would start again at the first name.
            const std::size_t slash = std::min(path.find('/', from), path.size());
            at = at->Find(path.substr(from, slash - from));
            from = slash + 1;
        }
        return at != nullptr ? at->GetSceneObject() : nullptr;
    }
    template <class T>
    static T* Find(engine::SceneObject* root, const std::string& path) {
        // A missing object and a missing component both come back as null, so one null check in
        // the test covers either.
        engine::SceneObject* object = At(root, path);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
};

TEST_F(EnemyWeaponDataTest, TheWeaponsReadFromATemplateWithTheirEffectsAndLines) {
    const auto original = engine::Resources::Load<engine::Template>("Warlock");
    ASSERT_NE(original, nullptr);
    engine::LogCapture capture; // no run gives the ranged weapons a bullet manager
    engine::SceneObject* warlock = engine::Instantiate(original);
    ASSERT_NE(warlock, nullptr);

    auto* claw = Find<SplashMeleeWeapon>(warlock, "Claw");
    ASSERT_NE(claw, nullptr);
    // The weapon and its collider share the object "Claw", while the slash effect is a child of
    // it.
    EXPECT_EQ(claw->SplashArea(), Find<engine::BoxCollider2D>(warlock, "Claw"));
    EXPECT_FALSE(claw->SplashArea()->Enabled()) << "switched off when made";
    EXPECT_EQ(claw->attackEffect.Get(), At(warlock, "Claw/Slash"));
    EXPECT_TRUE(claw->collisionMask.Contains(8));
    EXPECT_FLOAT_EQ(claw->timeBeforeAttack, 0.25f);
    EXPECT_TRUE(claw->onlyModifiers);
    EXPECT_FALSE(claw->applyEffectRotation);
    ASSERT_EQ(claw->hitModifiers.size(), 1u);
    // The list holds modifiers by their base type. The cast gives null when the data produced
    // another kind, and the size check above makes index 0 readable.
    auto* boost = dynamic_cast<AttackBoostModifier*>(claw->hitModifiers[0].get());
    ASSERT_NE(boost, nullptr);
    EXPECT_FLOAT_EQ(boost->damageIncrementPercentage, 50.0f);

    auto* beam = Find<BeamWeapon>(warlock, "Eye");
    ASSERT_NE(beam, nullptr);
    ASSERT_NE(beam->beamSetup.Get(), nullptr);
    // The setup sits on the root and the weapon on "Eye", so this link has to be carried over
    // between two objects of the copy.
    EXPECT_EQ(beam->beamSetup.Get(), warlock->GetComponent<BeamSetup>());
    EXPECT_FLOAT_EQ(beam->beamSetup->TextureScrollSpeed(), 3.0f);
    EXPECT_FLOAT_EQ(beam->beamSetup->TextureLengthScale(), 4.0f);
    ASSERT_NE(beam->BeamLine(), nullptr) << "the line comes from the beam template's copy";
    EXPECT_FLOAT_EQ(beam->BeamLine()->StartWidth(), 0.4f);
    // The beam object made from the template hangs below the weapon itself, so it moves along with
    // it.
    EXPECT_EQ(beam->BeamObject()->GetTransform()->Parent(), beam->GetTransform());
    EXPECT_TRUE(beam->stopExternal);
    EXPECT_FLOAT_EQ(beam->beamEndOffset, 0.3f);
    EXPECT_FLOAT_EQ(beam->timeToTakeAnotherHit, 0.75f);
    EXPECT_FLOAT_EQ(beam->timePerformingAttack, 0.5f) << "the default";

    auto* flamethrower = Find<Flamethrower>(warlock, "Nozzle");
    ASSERT_NE(flamethrower, nullptr);
    EXPECT_EQ(flamethrower->bcollider.Get(), Find<engine::BoxCollider2D>(warlock, "Nozzle"));
    EXPECT_TRUE(flamethrower->bcollider->IsTrigger());
    EXPECT_EQ(flamethrower->flameParticleSystem.Get(), Find<engine::ParticleSystem>(warlock, "Nozzle/Flame"));
    EXPECT_FLOAT_EQ(Find<engine::ParticleSystemRenderer>(warlock, "Nozzle/Flame")->LengthScale(), 3.0f);
    EXPECT_FLOAT_EQ(flamethrower->flameMaxLength, 8.0f);
    EXPECT_EQ(flamethrower->effectType, EffectType::Poison);
    EXPECT_FLOAT_EQ(flamethrower->effectDuration, 3.0f);

    auto* rifle = Find<SniperRifle>(warlock, "Rifle");
    ASSERT_NE(rifle, nullptr);
    EXPECT_EQ(rifle->lineRenderer.Get(), Find<engine::LineRenderer>(warlock, "Rifle"));
    EXPECT_TRUE(rifle->laserCollisionMask.Contains(9));
    EXPECT_FLOAT_EQ(rifle->offset.z, -1.0f);

    auto* staff = Find<SpellWeapon>(warlock, "Staff");
    ASSERT_NE(staff, nullptr);
    EXPECT_EQ(staff->PreparedSpells(), 4);
    ASSERT_NE(staff->spellTemplate.Get(), nullptr);
    // Read from the template the staff refers to, not from one of its prepared spells.
    auto* spell = staff->spellTemplate->GetComponent<Spell>();
    ASSERT_NE(spell, nullptr);
    EXPECT_NE(spell->preSpell.Get(), nullptr);
    EXPECT_NE(spell->postSpell.Get(), nullptr);
    EXPECT_FALSE(spell->postSpell->Main().looping);
    EXPECT_TRUE(spell->mask.Contains(8));
    EXPECT_TRUE(spell->shakeCamera);

    auto* shotgun = Find<Shotgun>(warlock, "Blunderbuss");
    ASSERT_NE(shotgun, nullptr);
    EXPECT_EQ(shotgun->repeat, 3);
    EXPECT_FLOAT_EQ(shotgun->dispersion, 60.0f);
    EXPECT_FLOAT_EQ(shotgun->minDispersion, 5.0f);
    auto* ring = Find<AreaRangedWeapon>(warlock, "Ring");
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->projectileCount, 12);
    EXPECT_FLOAT_EQ(ring->innerRadius, 1.5f);
    EXPECT_FLOAT_EQ(ring->outerRadius, 3.0f);

    auto* area = Find<LineArea>(warlock, "Zap");
    ASSERT_NE(area, nullptr);
    ASSERT_EQ(area->ControledLineRenderers.size(), 1u);
    // The renderer and the capsule are both on "Zap", the area's own object.
    EXPECT_EQ(area->ControledLineRenderers[0].Get(), Find<engine::LineRenderer>(warlock, "Zap"));
    EXPECT_EQ(area->Capsule(), Find<engine::CapsuleCollider2D>(warlock, "Zap"));
    auto* follower = Find<LineRendererPositionIjector>(warlock, "Zap");
    ASSERT_NE(follower, nullptr);
    ASSERT_EQ(follower->_transformsToFollow.size(), 2u);
    // The second followed transform is in another branch than "Zap", so the link crosses siblings.
    // At cannot return null here, because the staff was found above.
    EXPECT_EQ(follower->_transformsToFollow[1].Get(), At(warlock, "Staff")->GetTransform());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
