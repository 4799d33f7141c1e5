/*
 * Exercises the collider relays and two transform components against a real engine scene. The
 * relay tests call the physics callbacks of single members by hand and count what arrives on the
 * signals of the composite or of the member itself. The transform tests move or turn a parent
 * object, run frames through the inherited driver and compare the child's world place or rotation
 * with the expected one. Components that need fields set are added inside a ConstructionBatch
 * scope, which ends before the first callback or frame.
 */
#include "combat/units/Collider2DEvents.h"
#include "combat/units/CompositeCollider2DEvents.h"
#include "combat/units/GlobalPerspectiveOffset2D.h"
#include "combat/units/RotationImunizer.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quarnis {
namespace QUARNIS_FILE_SCOPE {

using engine::Vector3;

class ColliderRelaysTest : public engine::test::EngineTest {
protected:
    // Pairs a relay with the collider on the same object: the relay is what a test fires, the
    // collider is what it expects back from CastingCollider2D or passes as the other party.
    struct Member {
        Collider2DEvents* relay;
        engine::Collider2D* collider;
    };
    static Member MakeMember(const char* name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        // The collider is added first, so it is already on the object when the relay joins it.
        auto* collider = object->AddComponent<engine::BoxCollider2D>();
        return {object->AddComponent<Collider2DEvents>(), collider};
    }
};

TEST_F(ColliderRelaysTest, CompositeForwardsEachListingOfAMemberOnce) {
    Member a = MakeMember("A");
    Member b = MakeMember("B");
    Member caster = MakeMember("Caster");
    Member other = MakeMember("Other");
    CompositeCollider2DEvents* composite = nullptr;
    {
        engine::ConstructionBatch batch;
        composite = engine::SceneObject::Create("Area")->AddComponent<CompositeCollider2DEvents>();
        // The double entry for b is deliberate: forwarding follows the entries, not the distinct
        // members. The caster is left out of this list and reaches the composite through the next
        // field alone.
        composite->_coliderEvents2D = {a.relay, b.relay, b.relay};
        composite->_raycastingCollider2D = caster.relay;
    }
    std::vector<engine::Collider2D*> entered;
    std::vector<engine::Collider2D*> exited;
    int collisions = 0;
    // Bind takes an object and a member function, so the sink holds pointers to the locals above,
    // which the assertions then read directly.
    struct Sink {
        std::vector<engine::Collider2D*>* entered;
        std::vector<engine::Collider2D*>* exited;
        int* collisions;
        void Enter(engine::Collider2D* c) { entered->push_back(c); }
        void Exit(engine::Collider2D* c) { exited->push_back(c); }
        void Collide(const engine::Collision2D&) { ++*collisions; }
    } sink{&entered, &exited, &collisions};
    composite->TriggerEnter2D.AddListener(ACollider2DEvents::TriggerSignal::Callback::Bind(&sink, &Sink::Enter));
    composite->TriggerExit2D.AddListener(ACollider2DEvents::TriggerSignal::Callback::Bind(&sink, &Sink::Exit));
    composite->CollisionStay2D.AddListener(ACollider2DEvents::CollisionSignal::Callback::Bind(&sink, &Sink::Collide));

    a.relay->OnTriggerEnter2D(other.collider);
    // What is passed on is the collider that entered, not the collider of the member that noticed
    // it.
    EXPECT_EQ(entered, std::vector<engine::Collider2D*>{other.collider});
    // Without this the next check would count 3 entries, one from a and two from b.
    entered.clear();
    b.relay->OnTriggerEnter2D(other.collider);
    EXPECT_EQ(entered.size(), 2u) << "listed twice, forwarded twice";
    caster.relay->OnTriggerExit2D(other.collider);
    EXPECT_EQ(exited, std::vector<engine::Collider2D*>{other.collider}) << "the casting member is a member too";
    // An empty collision is enough here, because the sink counts calls and does not look at the
    // contents.
    a.relay->OnCollisionStay2D(engine::Collision2D{});
    EXPECT_EQ(collisions, 1);

    // The composite answers with the collider of its raycasting member, while a plain relay
    // answers with its own.
    EXPECT_EQ(composite->CastingCollider2D(), caster.collider);
    EXPECT_EQ(a.relay->CastingCollider2D(), a.collider);
}

TEST_F(ColliderRelaysTest, MemberOutlivingItsCompositeCallsNothingGone) {
    Member a = MakeMember("A");
    Member other = MakeMember("Other");
    engine::SceneObject* area = nullptr;
    {
        engine::ConstructionBatch batch;
        area = engine::SceneObject::Create("Area");
        area->AddComponent<CompositeCollider2DEvents>()->_coliderEvents2D = {a.relay};
    }
    // The area has to be gone before the relay fires, so the destruction is immediate and no frame
    // is run in between.
    engine::Object::DestroyImmediate(area);
    int calls = 0;
    struct Sink {
        int* calls;
        void Enter(engine::Collider2D*) { ++*calls; }
    } sink{&calls};
    // This listener sits on the member itself. One call proves that the member's own signal still
    // works after the composite that listened to it is destroyed.
    a.relay->TriggerEnter2D.AddListener(ACollider2DEvents::TriggerSignal::Callback::Bind(&sink, &Sink::Enter));
    a.relay->OnTriggerEnter2D(other.collider);
    EXPECT_EQ(calls, 1);
}

TEST_F(ColliderRelaysTest, PerspectiveOffsetRaisesByHeightAboveReference) {
    struct Case {
        bool useWorldHeight;
        float localZ;
        float expectedY;
    };
    // Parent at (2, 3), the object 1 above it in y; the reference is 5 (the fixed height, or the
    // reference object's z) and sin 30 degrees is 0.5.
    const Case cases[] = {{true, 7.0f, 5.0f}, {true, 5.0f, 4.0f}, {true, 3.0f, 3.0f}, {false, 9.0f, 6.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.localZ);
        engine::SceneObject* parent = engine::SceneObject::Create("Parent");
        parent->GetTransform()->SetPosition(Vector3(2.0f, 3.0f, 0.0f));
        engine::SceneObject* reference = engine::SceneObject::Create("Reference");
        // All three coordinates differ, so reading the height from x or y instead of z would give
        // another result.
        reference->GetTransform()->SetPosition(Vector3(-4.0f, 8.0f, 5.0f));
        engine::SceneObject* object = engine::SceneObject::Create("Drawn");
        object->GetTransform()->SetParent(parent->GetTransform(), false);
        object->GetTransform()->SetLocalPosition(Vector3(1.0f, 1.0f, c.localZ));
        {
            engine::ConstructionBatch batch;
            auto* offset = object->AddComponent<GlobalPerspectiveOffset2D>();
            offset->SetUseWorldHeight(c.useWorldHeight);
            offset->offsetRoot = reference->GetTransform();
        }
        // Twice: the offset is taken from the authored place, never added up.
        driver.Step();
        // If offsets added up, the first row would stand at 6 after this second frame instead of
        // 5.
        driver.Step();
        const Vector3 drawn = object->GetTransform()->Position();
        EXPECT_NEAR(drawn.x, 3.0f, 1e-4f);
        EXPECT_NEAR(drawn.y, c.expectedY, 1e-4f);
        EXPECT_NEAR(drawn.z, c.localZ, 1e-4f);
    }
}

// Turns its object's parent a little at every frame and late frame, before the component's own step.
class Spinner : public engine::ScriptBehaviour {
public:
    // Runs ahead of the component under test within each phase, so that component meets a parent
    // that has already turned.
    static constexpr int kExecutionOrder = -100;
    // Turn uses this without a null check, so it has to be set before the first frame.
    engine::Transform* target = nullptr;

protected:
    void Update() override { Turn(); }
    void LateUpdate() override { Turn(); }

private:
    // Two turns a frame make 20 degrees, or 60 after the three frames of the test.
    void Turn() { target->SetRotation(target->Rotation() * engine::Quaternion::Euler(0.0f, 0.0f, 10.0f)); }
};

TEST_F(ColliderRelaysTest, RotationImunizerKeepsWorldRotationInEachStepItUses) {
    struct Case {
        bool useUpdate, useLateUpdate;
        bool keeps;
    };
    // In the third row the late turn comes after the last correction in Update, so the object ends
    // each frame off its start. The second row holds, since a correction in LateUpdate follows
    // both turns of the frame.
    const Case cases[] = {{true, true, true}, {false, true, true}, {true, false, false}, {false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.useUpdate << c.useLateUpdate);
        engine::SceneObject* parent = engine::SceneObject::Create("Parent");
        engine::SceneObject* object = engine::SceneObject::Create("Flash");
        object->GetTransform()->SetParent(parent->GetTransform(), false);
        // A start of 45 degrees tells keeping the rotation apart from resetting it to none.
        object->GetTransform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 45.0f));
        const engine::Quaternion start = object->GetTransform()->Rotation();
        RotationImunizer* imunizer = nullptr;
        {
            engine::ConstructionBatch batch;
            parent->AddComponent<Spinner>()->target = parent->GetTransform();
            imunizer = object->AddComponent<RotationImunizer>();
            imunizer->useUpdate = c.useUpdate;
            imunizer->useLateUpdate = c.useLateUpdate;
        }
        EXPECT_EQ(imunizer->NoUpdateUsed(), !c.useUpdate && !c.useLateUpdate);
        for (int i = 0; i < 3; ++i) driver.Step();
        // The absolute value is needed because q and -q are the same rotation. The angle is twice
        // the arc cosine of the dot product, so 0.866 gives about 60 degrees. The cap at 1 keeps a
        // rounding excess from turning acos into NaN.
        const float dot = std::abs(engine::Quaternion::Dot(start, object->GetTransform()->Rotation()));
        const float angle = 2.0f * std::acos(std::min(dot, 1.0f)) * 180.0f / 3.14159265f;
        if (c.keeps)
            EXPECT_NEAR(angle, 0.0f, 0.01f);
        else
            EXPECT_GT(angle, 1.0f);
        // Takes this row's parent and its Spinner away before the next row builds its own.
        engine::Object::DestroyImmediate(parent);
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis
