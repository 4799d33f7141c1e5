/*
 * Checks that Shuffle returns a reordered copy and leaves its argument untouched, and that its
 * order depends on the engine's global random state alone.
 */
#include "visuals/core/ListExtensions.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

TEST(LumetraListExtensionsTest, ShuffleGivesANewListOfTheSameElementsAndLeavesTheGivenOne) {
    const std::vector<std::string> empty;
    EXPECT_TRUE(Lumetra::ListExtensions::Shuffle(empty).empty());

    std::vector<int> list;
    // The remainders repeat values, so the permutation check also catches a duplicate that was
    // lost or added.
    for (int i = 0; i < 64; ++i) list.push_back(i % 10);
    const std::vector<int> before = list;
    bool reordered = false;
    // A single shuffle may by chance return the given order, so one changed order in five is
    // enough.
    for (int attempt = 0; attempt < 5; ++attempt) {
        std::vector<int> shuffled = Lumetra::ListExtensions::Shuffle(list);
        EXPECT_EQ(list, before);
        EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), before.begin(), before.end()));
        reordered = reordered || shuffled != before;
    }
    EXPECT_TRUE(reordered) << "five draws of 64 elements all in the given order";
}

TEST(LumetraListExtensionsTest, TheSameGlobalSeedGivesTheSameOrder) {
    std::vector<int> list;
    for (int i = 0; i < 32; ++i) list.push_back(i);
    engine::Random::InitState(7);
    const std::vector<int> first = Lumetra::ListExtensions::Shuffle(list);
    engine::Random::InitState(7);
    EXPECT_EQ(Lumetra::ListExtensions::Shuffle(list), first);
    // The generator is shared by the whole process, so the default seed is put back for later
    // tests.
    engine::Random::InitState(engine::Random::DefaultSeed);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
