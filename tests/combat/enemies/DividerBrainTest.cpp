/*
 * Follows a dividing enemy from the hidden copies of its child templates, made in its first frame,
 * to their release when it dies. The copies are placed under the room beside the divider, so
 * counting the room's children shows whether copies are missing or made twice. On death they are
 * woken, moved to the divider's place and slid outwards, and after half a second they become
 * targetable. That delay has to outlive the divider's own object, so the tests destroy it straight
 * after the release.
 */
#include "combat/enemies/DividerBrain.h"

#include "tests/combat/enemies/EnemyBrainFixture.h"

#include "combat/units/Enemy.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// A unit that takes no damage.
class PlainUnit : public Unit {};

// Stands in for the run screen's room selector.
class Selector : public engine::ScriptBehaviour {};

class DividerBrainTest : public EnemyBrainFixture {
protected:
    static constexpr engine::Vector3 kAt{5.0f, 5.0f, 0.0f};

    DividerBrainTest() { room = engine::SceneObject::Create("Room")->GetTransform(); }

    // A child template with a brain at its own place; an inactive one has not woken.
    Enemy* MakeTemplate(engine::Vector3 at, bool active) {
        // Switched off inside the set-up callback, before the unit could wake.
        return MakeWithBrain<Enemy>(at, {}, [active](Enemy& u) {
            if (!active) u.GetSceneObject()->SetActive(false);
        });
    }
    // The divider, under the room, with these child templates.
    TestUnit* MakeDivider(const std::vector<engine::Ref<Unit>>& children) {
        TestUnit* unit = MakeWithBrain<TestUnit, DividerBrain>(kAt, {}, [&](TestUnit& u) {
            // The parent and the list are set before the first frame, in which the copies are made
            // from them.
            u.GetTransform()->SetParent(room, true);
            Divider().unitsToSpawn = children;
        });
        return unit;
    }
    // The cast is unchecked and holds only while the fixture's `brain` is the divider's. Make the
    // templates first and the divider last.
    DividerBrain& Divider() const { return *static_cast<DividerBrain*>(brain); }
    // The copies the divider made, in order.
    std::vector<Enemy*> Copies() const {
        std::vector<Enemy*> copies;
        for (const engine::Ref<BaseBrain>& child : Divider().ChildrenInstances())
            copies.push_back(child->GetSceneObject()->GetComponent<Enemy>());
        return copies;
    }
    static float PlanarDistance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

    engine::Transform* room = nullptr;
};

TEST_F(DividerBrainTest, AtItsFirstFrameItHidesACopyOfEachChildUnderItsParent) {
    for (const bool activeTemplates : {true, false}) {
        const std::vector<engine::Vector3> places{{1, 1, 0}, {2, 8, 0}, {7, 3, 0}};
        std::vector<Enemy*> templates;
        for (const engine::Vector3& at : places) templates.push_back(MakeTemplate(at, activeTemplates));
        Enemy* brainless = Make<Enemy>();
        engine::LogCapture log;
        // The null entry is passed over and the brainless enemy is reported in the log. Neither
        // leaves a gap: the three copies follow the order of the valid templates.
        MakeDivider({templates[0], nullptr, templates[1], brainless, templates[2]});
        EXPECT_TRUE(Divider().ChildrenInstances().empty()) << "nothing before its first frame";
        driver.Step();
        const std::vector<Enemy*> copies = Copies();
        ASSERT_EQ(copies.size(), 3u) << activeTemplates;
        EXPECT_EQ(room->ChildCount(), 4u) << "the divider and its three children; the brainless one is left out";
        EXPECT_TRUE(log.Contains("has no brain")) << activeTemplates;
        for (std::size_t i = 0; i < copies.size(); ++i) {
            Enemy* copy = copies[i];
            // The copies carry the changed spawn type and the skipped start delay; further down,
            // the templates are checked to still have their old values.
            EXPECT_NE(copy, templates[i]);
            EXPECT_EQ(copy->SpawnType(), SpawnType::Divided);
            EXPECT_TRUE(copy->IgnoreStartDelay());
            EXPECT_FALSE(copy->GetSceneObject()->ActiveSelf());
            EXPECT_EQ(copy->GetTransform()->Parent(), room);
            EXPECT_FLOAT_EQ(copy->GetTransform()->Position().x, places[i].x) << "the template's world placement";
            EXPECT_FLOAT_EQ(copy->GetTransform()->Position().y, places[i].y);
            EXPECT_EQ(templates[i]->SpawnType(), SpawnType::VariantSpawned) << "the template is untouched";
            EXPECT_FALSE(templates[i]->IgnoreStartDelay());
        }
        // The room's start of play does not wake hidden children.
        level.startGamePlay.Dispatch();
        driver.Run(3);
        for (Enemy* copy : copies) EXPECT_FALSE(copy->Ready());
        // Takes the divider and its copies along as children of the room. `room` would then point
        // to a destroyed object, hence the new one at the end of the loop.
        engine::Object::Destroy(room->GetSceneObject());
        for (Enemy* t : templates) engine::Object::Destroy(t->GetSceneObject());
        engine::Object::Destroy(brainless->GetSceneObject());
        driver.Step();
        room = engine::SceneObject::Create("Room")->GetTransform();
    }
}

TEST_F(DividerBrainTest, ItsDeathReleasesEveryChildAroundItUntargetableForHalfASecond) {
    // The slides are random; several fixed seeds try different ones while keeping the test
    // repeatable.
    for (const int seed : {1, 2, 3}) {
        engine::Random::InitState(seed);
        std::vector<engine::Ref<Unit>> templates;
        for (int i = 0; i < 3; ++i) templates.emplace_back(MakeTemplate({1.0f + i, 1.0f, 0.0f}, false));
        TestUnit* divider = MakeDivider(templates);
        divider->GetTransform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 30.0f));
        // With a selector present, the delayed calls do not depend on the divider, whose object is
        // destroyed below.
        level.levelSelector = engine::SceneObject::Create("Selector")->AddComponent<Selector>();
        driver.Step();
        const std::vector<Enemy*> copies = Copies();
        ASSERT_EQ(copies.size(), 3u);

        divider->UnitPreparedToDie.Dispatch();
        // The second death event finds an empty list. The room still has four children, so nothing
        // was released or copied again.
        divider->UnitPreparedToDie.Dispatch();
        EXPECT_TRUE(Divider().ChildrenInstances().empty()) << "released once";
        EXPECT_EQ(room->ChildCount(), 4u);
        for (Enemy* copy : copies) {
            EXPECT_TRUE(copy->GetSceneObject()->ActiveSelf());
            EXPECT_FALSE(copy->CanBeTargeted());
            EXPECT_FALSE(copy->Ready());
            EXPECT_FLOAT_EQ(PlanarDistance(copy->GetTransform()->Position(), kAt), 0.0f) << "out of the divider";
            EXPECT_NEAR(copy->GetTransform()->EulerAngles().z, 30.0f, 1e-3f);
        }
        // The divider's object goes with its death; the delayed calls do not.
        engine::Object::Destroy(divider->GetSceneObject());
        driver.Step();
        // Readiness comes with the first step after the release; had the start delay applied, the
        // copies would still be waiting.
        for (Enemy* copy : copies) EXPECT_TRUE(copy->Ready()) << "one frame after its release, no start delay";
        driver.Run(15); // 0.32 s: the slides are over
        float spread = 0.0f;
        for (Enemy* copy : copies) {
            const float d = PlanarDistance(copy->GetTransform()->Position(), kAt);
            // A slide may be short or cut off, so a single copy is held only to the limit of one
            // unit; the sum below shows that at least one really moved.
            EXPECT_LE(d, 1.0f + 1e-4f) << seed;
            spread += d;
        }
        EXPECT_GT(spread, 0.0f) << "they moved out";
        // One child dies before its call: it is left alone.
        engine::Object::Destroy(copies[2]->GetSceneObject());
        // The frames add up from the release: 1 + 15 + 7 = 23, or 0.46 s, and three more make 26,
        // or 0.52 s. The change has to fall between the two.
        driver.Run(7); // 0.46 s
        EXPECT_FALSE(copies[0]->CanBeTargeted());
        driver.Run(3); // 0.52 s
        EXPECT_TRUE(copies[0]->CanBeTargeted());
        EXPECT_TRUE(copies[1]->CanBeTargeted());
        engine::Object::Destroy(room->GetSceneObject());
        engine::Object::Destroy(level.levelSelector->GetSceneObject());
        driver.Step();
        room = engine::SceneObject::Create("Room")->GetTransform();
    }
}

TEST_F(DividerBrainTest, WithoutARoomSelectorTheChildRestoresItsOwnTargetability) {
    // No selector is set in this test, so the delayed call must run on something that survives the
    // divider, which is the child itself.
    Enemy* child = MakeTemplate({1.0f, 1.0f, 0.0f}, false);
    TestUnit* divider = MakeDivider({child});
    driver.Step();
    Enemy* copy = Copies().at(0);
    divider->UnitPreparedToDie.Dispatch();
    engine::Object::Destroy(divider->GetSceneObject());
    // 24 frames are 0.48 s and 26 are 0.52 s, on either side of the half second.
    driver.Run(24);
    EXPECT_FALSE(copy->CanBeTargeted());
    driver.Run(2);
    EXPECT_TRUE(copy->CanBeTargeted());
}

TEST_F(DividerBrainTest, ADividerWhoseUnitTakesNoDamageFailsWhenCreated) {
    Enemy* child = MakeTemplate({1.0f, 1.0f, 0.0f}, false);
    engine::LogCapture log;
    // The unit is built without MakeWithBrain(), so the fixture's `brain` is not this divider and
    // the Divider() and Copies() helpers do not apply here.
    PlainUnit* unit = Make<PlainUnit>([&](PlainUnit& u) {
        u.GetTransform()->SetParent(room, true);
        auto* divider = u.GetSceneObject()->AddComponent<DividerBrain>();
        divider->unitsToSpawn = {child};
    });
    int failures = 0;
    // The failure arrives as a log entry of exception level, not as a throw out of Make(), and it
    // must be logged exactly once.
    for (const engine::LogEntry& entry : log.Entries())
        if (entry.level == engine::LogLevel::Exception &&
            entry.message.find("needs a damageable unit") != std::string::npos)
            ++failures;
    EXPECT_EQ(failures, 1);
    // A working divider would make its copies in this frame; the single child counted below is the
    // unit itself.
    driver.Step();
    unit->UnitPreparedToDie.Dispatch();
    EXPECT_EQ(room->ChildCount(), 1u) << "no hidden children of a divider that failed";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
