/*
 * Loads a holder asset from the fixtures and checks that its reference leads to the template its
 * data names.
 */
#include "combat/enemies/TemplateReferenceHolder.h"

#include "engine/assets/Resources.h"
#include "engine/templates/Template.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using TemplateReferenceHolderTest = engine::test::EngineTest;

TEST_F(TemplateReferenceHolderTest, ItKeepsTheTemplateItsDataNames) {
    // Set before either load, since both names are looked up under this root.
    engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/combat/enemies");
    const auto holder = engine::Resources::Load<TemplateReferenceHolder>("MovementTasksHolder");
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(holder->templateObject, nullptr);
    // Compares identity: loading the template by name must give the very object the holder refers
    // to.
    EXPECT_EQ(holder->templateObject, engine::Resources::Load<engine::Template>("MovementTasks"));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
