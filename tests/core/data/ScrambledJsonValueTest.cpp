/*
 * Checks what loading JSON over an already filled object does to the scrambled number types. Purse
 * lists its members through JsonMembers, and Populate writes into an existing Purse, so a test can
 * tell three cases apart: a member that is absent, one that is present but empty, and one that is
 * present with its words. The expected words are taken from ProtectedValue or P1 at run time, so
 * the tests state no scrambled literal.
 */
#include "core/data/SDouble.h"
#include "core/data/SInt.h"
#include "core/data/SLong.h"

#include "base/json/JsonSerializer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quarnis::Vanto::DataStructures::Protected;

namespace QUARNIS_FILE_SCOPE {

// A save object read over the values it already holds, as a storage does when it loads.
struct Purse {
    // The defaults are nonzero so that a member reset to zero differs from one left alone.
    SInt Coins{7};
    SLong Gems{-9'000'000'000'123};
    SDouble Rate{1.25};
    std::vector<SInt> History;
    template <class V>
    void JsonMembers(V& v) {
        v("Coins", Coins);
        v("Gems", Gems);
        v("Rate", Rate);
        v("History", History);
    }
};

std::string Word(std::int64_t word) { return std::to_string(word); }

TEST(ScrambledJsonValue, AnObjectWithoutItsWordReadsAsZeroOverAnExistingValue) {
    const base::json::JsonSerializer serializer;
    Purse purse;
    ASSERT_EQ(purse.Coins.Value(), 7);
    serializer.Populate(R"({"Coins":{}})", purse);
    EXPECT_EQ(purse.Coins.Value(), 0);
    // Zero is held as the scrambled form of 0, not as a raw zero word, so the stored word is
    // compared as well as the value.
    EXPECT_EQ(purse.Coins.ProtectedValue(), SInt(0).ProtectedValue());
    EXPECT_EQ(purse.Gems.Value(), -9'000'000'000'123); // absent members keep their values
    EXPECT_EQ(purse.Rate.Value(), 1.25);

    serializer.Populate("{\"Coins\":{\"v\":" + Word(SInt(5).ProtectedValue()) + "}}", purse);
    EXPECT_EQ(purse.Coins.Value(), 5);

    serializer.Populate(R"({"Gems":{},"Rate":{}})", purse);
    EXPECT_EQ(purse.Gems.Value(), 0);
    EXPECT_EQ(purse.Rate.Value(), 0.0);
    EXPECT_EQ(purse.Coins.Value(), 5);
}

TEST(ScrambledJsonValue, PartlyWrittenSDoubleTakesTheRestFromZero) {
    const base::json::JsonSerializer serializer;
    Purse purse;
    // Side starts true, since a default false would pass the last check even if the load left it
    // alone.
    purse.Rate.Side = true;
    const SDouble zero;
    // Only "p1": the other part and the side come from a zero value, not from 1.25.
    serializer.Populate("{\"Rate\":{\"p1\":" + Word(SDouble(2.0).P1) + "}}", purse);
    EXPECT_EQ(purse.Rate.P1, SDouble(2.0).P1);
    EXPECT_EQ(purse.Rate.P2, zero.P2);
    EXPECT_FALSE(purse.Rate.Side);
}

TEST(ScrambledJsonValue, ListElementsReadFreshAndAWrittenPurseReadsBackOverAnother) {
    const base::json::JsonSerializer serializer;
    Purse purse;
    serializer.Populate("{\"History\":[{},{\"v\":" + Word(SInt(3).ProtectedValue()) + "}]}", purse);
    ASSERT_EQ(purse.History.size(), 2u);
    EXPECT_EQ(purse.History[0].Value(), 0);
    EXPECT_EQ(purse.History[1].Value(), 3);

    Purse saved;
    saved.Coins = 41;
    saved.Gems = SLong(12);
    saved.Rate = SDouble(-0.5);
    Purse loaded;
    // 99 differs from the saved 41, so equal words afterwards prove that the load replaced it.
    loaded.Coins = 99;
    serializer.Populate(serializer.Serialize(saved), loaded);
    EXPECT_EQ(loaded.Coins.ProtectedValue(), saved.Coins.ProtectedValue());
    EXPECT_EQ(loaded.Gems.Value(), 12);
    EXPECT_EQ(loaded.Rate.P1, saved.Rate.P1);
    EXPECT_EQ(loaded.Rate.P2, saved.Rate.P2);
}

} // namespace QUARNIS_FILE_SCOPE
