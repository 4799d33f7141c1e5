/*
 * Checks a line-shaped trigger area and a component that draws a line through moving transforms.
 * The fixture builds the area's object with a body, a capsule and two line renderers, and SetLine
 * then shapes the capsule and the lines together. Contacts are reported once the area is switched
 * on, and they reach the test through the area's signal. The last test builds its own objects and
 * leaves the fixture's area unused.
 */
#include "combat/attack/LineArea.h"
#include "combat/attack/LineRendererPositionIjector.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Compares component by component, so a failure shows which coordinate is off as well as which
// point.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class LineAreaTest : public engine::test::EngineTest {
protected:
    LineAreaTest() {
        engine::SceneObject* object = engine::SceneObject::Create("Zap");
        object->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        capsule = object->AddComponent<engine::CapsuleCollider2D>();
        // Horizontal to begin with, so the vertical direction found after SetLine must have been
        // set by the area.
        capsule->SetDirection(engine::CapsuleDirection2D::Horizontal);
        for (const char* name : {"Glow", "Core"}) {
            engine::SceneObject* child = engine::SceneObject::Create(name);
            lines.push_back(child->AddComponent<engine::LineRenderer>());
        }
        // Comes after the body and the capsule, so that both are on the object when the area is
        // added.
        area = object->AddComponent<LineArea>();
        // The line objects are not children of the area's object; the area reaches them through
        // this list.
        for (engine::LineRenderer* line : lines) area->ControledLineRenderers.emplace_back(line);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) driver.Step();
    }

    engine::CapsuleCollider2D* capsule = nullptr;
    std::vector<engine::LineRenderer*> lines;
    LineArea* area = nullptr;
};

TEST_F(LineAreaTest, SetLineLaysAVerticalCapsuleFromStartToEndAndGivesEveryLineBothPoints) {
    // Checked before SetLine is called: being added to the object is enough for the area to turn
    // the capsule off and make it a trigger.
    EXPECT_FALSE(capsule->Enabled());
    EXPECT_TRUE(capsule->IsTrigger());
    const engine::Vector3 start(1.0f, 1.0f, 0.0f);
    const engine::Vector3 end(4.0f, 5.0f, 0.0f);
    // From (1, 1) to (4, 5) the difference is (3, 4) and the length 5. That gives a capsule 0.6
    // wide and 5 high, centred on (2.5, 3), with its up axis at (3, 4) / 5 = (0.6, 0.8). The width
    // adds nothing to the height.
    area->SetLine(start, end, 0.6f);
    EXPECT_EQ(capsule->Direction(), engine::CapsuleDirection2D::Vertical);
    EXPECT_NEAR(capsule->Size().x, 0.6f, 1e-5f);
    EXPECT_NEAR(capsule->Size().y, 5.0f, 1e-5f);
    ExpectNear(area->GetTransform()->Position(), engine::Vector3(2.5f, 3.0f, 0.0f), "the midpoint");
    ExpectNear(area->GetTransform()->Up(), engine::Vector3(0.6f, 0.8f, 0.0f), "up toward the end");
    for (engine::LineRenderer* line : lines) {
        ASSERT_EQ(line->PositionCount(), 2);
        ExpectNear(line->GetPosition(0), start, "start");
        ExpectNear(line->GetPosition(1), end, "end");
    }
}

TEST_F(LineAreaTest, EveryEnteringColliderIsDispatchedUnfilteredWhileTheAreaIsOn) {
    std::vector<engine::Collider2D*> entered;
    area->TriggerEnter2D.AddListener(base::signals::Signal<engine::Collider2D*>::Callback::FromLambda(
        [&entered](engine::Collider2D* c) { entered.push_back(c); }));
    area->SetLine(engine::Vector3(0.0f, 0.0f, 0.0f), engine::Vector3(0.0f, 6.0f, 0.0f), 1.0f);
    std::vector<engine::BoxCollider2D*> boxes;
    for (int layer : {3, 17}) {
        engine::SceneObject* thing = engine::SceneObject::Create("Thing");
        thing->SetLayer(layer);
        // The list holds 0 and then 1 boxes here, as the new one is added afterwards, so the
        // centres are at y 2 and 3. Boxes 0.5 high do not touch each other there, and both lie
        // inside the line from y 0 to 6.
        thing->GetTransform()->SetPosition(engine::Vector3(0.0f, 2.0f + static_cast<float>(boxes.size()), 0.0f));
        boxes.push_back(thing->AddComponent<engine::BoxCollider2D>());
        boxes.back()->SetSize(engine::Vector2(0.5f, 0.5f));
    }
    Frames(3);
    EXPECT_TRUE(entered.empty()) << "off until switched on";
    // The boxes already lie inside the capsule at this point. Switching the area on still reports
    // them as entering, once each over the next three frames.
    area->SetAreaEnabled(true);
    Frames(3);
    ASSERT_EQ(entered.size(), 2u) << "whatever its layer";
    // Searched for and not compared by index, so the test does not depend on the order of two
    // contacts.
    EXPECT_NE(std::find(entered.begin(), entered.end(), boxes[0]), entered.end());
    EXPECT_NE(std::find(entered.begin(), entered.end(), boxes[1]), entered.end());
}

TEST_F(LineAreaTest, TheFollowerWritesItsTransformsPositionsAfterTheRegularUpdates) {
    engine::SceneObject* object = engine::SceneObject::Create("Chain");
    engine::SceneObject* child = engine::SceneObject::Create("Line");
    child->GetTransform()->SetParent(object->GetTransform(), false);
    auto* line = child->AddComponent<engine::LineRenderer>();
    std::vector<engine::Transform*> links;
    for (float x : {0.0f, 2.0f, 5.0f}) {
        links.push_back(engine::SceneObject::Create("Link")->GetTransform());
        links.back()->SetPosition(engine::Vector3(x, 1.0f, 0.0f));
    }
    auto* follower = object->AddComponent<LineRendererPositionIjector>();
    // Filled after the component was added, so the follower has to read the list when it writes
    // the line and not when it is created.
    for (engine::Transform* link : links) follower->_transformsToFollow.emplace_back(link);
    EXPECT_EQ(follower->Line(), line) << "found among the children";

    // A behaviour that moves a link in its regular update, after the follower was made.
    auto* mover = engine::SceneObject::Create("Mover")->AddComponent<engine::test::Recorder>("Mover", log);
    // Moves the middle link up by 1 in a frame. A follower that wrote before this update would
    // leave the line's point 1 below the link, far outside the tolerance.
    mover->onUpdate = [&links] { links[1]->SetPosition(links[1]->Position() + engine::Vector3(0.0f, 1.0f, 0.0f)); };
    Frames(1);
    ASSERT_EQ(line->PositionCount(), 3);
    for (int i = 0; i < 3; ++i)
        ExpectNear(line->GetPosition(i), links[static_cast<std::size_t>(i)]->Position(), "link");

    // A link that is gone drops out of the line.
    engine::Object::Destroy(links[0]->GetSceneObject());
    // The remaining points close up: links[1] is now at index 0 and links[2] at index 1. The mover
    // goes on working on links[1], which still exists.
    Frames(2);
    EXPECT_EQ(line->PositionCount(), 2);
    ExpectNear(line->GetPosition(1), links[2]->Position(), "the last link");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
