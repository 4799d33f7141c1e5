/*
 * Checks that the project module lookup finds the module named Quarnis, the very object the type
 * catalogue returns for that name, and that this module has types registered.
 */
#include "visuals/core/AssemblyHelper.h"

#include "base/runtime/TypeCatalogue.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

TEST(AssemblyHelperTest, TheProjectModuleIsTheOneOfTheGamesOwnTypes) {
    const base::runtime::ModuleInfo* module = Lumetra::AssemblyHelper::GetProjectAssembly();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->Name(), "Quarnis");
    EXPECT_EQ(module, base::runtime::TypeCatalogue::FindModule("Quarnis"));
    EXPECT_FALSE(base::runtime::TypeCatalogue::TypesOf(*module).empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
