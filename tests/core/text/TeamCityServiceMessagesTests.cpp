/*
 * Captures what each TeamCityServiceMessages call prints to standard output and compares it with
 * the exact service message line, final newline included. TeamCity reads these lines from the
 * build log, so a wrong quote or a missing escape would change or break the message. The tests
 * cover escaping, the optional attributes and the details of an exception.
 */
#include "core/text/TeamCityServiceMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace quarnis {
namespace QUARNIS_FILE_SCOPE {

// What one call writes to standard output.
std::string Written(const std::function<void()>& call) {
    std::ostringstream out;
    // Redirects std::cout for the duration of the call; rdbuf hands back the old buffer, which is
    // needed to undo this.
    std::streambuf* previous = std::cout.rdbuf(out.rdbuf());
    call();
    // Has to happen before out is destroyed, otherwise std::cout would keep pointing at a dead
    // buffer.
    std::cout.rdbuf(previous);
    return out.str();
}

using TC = TeamCityServiceMessages;

TEST(TeamCityServiceMessages, MessageLogEscapesBarsApostrophesAndBrackets) {
    // The bar is the escape character, so it is doubled itself: a'b|c becomes a|'b||c.
    EXPECT_EQ(Written([] { TC::MessageLog("a'b|c", ServiceMessageLogType::Warning); }),
              "##teamcity[message text='a|'b||c' status='WARNING']\n");
    // Unescaped, the closing bracket would end the message early.
    EXPECT_EQ(Written([] { TC::MessageLog("[x]", ServiceMessageLogType::Normal); }),
              "##teamcity[message text='|[x|]' status='NORMAL']\n");
    // Bars inserted by escaping are not doubled again; line breaks pass unchanged.
    EXPECT_EQ(Written([] { TC::MessageLog("|'\n", ServiceMessageLogType::Failure); }),
              "##teamcity[message text='|||'\n' status='FAILURE']\n");
    EXPECT_EQ(Written([] { TC::MessageLog("", ServiceMessageLogType::Normal); }),
              "##teamcity[message text='' status='NORMAL']\n");
}

TEST(TeamCityServiceMessages, EachOperationWritesItsLine) {
    // One call and the complete line it must print.
    struct Case {
        std::function<void()> call;
        const char* line;
    };
    // A description that is left out gives no attribute, while an empty one is written as
    // description=''. The parameter type shows only as a prefix of the name: "env." for an
    // environment variable, "system." for a system property and nothing for a configuration
    // parameter. The prefix comes before the escaped name, so n[1] becomes env.n|[1|].
    const Case cases[] = {
        {[] { TC::MessageProgressSingle("p'"); }, "##teamcity[progressMessage 'p|'']\n"},
        {[] { TC::BeginMessageProgress("p"); }, "##teamcity[progressStart 'p']\n"},
        {[] { TC::EndMessageProgress("p"); }, "##teamcity[progressFinish 'p']\n"},
        {[] { TC::BeginMessageBlock("b]"); }, "##teamcity[blockOpened name='b|]']\n"},
        {[] { TC::BeginMessageBlock("b", ""); }, "##teamcity[blockOpened name='b' description='']\n"},
        {[] { TC::BeginMessageBlock("b", "d|"); }, "##teamcity[blockOpened name='b' description='d||']\n"},
        {[] { TC::EndMessageBlock("b"); }, "##teamcity[blockClosed name='b']\n"},
        {[] { TC::MessageBuildStop("c", true); }, "##teamcity[buildStop comment='c' readdToQueue='true']\n"},
        {[] { TC::MessageBuildStop("c", false); }, "##teamcity[buildStop comment='c' readdToQueue='false']\n"},
        {[] { TC::MessageBuildProblem("d'"); }, "##teamcity[buildProblem description='d|'']\n"},
        {[] { TC::MessageBuildProblem("d", "i'[d]"); }, "##teamcity[buildProblem description='d' identity='i'[d]']\n"},
        {[] { TC::MessageSetParameter("n[1]", "v'", ParameterType::EnvironmentVariable); },
         "##teamcity[setParameter name='env.n|[1|]' value='v|'']\n"},
        {[] { TC::MessageSetParameter("n", "v", ParameterType::ConfigurationParameter); },
         "##teamcity[setParameter name='n' value='v']\n"},
        {[] { TC::MessageSetParameter("n", "v", ParameterType::SystemProperty); },
         "##teamcity[setParameter name='system.n' value='v']\n"},
    };
    // Each call gets a fresh capture, so a row sees only its own output.
    for (const Case& c : cases) EXPECT_EQ(Written(c.call), c.line);
}

TEST(TeamCityServiceMessages, ExceptionWithoutStackTraceHasEmptyDetails) {
    const std::runtime_error error("bad 'thing'");
    // The attribute is still written without a stack trace, just with no text. The status is ERROR
    // although the caller passes none.
    EXPECT_EQ(Written([&] { TC::MessageException(error); }),
              "##teamcity[message text='bad |'thing|'' errorDetails='' status='ERROR']\n");
    // The stack trace is escaped in the same way as the message.
    EXPECT_EQ(Written([&] { TC::MessageException(error, "at [a]"); }),
              "##teamcity[message text='bad |'thing|'' errorDetails='at |[a|]' status='ERROR']\n");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis
