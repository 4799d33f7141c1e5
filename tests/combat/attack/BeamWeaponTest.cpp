/*
 * Runs BeamWeapon and ConnectingBeamWeapon through simulated frames and checks hit timing, beam
 * shape, target tracking and stopping. A test builds a beam with MakeBeam, starts it with Attack
 * on a point or a transform, advances time with Frames or Seconds, and then reads the line, the
 * end pieces and the state flags. IsCasting is false while the beam still charges and true once it
 * is on. A ConnectingBeamWeapon sits on the same object and passes its attacks on to the beam,
 * aimed at its own target.
 */
#include "combat/attack/BeamWeapon.h"
#include "combat/attack/ConnectingBeamWeapon.h"

#include "tests/combat/support/ProjectileFixture.h"

#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Compares each component with a tolerance of 0.001, since positions that pass through normalising
// and scaling are rarely exact; the label tells in a failure which position was wrong.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

class BeamWeaponTest : public ProjectileFixture {
protected:
    BeamWeaponTest() {
        engine::SceneObject* look = engine::SceneObject::Create("BeamLook");
        setup = look->AddComponent<BeamSetup>();
        setup->beamTemplate = MakePiece("Beam", true);
        setup->beamStartTemplate = MakePiece("BeamStart", false);
        setup->beamImpactTemplate = MakePiece("BeamImpact", false);
    }
    engine::SceneObject* MakePiece(const std::string& name, bool withLine) {
        engine::SceneObject* piece = engine::SceneObject::Create(name);
        // Templates are kept inactive so that they do not take part in the scene themselves.
        piece->SetActive(false);
        if (withLine) piece->AddComponent<engine::LineRenderer>();
        return piece;
    }
    // A beam on a child of a new unit, hitting the unit and wall layers.
    BeamWeapon* MakeBeam(const std::function<void(BeamWeapon&)>& configure = {}) {
        // Filled inside the callback below, which has run by the time MakeUnit returns.
        BeamWeapon* beam = nullptr;
        shooter = MakeUnit([&](TestUnit& unit) {
            engine::SceneObject* object = engine::SceneObject::Create("Eye");
            // Passing false keeps the local pose, so the weapon moves along with the unit instead
            // of holding its world position.
            object->GetTransform()->SetParent(unit.GetTransform(), false);
            beam = object->AddComponent<BeamWeapon>();
            beam->beamSetup = setup;
            // The mask holds one bit per layer number, so a layer left out here does not stop the
            // beam and is not hit by it.
            beam->collisionMask = engine::LayerMask((1 << UnitLayer) | (1 << WallLayer));
            // Runs after the defaults above, so a test can override them, and before SetupWeapon,
            // so the weapon is set up with the final values.
            if (configure) configure(*beam);
            unit.weapons.emplace_back(beam);
        });
        beam->SetupWeapon(10.0f);
        return beam;
    }
    // Adding 0.5 rounds to the nearest whole frame. With a step of 0.02, 0.3 seconds should be 15
    // frames, but a float quotient just below 15 would be cut to 14 without it.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / engine::Time::FixedDeltaTime() + 0.5f)); }

    BeamSetup* setup = nullptr;
};

// Three hits within 1.21 seconds span two full pauses of 0.5 seconds. The gap may be off by two
// steps because time advances only in whole frames.
TEST_F(BeamWeaponTest, AUnitStayingInTheBeamIsHitOnceEveryPauseAndStoppingDoesNotCutAPause) {
    // With stopExternal the beam stays on until StopAttack, so only the pause limits how often the
    // target is hit.
    BeamWeapon* beam = MakeBeam([](BeamWeapon& w) { w.stopExternal = true; });
    TestUnit* target = MakeTarget(engine::Vector3(0.0f, 5.0f, 0.0f));
    beam->Attack(engine::Vector3(0.0f, 8.0f, 0.0f));
    Seconds(1.21f);
    ASSERT_EQ(target->hits.size(), 3u);
    for (std::size_t i = 1; i < target->hits.size(); ++i)
        EXPECT_NEAR(target->hits[i].time - target->hits[i - 1].time, 0.5f, 2.0f * engine::Time::FixedDeltaTime());

    // Switched off just after a hit and on again: the running pause still holds the next hit back.
    Seconds(0.3f);
    const float lastHit = target->hits.back().time;
    ASSERT_FALSE(beam->CanHit());
    beam->StopAttack();
    EXPECT_FALSE(beam->IsCasting());
    beam->Attack(engine::Vector3(0.0f, 8.0f, 0.0f));
    Seconds(0.5f);
    // Exactly one more hit is expected. Had StopAttack reset the pause, the renewed attack could
    // have hit at once, less than 0.5 seconds after the last hit.
    ASSERT_EQ(target->hits.size(), 4u);
    EXPECT_GE(target->hits.back().time - lastHit, 0.5f - 1e-4f);
}

// The beam stops 0.2 short of what it reaches. With a free path to y = 8 it ends at 7.8; the wall
// is centred at 4 and 1 high, so its near face is at 3.5 and the beam ends at 3.3.
TEST_F(BeamWeaponTest, TheBeamEndsAtTheFirstHitOrAtTheTargetPulledBack) {
    struct Case {
        bool wall;
        engine::Vector3 end;
    };
    for (const Case& c : {Case{false, engine::Vector3(0.0f, 8.0f - 0.2f, 0.0f)},
                          Case{true, engine::Vector3(0.0f, 3.5f - 0.2f, 0.0f)}}) {
        SCOPED_TRACE(c.wall);
        BeamWeapon* beam = MakeBeam([](BeamWeapon& w) { w.stopExternal = true; });
        engine::BoxCollider2D* wall =
            c.wall ? MakeWall(engine::Vector3(0.0f, 4.0f, 0.0f), engine::Vector2(4.0f, 1.0f)) : nullptr;
        beam->Attack(engine::Vector3(0.0f, 8.0f, 0.0f));
        Frames(2);
        ASSERT_TRUE(beam->IsCasting());
        engine::LineRenderer* line = beam->BeamLine();
        ASSERT_NE(line, nullptr);
        const engine::Vector3 origin = beam->AttackRootFloorPosition();
        ExpectNear(line->GetPosition(0), origin, "start");
        const engine::Vector3 end = line->GetPosition(1);
        EXPECT_NEAR(end.x, c.end.x, 1e-3f);
        EXPECT_NEAR(end.y, c.end.y, 1e-3f);
        ExpectNear(beam->BeamImpactObject()->GetTransform()->Position(), end, "impact");
        ExpectNear(beam->BeamStartObject()->GetTransform()->Position(), origin, "start effect");
        // Turned in the floor plane.
        const engine::Vector3 along = engine::Vector3(end.x - origin.x, end.y - origin.y, 0.0f).Normalized();
        ExpectNear(beam->BeamStartObject()->GetTransform()->Up(), along, "start faces the end");
        ExpectNear(beam->BeamImpactObject()->GetTransform()->Up(), along * -1.0f, "impact faces back");
        const std::shared_ptr<engine::Material>& material = line->GetMaterial();
        // The texture repeats once per 10 units of beam, so a beam of 5 units has a scale of 0.5
        // and the pattern is not stretched as the length changes.
        EXPECT_NEAR(material->GetTextureScale(engine::Material::kMainTexture).x, (end - origin).Magnitude() / 10.0f,
                    1e-4f);
        // The offset is read first because the scroll has already begun; only the change over ten
        // frames is checked. It falls by 5 per second, which at a step of 0.02 makes 1.0 in ten
        // frames.
        const float offset = material->GetTextureOffset(engine::Material::kMainTexture).x;
        Frames(10);
        EXPECT_NEAR(material->GetTextureOffset(engine::Material::kMainTexture).x,
                    offset - 10 * engine::Time::FixedDeltaTime() * 5.0f, 1e-4f);
        beam->StopAttack();
        if (wall != nullptr) wall->GetSceneObject()->SetActive(false);
    }
}

// The checks fall 0.1, 0.3 and 0.9 seconds after the attack starts: in the 0.2 second charge, with
// the beam on, and after the default performing time has run out. At the last one only the beam
// with stopExternal is still on.
TEST_F(BeamWeaponTest, WithoutAnExternalStopTheBeamHidesAfterItsTimeAndReturnsItsPieces) {
    struct Case {
        bool stopExternal;
        bool castingAfter;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.stopExternal);
        BeamWeapon* beam = MakeBeam([&](BeamWeapon& w) {
            w.stopExternal = c.stopExternal;
            w.timeBeforeAttack = 0.2f;
        });
        EXPECT_FALSE(beam->BeamObject()->ActiveSelf()) << "made hidden";
        beam->Attack(engine::Vector3(0.0f, 8.0f, 0.0f));
        Seconds(0.1f);
        EXPECT_FALSE(beam->IsCasting()) << "charging";
        Seconds(0.2f);
        EXPECT_TRUE(beam->IsCasting());
        EXPECT_TRUE(beam->BeamObject()->ActiveSelf());
        Seconds(0.6f);
        EXPECT_EQ(beam->IsCasting(), c.castingAfter);
        EXPECT_EQ(beam->IsAttacking(), c.castingAfter);
        // For the first case the beam has already ended by itself, so this also covers stopping a
        // beam that is off; the pieces must be hidden and back at the weapon either way.
        beam->StopAttack();
        for (engine::SceneObject* piece : {beam->BeamObject(), beam->BeamStartObject(), beam->BeamImpactObject()}) {
            EXPECT_FALSE(piece->ActiveSelf());
            ExpectNear(piece->GetTransform()->Position(), beam->GetTransform()->Position(), "back at the weapon");
        }
    }
}

TEST_F(BeamWeaponTest, ATrackedTransformMovesTheTargetEveryFrame) {
    BeamWeapon* beam = MakeBeam([](BeamWeapon& w) { w.stopExternal = true; });
    engine::Transform* prey = engine::SceneObject::Create("Prey")->GetTransform();
    prey->SetPosition(engine::Vector3(2.0f, 6.0f, 0.0f));
    beam->Attack(prey);
    // The target is set by Attack itself, so it is right before any frame has run.
    ExpectNear(beam->Target(), prey->Position(), "the transform's position at once");
    Frames(2);
    prey->SetPosition(engine::Vector3(-3.0f, 4.0f, 0.0f));
    Frames(1);
    ExpectNear(beam->Target(), prey->Position(), "followed");
    // The expected end is the prey's position moved 0.2 back along the line to the weapon's root,
    // the same shortening as for a point target.
    ExpectNear(beam->BeamLine()->GetPosition(1),
               prey->Position() - (prey->Position() - beam->AttackRootFloorPosition()).Normalized() * 0.2f,
               "the beam runs to it");
    // A point attack stops the tracking.
    beam->Attack(engine::Vector3(0.0f, 9.0f, 0.0f));
    prey->SetPosition(engine::Vector3(5.0f, 5.0f, 0.0f));
    Frames(1);
    ExpectNear(beam->Target(), engine::Vector3(0.0f, 9.0f, 0.0f), "no longer tracked");
}

TEST_F(BeamWeaponTest, StoppingATransformAttackLeavesNoRoutineThatSwitchesTheBeamLater) {
    BeamWeapon* beam = MakeBeam([](BeamWeapon& w) {
        w.timeBeforeAttack = 0.2f;
        w.timePerformingAttack = 0.3f;
    });
    engine::Transform* prey = engine::SceneObject::Create("Prey")->GetTransform();
    prey->SetPosition(engine::Vector3(0.0f, 6.0f, 0.0f));
    beam->Attack(prey);
    Frames(1);
    beam->StopAttack();
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        ASSERT_FALSE(beam->IsCasting()) << frame;
        ASSERT_FALSE(beam->BeamObject()->ActiveSelf()) << frame;
    }
    EXPECT_FALSE(beam->IsAttacking());

    // A later tracked beam runs its full time: no earlier routine cuts it short.
    beam->Attack(prey);
    // The beam should be on from 0.2 to 0.5 seconds after the attack, so it is sampled at 0.3 and
    // 0.4, where it is on, and at 0.6, where it is off.
    Seconds(0.3f);
    EXPECT_TRUE(beam->IsCasting());
    Seconds(0.1f);
    EXPECT_TRUE(beam->IsCasting());
    Seconds(0.2f);
    EXPECT_FALSE(beam->IsCasting());
}

TEST_F(BeamWeaponTest, AConnectingBeamAlwaysBeamsAtItsDesignerTarget) {
    engine::Transform* partner = engine::SceneObject::Create("Partner")->GetTransform();
    partner->SetPosition(engine::Vector3(4.0f, 4.0f, 0.0f));
    ConnectingBeamWeapon* connecting = nullptr;
    BeamWeapon* beam = MakeBeam([&](BeamWeapon& w) {
        w.stopExternal = true;
        // Added to the beam's own object, which is how its Beam() comes to return this weapon.
        connecting = w.GetSceneObject()->AddComponent<ConnectingBeamWeapon>();
        connecting->target = partner;
    });
    ASSERT_EQ(connecting->Beam(), beam);
    connecting->Attack(engine::Vector3(-7.0f, 1.0f, 0.0f));
    ExpectNear(beam->Target(), partner->Position(), "the point is ignored");
    Frames(2);
    EXPECT_TRUE(beam->IsCasting());
    partner->SetPosition(engine::Vector3(1.0f, 6.0f, 0.0f));
    Frames(1);
    ExpectNear(beam->Target(), partner->Position(), "and followed");
    connecting->StopAttack();
    EXPECT_FALSE(beam->IsCasting());
    EXPECT_FALSE(beam->IsAttacking());
}

TEST_F(BeamWeaponTest, AConnectingBeamIsAttackingWhileItsBeamIs) {
    engine::Transform* partner = engine::SceneObject::Create("Partner")->GetTransform();
    partner->SetPosition(engine::Vector3(4.0f, 4.0f, 0.0f));
    ConnectingBeamWeapon* connecting = nullptr;
    BeamWeapon* beam = MakeBeam([&](BeamWeapon& w) {
        // Without stopExternal the beam ends by itself after 0.5 seconds. IsAttacking of the
        // connecting weapon has to follow that, since nobody calls its StopAttack in this half of
        // the test.
        w.timePerformingAttack = 0.5f;
        connecting = w.GetSceneObject()->AddComponent<ConnectingBeamWeapon>();
        connecting->target = partner;
    });
    EXPECT_FALSE(connecting->IsAttacking());
    connecting->Attack();
    EXPECT_TRUE(connecting->IsAttacking());
    Seconds(0.25f);
    EXPECT_TRUE(connecting->IsAttacking());
    Seconds(0.5f);
    EXPECT_FALSE(beam->IsAttacking());
    EXPECT_FALSE(connecting->IsAttacking()) << "its beam ended the attack";

    // A second attack shows that the weapon can be used again after its beam ran out, and that
    // stopping it through the connecting weapon ends it at once.
    connecting->Attack();
    EXPECT_TRUE(connecting->IsAttacking());
    connecting->StopAttack();
    EXPECT_FALSE(connecting->IsAttacking());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
