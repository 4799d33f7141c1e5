/*
 * Checks that the boss intro window takes its unit from the context and closes by itself when the
 * context holds none.
 */
#include "runs/ui/BossIntroWindowController.h"
#include "runs/ui/BossIntroContext.h"

#include "tests/combat/support/UnitFixture.h"
#include "tests/runs/ui/RunWindowFixture.h"

#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using BossIntroWindowControllerTest = RunWindowFixture;

TEST_F(BossIntroWindowControllerTest, KeepsTheBossOfItsContextAndClosesWithoutOne) {
    engine::SceneObject* object = engine::SceneObject::Create("Boss");
    // The object is switched off before the unit is added, so the unit is not woken.
    object->SetActive(false);
    Unit* boss = object->AddComponent<TestUnit>();

    auto* window = Open<BossIntroWindowController>("BossIntro", ObjectValue::Of(BossIntroContext(boss)));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(window->CurrentUnit(), boss);
    window->CloseWindow();
    driver.Run(3);

    // An empty value and a value of the wrong type are treated alike. The same window object comes
    // back, so it must also drop the boss of the opening before.
    for (const ObjectValue& context : {ObjectValue(), ObjectValue::Of(7)}) {
        ASSERT_EQ(Open<BossIntroWindowController>("BossIntro", context), window);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(window->CurrentUnit(), nullptr);
    }
    window->Initialize(boss);
    EXPECT_EQ(window->CurrentUnit(), boss);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
