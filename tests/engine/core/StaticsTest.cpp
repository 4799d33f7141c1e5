/*
 * Checks the list of named reset functions that ResetAll runs: their order, replacement by name,
 * and what happens when one throws.
 */
#include "engine/core/Statics.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace QUARNIS_FILE_SCOPE {

TEST(Statics, ResetsRunInRegistrationOrderAndReRegisteringKeepsOnePlace) {
    std::vector<std::string> log;
    engine::Statics::Register("StaticsTest.a", [&] { log.push_back("a"); });
    engine::Statics::Register("StaticsTest.b", [&] { log.push_back("b"); });
    // The same name replaces the function but keeps its first place, so "a2" comes before "b".
    engine::Statics::Register("StaticsTest.a", [&] { log.push_back("a2"); });
    engine::Statics::ResetAll();
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "b"}));
    // The functions refer to a local variable, so they are replaced before it goes out of scope
    // and a later ResetAll would call them.
    engine::Statics::Register("StaticsTest.a", nullptr);
    engine::Statics::Register("StaticsTest.b", nullptr);
}

TEST(Statics, AFailingResetIsLoggedAndTheOthersStillRun) {
    engine::LogCapture capture;
    bool ranAfter = false;
    // Registered before the other, so the exception comes first and must not end the run.
    engine::Statics::Register("StaticsTest.throws", [] { throw std::runtime_error("reset failed"); });
    engine::Statics::Register("StaticsTest.after", [&] { ranAfter = true; });
    engine::Statics::ResetAll();
    EXPECT_TRUE(ranAfter);
    EXPECT_EQ(capture.Count("reset failed"), 1u);
    engine::Statics::Register("StaticsTest.throws", nullptr);
    engine::Statics::Register("StaticsTest.after", nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
