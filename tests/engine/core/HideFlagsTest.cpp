/*
 * Checks HasFlag() against a table of sets and flags, where a flag may be made of several bits.
 */
#include "engine/core/HideFlags.h"

#include <gtest/gtest.h>

namespace engine {
namespace QUARNIS_FILE_SCOPE {

TEST(HideFlags, HasFlagHoldsOnlyWhenEveryBitOfTheFlagIsSet) {
    struct Case {
        HideFlags set;
        HideFlags flag;
        bool expected;
    };
    // The first and fourth rows belong together. DontSave contains DontSaveInBuild, but
    // DontSaveInEditor does not contain the whole of DontSave; a test for any shared bit would
    // accept both.
    const Case cases[] = {
        {HideFlags::DontSave, HideFlags::DontSaveInBuild, true},
        {HideFlags::DontSave, HideFlags::HideInHierarchy, false},
        {HideFlags::HideAndDontSave, HideFlags::DontSave, true},
        {HideFlags::DontSaveInEditor, HideFlags::DontSave, false}, // one of its three bits only
        {HideFlags::DontSaveInEditor | HideFlags::DontSaveInBuild | HideFlags::DontUnloadUnusedAsset,
         HideFlags::DontSave, true},
        {HideFlags::None, HideFlags::NotEditable, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HasFlag(c.set, c.flag), c.expected) << "set " << int(c.set) << ", flag " << int(c.flag);
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine
