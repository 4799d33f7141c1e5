/*
 * Builds small 2D physics scenes and compares the full, ordered list of trigger callbacks from
 * each call of Step with the expected one. Objects get their colliders, bodies and listeners
 * first, and then Step moves the world on and returns the entries of that step, written as
 * receiver, event and other object. An object without a listener leaves no entries of its own, so
 * several tests listen on one side to keep the lists short. ElementsAre also fixes the order of
 * the entries, so a change in delivery order fails here just as a missing event does.
 */
#include "tests/engine/physics/Physics2DTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using TriggerContactsTest = Physics2DTest;

// Only the mover's circle is a trigger, yet the solid box hears the events too. The limit 0.75 is
// the box's half width 0.5 plus the radius 0.25: step 6 stands at -0.8 and is outside, step 7 at
// -0.6 is inside.
TEST_F(TriggerContactsTest, AKinematicTriggerMovedAcrossAStaticBoxEntersStaysAndExitsOnBothSides) {
    SceneObject* box = Object("Box", {0, 0});
    Box(box, {1, 1});
    Listen(box);
    SceneObject* mover = Object("Mover", {-2, 0});
    Rigidbody2D* body = Body(mover, RigidbodyType2D::Kinematic);
    Circle(mover, 0.25f, true);
    Listen(mover);

    // Steps of 0.2 from x = -2: the circle overlaps the box (|x| < 0.75) from step 7 to step 13.
    for (int step = 1; step <= 16; ++step) {
        SCOPED_TRACE(step);
        // The target is computed from the step number instead of being added up, so rounding
        // errors do not pile up over the sixteen steps.
        body->MovePosition({-2.0f + 0.2f * static_cast<float>(step), 0.0f});
        const EventLog got = Step();
        EXPECT_NEAR(body->Position().x, -2.0f + 0.2f * static_cast<float>(step), 1e-5f); // arrived within the step
        // Step 14 stands at 0.8, already outside, but it is not silent: the exit belongs to the
        // first step without overlap. Silence is expected for steps 1 to 6 and for 15 and 16.
        if (step < 7 || step > 14) {
            EXPECT_THAT(got, IsEmpty());
        } else if (step == 7) {
            EXPECT_THAT(got, ElementsAre("Box:TriggerEnter:Mover", "Mover:TriggerEnter:Box"));
        } else if (step < 14) {
            EXPECT_THAT(got, ElementsAre("Box:TriggerStay:Mover", "Mover:TriggerStay:Box"));
        } else {
            EXPECT_THAT(got, ElementsAre("Box:TriggerExit:Mover", "Mover:TriggerExit:Box"));
        }
    }
}

// The centres are 0.3 apart and the radii add up to 1.0, so the triggers overlap in each case and
// only the presence of a body decides whether events come.
TEST_F(TriggerContactsTest, TriggersReportOnlyWhenOneSideHasARigidBody) {
    struct Case {
        const char* name;
        bool firstHasBody;
        bool secondHasBody;
        bool reports;
    };
    const Case cases[] = {
        {"two bodiless triggers", false, false, false},
        {"a kinematic and a bodiless trigger", true, false, true},
        {"two kinematic triggers", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh world and scene, so that the A and B of the case before cannot
        // add events to this one.
        World::Reset();
        scene = Scenes::CreateScene("Test");
        SceneObject* a = Object("A", {0, 0});
        SceneObject* b = Object("B", {0.3f, 0});
        if (c.firstHasBody) Body(a, RigidbodyType2D::Kinematic);
        if (c.secondHasBody) Body(b, RigidbodyType2D::Kinematic);
        Circle(a, 0.5f, true);
        Circle(b, 0.5f, true);
        Listen(a);
        Listen(b);
        if (c.reports)
            EXPECT_THAT(Step(), ElementsAre("A:TriggerEnter:B", "B:TriggerEnter:A"));
        else
            EXPECT_THAT(Step(), IsEmpty());
    }
}

TEST_F(TriggerContactsTest, DisablingAColliderInsideATriggerExitsAtTheNextStepAndEnablingEntersAgain) {
    SceneObject* area = Object("Area", {0, 0});
    Box(area, {2, 2}, true);
    Listen(area);
    SceneObject* unit = Object("Unit", {0.5f, 0});
    Body(unit, RigidbodyType2D::Kinematic);
    CircleCollider2D* circle = Circle(unit, 0.25f);
    Listen(unit);
    EXPECT_THAT(Step(), ElementsAre("Area:TriggerEnter:Unit", "Unit:TriggerEnter:Area"));

    // Only the collider goes off. The unit itself stays alive, so the exit can still name it and
    // its own listener still hears the exit.
    circle->SetEnabled(false);
    EXPECT_THAT(Step(), ElementsAre("Area:TriggerExit:Unit", "Unit:TriggerExit:Area"));
    // The exit is reported once; a second step with the collider still off is silent.
    EXPECT_THAT(Step(), IsEmpty());
    circle->SetEnabled(true);
    // Disabling ended the contact, so the same overlap now counts as a new one and gives an enter,
    // not a stay.
    EXPECT_THAT(Step(), ElementsAre("Area:TriggerEnter:Unit", "Unit:TriggerEnter:Area"));
}

// The unit never moves here. It overlaps the area throughout, and only its layer decides whether
// the pair counts.
TEST_F(TriggerContactsTest, LayerChangesTakeEffectAtTheNextStep) {
    Physics2D::IgnoreLayerCollision(8, 9);
    SceneObject* area = Object("Area", {0, 0}, 8);
    Box(area, {2, 2}, true);
    Listen(area);
    SceneObject* unit = Object("Unit", {0.5f, 0}, 9);
    Body(unit, RigidbodyType2D::Kinematic);
    Circle(unit, 0.25f);
    Listen(unit);
    EXPECT_THAT(Step(), IsEmpty()); // 8 and 9 ignore each other

    unit->SetLayer(8);
    EXPECT_THAT(Step(), ElementsAre("Area:TriggerEnter:Unit", "Unit:TriggerEnter:Area"));
    // Going back to the ignored pair ends a running contact with an exit; the contact is not
    // dropped silently.
    unit->SetLayer(9);
    EXPECT_THAT(Step(), ElementsAre("Area:TriggerExit:Unit", "Unit:TriggerExit:Area"));
    unit->SetLayer(8);
    EXPECT_THAT(Step(), ElementsAre("Area:TriggerEnter:Unit", "Unit:TriggerEnter:Area"));
    // The pair was set as (8, 9) and is read as (9, 8), since the rule holds in both directions.
    // Ignoring 8 with 9 leaves 8 with itself colliding.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 8));
    EXPECT_THROW(Physics2D::IgnoreLayerCollision(8, 32), std::out_of_range);
}

// Only the area listens, so each contact gives one entry. The two units stand 1.0 apart, beyond
// their summed radii of 0.5, and do not meet each other.
TEST_F(TriggerContactsTest, ExitComesWhenAnObjectIsDeactivatedOrDestroyed) {
    SceneObject* area = Object("Area", {0, 0});
    Box(area, {2, 2}, true);
    Listen(area);
    SceneObject* first = Object("First", {0.5f, 0});
    Body(first, RigidbodyType2D::Kinematic);
    Circle(first, 0.25f);
    SceneObject* second = Object("Second", {-0.5f, 0});
    Body(second, RigidbodyType2D::Kinematic);
    Circle(second, 0.25f);
    EXPECT_THAT(Step(), ElementsAre("Area:TriggerEnter:First", "Area:TriggerEnter:Second"));

    first->SetActive(false);
    Object::Destroy(second);
    // Deactivation shows at once; a deferred destruction only after the frame that asked for it.
    EXPECT_THAT(Step(), ElementsAre("Area:TriggerExit:First", "Area:TriggerStay:Second"));
    // The second unit no longer exists when its contact ends, so the exit arrives with null as the
    // other side. Handlers of exit events must expect that. The first unit's exit is not repeated.
    EXPECT_THAT(Step(), ElementsAre("Area:TriggerExit:null"));
}

// Both enters are already due when the first handler runs. Destroying the victim takes away its
// own entry, while disabling the area's box does not hold back the enter that Other is still owed.
TEST_F(TriggerContactsTest, ACallbackThatDestroysTheOtherOrDisablesItsOwnColliderBreaksNothing) {
    SceneObject* area = Object("Area", {0, 0});
    BoxCollider2D* areaBox = Box(area, {2, 2}, true);
    ContactLog* areaLog = Listen(area);
    SceneObject* victim = Object("Victim", {0.5f, 0});
    Body(victim, RigidbodyType2D::Kinematic);
    Circle(victim, 0.25f);
    Listen(victim);
    SceneObject* other = Object("Other", {-0.5f, 0});
    Body(other, RigidbodyType2D::Kinematic);
    Circle(other, 0.25f);
    Listen(other);
    areaLog->onTriggerEnter = [&](Collider2D* hit) {
        if (hit->GetSceneObject() == victim) Object::DestroyImmediate(victim);
        if (hit->GetSceneObject() == other) areaBox->SetEnabled(false);
    };

    // The victim's own enter never comes: it was destroyed by the handler before its turn.
    EXPECT_THAT(Step(), ElementsAre("Area:TriggerEnter:Victim", "Area:TriggerEnter:Other", "Other:TriggerEnter:Area"));
    // Both contacts end in this step: the victim's because it is gone, hence null and no entry of
    // its own, and Other's because the area's box is disabled.
    EXPECT_THAT(Step(), ElementsAre("Area:TriggerExit:null", "Area:TriggerExit:Other", "Other:TriggerExit:Area"));
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(TriggerContactsTest, HandlersAddedOrDestroyedBetweenStepsHearTheNextContactsAndOnlyThose) {
    SceneObject* area = Object("Area", {0, 0});
    Box(area, {2, 2}, true);
    ContactLog* first = Listen(area);
    SceneObject* mover = Object("Mover", {0.5f, 0});
    Body(mover, RigidbodyType2D::Kinematic);
    Circle(mover, 0.25f);
    EXPECT_THAT(Step(), ElementsAre("Area:TriggerEnter:Mover"));
    // A second listener on the same object joins a contact that has already begun, so it hears a
    // stay and no late enter. Two equal entries mean that both listeners were called.
    Listen(area);
    EXPECT_THAT(Step(), ElementsAre("Area:TriggerStay:Mover", "Area:TriggerStay:Mover"));
    Object::DestroyImmediate(first);
    EXPECT_THAT(Step(), ElementsAre("Area:TriggerStay:Mover"));
    Listen(mover);
    EXPECT_THAT(Step(), ElementsAre("Area:TriggerStay:Mover", "Mover:TriggerStay:Area"));
}

// Both shapes touch the trigger at a centre distance of 0.5. A circle at 0.51 is apart, while a
// box at 0.505 still counts because its limit is 0.5 + 0.01 = 0.51; at 0.53 it is clear of that
// too.
TEST_F(TriggerContactsTest, TriggerOverlapsAreExactAtTheEdges) {
    struct Case {
        const char* name;
        bool circle; // the other collider: a circle of radius 0.25, else a box of 0.5
        float x;     // the other's centre; the trigger is a circle of radius 0.25 at 0
        bool overlaps;
    };
    // Near the edge the distance solver decides; a box counts 0.01 of skin around its sides.
    const Case cases[] = {
        {"circles apart", true, 0.51f, false},        {"circles touching", true, 0.5f, true},
        {"circles overlapping", true, 0.49f, true},   {"circles far apart", true, 3.0f, false},
        {"box within its skin", false, 0.505f, true}, {"box apart", false, 0.53f, false},
        {"box touching", false, 0.5f, true},          {"box overlapping", false, 0.49f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Reset();
        scene = Scenes::CreateScene("Test");
        SceneObject* trigger = Object("Trigger", {0, 0});
        Body(trigger, RigidbodyType2D::Kinematic);
        Circle(trigger, 0.25f, true);
        Listen(trigger);
        SceneObject* other = Object("Other", {c.x, 0});
        if (c.circle)
            Circle(other, 0.25f);
        else
            Box(other, {0.5f, 0.5f});
        if (c.overlaps)
            EXPECT_THAT(Step(), ElementsAre("Trigger:TriggerEnter:Other"));
        else
            EXPECT_THAT(Step(), IsEmpty());
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
