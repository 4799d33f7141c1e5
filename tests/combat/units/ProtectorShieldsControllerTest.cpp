/*
 * Checks that the controller shows as many child shields as an int stat counts, starting from the
 * first child, and stops reacting once destroyed. The fixture wires the stat and four children to
 * an inactive row and then switches the row on. The tests change the stat through a modifier and
 * read back each child's own active flag.
 */
#include "combat/units/ProtectorShieldsController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include "tests/combat/units/StatTest.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace protector_shields_controller_test {

using namespace quarnis;

// Four shield children under a controller that follows an int stat.
class ProtectorShieldsControllerTest : public quarnis::test::StatTest {
protected:
    ProtectorShieldsControllerTest() {
        count = IntStat(0);
        count->Refresh();
        row = engine::SceneObject::Create("Shields");
        // The row stays inactive until the stat and all four children are in place, so activation
        // finds the setup complete.
        row->SetActive(false);
        controller = row->AddComponent<ProtectorShieldsController>();
        controller->shieldCount = count;
        for (int i = 0; i < 4; ++i) {
            engine::SceneObject* shield = engine::SceneObject::Create("Shield" + std::to_string(i));
            shield->GetTransform()->SetParent(row->GetTransform(), false);
        }
        row->SetActive(true);
    }

    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (std::size_t i = 0; i < row->GetTransform()->ChildCount(); ++i)
            shown.push_back(row->GetTransform()->GetChild(i)->GetSceneObject()->ActiveSelf());
        return shown;
    }

    std::shared_ptr<quarnis::test::TestIntStat> count;
    engine::SceneObject* row = nullptr;
    ProtectorShieldsController* controller = nullptr;
};

TEST_F(ProtectorShieldsControllerTest, TheFirstCountShieldsAreShownAndFollowTheStat) {
    EXPECT_EQ(Shown(), std::vector<bool>(4, false)) << "made with a count of 0";
    std::vector<engine::SceneObject*> children;
    for (std::size_t i = 0; i < 4; ++i) children.push_back(row->GetTransform()->GetChild(i)->GetSceneObject());
    // All four children are listed although the count is 0, so availability does not depend on
    // being shown.
    EXPECT_EQ(controller->AvailableShields(), children);
    struct Case {
        int count;
        std::vector<bool> shown;
    };
    // The cases run in sequence on one controller: up from 0 to 2, down to none, a count of 6
    // capped by the four children, then back from four shown to one.
    const std::vector<Case> cases = {
        {2, {true, true, false, false}},
        {0, {false, false, false, false}},
        {6, {true, true, true, true}},
        {1, {true, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Reusing the key replaces the earlier modifier. If they added up, the last case would
        // reach 2 + 0 + 6 + 1 = 9 and show all four shields instead of one.
        count->SetModifier("Skill", c.count);
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(ProtectorShieldsControllerTest, ADestroyedControllerNoLongerFollowsTheStat) {
    count->SetModifier("Skill", 2);
    // Only the component goes; the row and its children live on and keep the two shields shown
    // last.
    engine::Object::DestroyImmediate(controller);
    count->SetModifier("Skill", 4);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false}));
}

} // namespace protector_shields_controller_test
