// The shipped configuration: no logging switch is defined, so no call and no argument remains.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/text/Debug.h"
#include "core/text/DebugLite.h"
#include "engine/core/Log.h"

namespace quarnis {
namespace QUARNIS_FILE_SCOPE {

#if defined(VERBOSE) || defined(VERBOSE_EXTRA) || defined(SHOW_WARNING_LOGS) || defined(SHOW_ERROR_LOGS) ||            \
    defined(SHOW_EXCEPTION_LOGS)
#define QUARNIS_TEST_SOME_SWITCH_ON 1
#endif

TEST(LogSwitchedOff, CallsAndTheirArgumentsAreCompiledAway) {
#ifdef QUARNIS_TEST_SOME_SWITCH_ON
    GTEST_SKIP() << "a logging switch is on in this build";
#endif
    engine::LogCapture capture;
    int evaluated = 0;
    auto touch = [&evaluated] { return std::to_string(++evaluated); };
    const std::runtime_error error("e");

    DEBUG_LOG(touch());
    DEBUG_LOG(touch(), nullptr);
    DEBUG_LOG_FORMAT("{0}", touch());
    DEBUG_LOG_INFO(touch());
    DEBUG_LOG_WARNING(touch());
    DEBUG_LOG_WARNING_FORMAT("{0}", touch());
    DEBUG_LOG_ERROR(touch());
    DEBUG_LOG_ERROR_FORMAT("{0}", touch());
    DEBUG_LOG_EXCEPTION((touch(), error));
    DEBUG_ASSERT(touch().empty());
    DEBUGLITE_LOG(touch());
    DEBUGLITE_LOG_FORMAT("{0}", touch());
    DEBUGLITE_LOG_INFO(touch());
    DEBUGLITE_LOG_WARNING(touch());
    DEBUGLITE_LOG_WARNING_FORMAT("{0}", touch());
    DEBUGLITE_LOG_ERROR(touch());
    DEBUGLITE_LOG_ERROR_FORMAT("{0}", touch());

    EXPECT_EQ(evaluated, 0);
    EXPECT_TRUE(capture.Entries().empty());
}

TEST(LogSwitchedOff, MacrosAreSingleStatements) {
    int branch = 0;
    // Would not compile (or would bind the else wrongly) if a macro expanded to a bare if.
    if (branch == 0)
        DEBUG_LOG("x");
    else
        branch = 2;
    EXPECT_EQ(branch, 0);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis
