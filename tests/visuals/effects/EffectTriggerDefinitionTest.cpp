/*
 * Loads a trigger asset from the test fixtures and checks its save id, its validity and that a
 * second load returns the same object.
 */
#include "visuals/effects/EffectTriggerDefinition.h"

#include "tests/engine/EngineTest.h"

#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class EffectTriggerDefinitionTest : public engine::test::EngineTest {};

TEST_F(EffectTriggerDefinitionTest, ATriggerReadFromDataIsSavedByItsAuthoredId) {
    // The root must be set before the first load, because the asset path is given relative to it.
    engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/visuals");
    const auto trigger = engine::Resources::Load<EffectTriggerDefinition>("effects/Burning");
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->SaveID(), "burning");
    EXPECT_TRUE(trigger->IsValid());
    EXPECT_EQ(engine::Resources::Load<EffectTriggerDefinition>("effects/Burning"), trigger)
        << "one asset, so that triggers compare by identity";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
