// The logging facades with every build switch defined (see tests/core_logging.cmake).
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/runtime/CultureInfo.h"
#include "core/text/Debug.h"
#include "core/text/DebugLite.h"
#include "core/text/HT.h"
#include "core/text/Log.h"
#include "engine/core/Log.h"

#if !defined(VERBOSE) || !defined(VERBOSE_EXTRA) || !defined(SHOW_WARNING_LOGS) || !defined(SHOW_ERROR_LOGS) ||        \
    !defined(SHOW_EXCEPTION_LOGS)
#error "core_logging_tests must be built with every logging switch defined"
#endif

namespace quarnis {
namespace QUARNIS_FILE_SCOPE {

using engine::LogLevel;

struct Entry {
    LogLevel level;
    std::string message;
    const engine::Object* context;
};

// Copies the entries in the order the capture lists them, so tests can compare them by index. The
// context pointer is copied too, but the object behind it is not read.
std::vector<Entry> Entries(const engine::LogCapture& capture) {
    std::vector<Entry> entries;
    for (const auto& e : capture.Entries()) entries.push_back({e.level, e.message, e.context});
    return entries;
}

// Keeps the current culture for one test.
class CultureScope {
public:
    explicit CultureScope(std::string_view name) : _previous(base::runtime::CultureInfo::Current()) {
        base::runtime::CultureInfo::SetCurrent(base::runtime::CultureInfo::GetCultureInfo(name));
    }
    ~CultureScope() { base::runtime::CultureInfo::SetCurrent(_previous); }

private:
    base::runtime::CultureInfo _previous;
};

struct Caller {};

TEST(LogFacades, EachOperationWritesItsLevel) {
    engine::LogCapture capture;
    const auto* context = reinterpret_cast<const engine::Object*>(&capture); // only compared, never read
    const RichText header = Log::I(Caller{});

    DEBUG_LOG(header + "started", context);
    DEBUG_LOG_FORMAT("{0} of {1}", 3, 7);
    // A leading context pointer is not a format argument: {0} still refers to 5, which D2 pads to
    // 05.
    DEBUG_LOG_FORMAT(context, "{0:D2}", 5);
    DEBUG_LOG_INFO("info");
    DEBUG_LOG_WARNING("warn");
    DEBUG_LOG_WARNING_FORMAT("w{0}", 1);
    DEBUG_LOG_ERROR("err", context);
    DEBUG_LOG_ERROR_FORMAT(context, "e{0}", "x");
    // The message of this entry is the text from what(), under a level of its own.
    DEBUG_LOG_EXCEPTION(std::runtime_error("boom"), context);

    // Entries have to appear in the order of the calls above. Info shares the Log level, and calls
    // without a context record a null one.
    const std::vector<std::tuple<LogLevel, std::string, const engine::Object*>> expected = {
        {LogLevel::Log, "[Caller] started", context},
        {LogLevel::Log, "3 of 7", nullptr},
        {LogLevel::Log, "05", context},
        {LogLevel::Log, "info", nullptr},
        {LogLevel::Warning, "warn", nullptr},
        {LogLevel::Warning, "w1", nullptr},
        {LogLevel::Error, "err", context},
        {LogLevel::Error, "ex", context},
        {LogLevel::Exception, "boom", context},
    };
    const auto entries = Entries(capture);
    // Stops here on a wrong count, because the loop would index past the end of a shorter list.
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].level, std::get<0>(expected[i])) << i;
        EXPECT_EQ(entries[i].message, std::get<1>(expected[i])) << i;
        EXPECT_EQ(entries[i].context, std::get<2>(expected[i])) << i;
    }
}

TEST(LogFacades, DebugLiteWritesTheSameLevels) {
    engine::LogCapture capture;
    DEBUGLITE_LOG("a");
    DEBUGLITE_LOG_INFO("b");
    DEBUGLITE_LOG_FORMAT("{0}{1}", "c", 1);
    DEBUGLITE_LOG_WARNING("d");
    DEBUGLITE_LOG_WARNING_FORMAT("{0}", "e");
    DEBUGLITE_LOG_ERROR("f");
    DEBUGLITE_LOG_ERROR_FORMAT("{0}", "g");
    const std::vector<std::pair<LogLevel, std::string>> expected = {
        {LogLevel::Log, "a"},     {LogLevel::Log, "b"},   {LogLevel::Log, "c1"},  {LogLevel::Warning, "d"},
        {LogLevel::Warning, "e"}, {LogLevel::Error, "f"}, {LogLevel::Error, "g"},
    };
    const auto entries = Entries(capture);
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].level, expected[i].first) << i;
        EXPECT_EQ(entries[i].message, expected[i].second) << i;
    }
}

// German culture is set on purpose: 1.5 must still be written with a point, since plain messages
// do not follow the culture. A null text, a null number pointer and an empty optional become Null,
// while a pointer to a number is written as the number.
TEST(LogFacades, AbsentMessagesWriteNullAndNumbersAreInvariant) {
    CultureScope german("de-DE");
    engine::LogCapture capture;
    const char* noText = nullptr;
    const int* noNumber = nullptr;
    const int seven = 7;
    DEBUGLITE_LOG(nullptr);
    DEBUGLITE_LOG(noText);
    DEBUGLITE_LOG(noNumber);
    DEBUGLITE_LOG(std::optional<int>());
    DEBUGLITE_LOG(&seven);
    DEBUGLITE_LOG(1.5);
    DEBUGLITE_LOG(1.5f);
    DEBUGLITE_LOG(true);
    DEBUGLITE_LOG(HT::Bold("b"));
    const std::vector<std::string> expected = {"Null", "Null", "Null", "Null", "7", "1.5", "1.5", "True", "<b>b</b>"};
    const auto entries = Entries(capture);
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(entries[i].message, expected[i]) << i;
}

// The counterpart of the invariant messages: a value put in through a format follows the culture,
// so 1.5 gets the German comma.
TEST(LogFacades, FormatsUseTheCurrentCulture) {
    CultureScope german("de-DE");
    engine::LogCapture capture;
    DEBUG_LOG_FORMAT("{0}", 1.5);
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].message, "1,5");
}

TEST(LogFacades, MalformedFormatBecomesAnErrorEntryInsteadOfThrowing) {
    engine::LogCapture capture;
    // {1} asks for a second argument but there is only one, at index 0. The failure is logged as a
    // single error that quotes the format, so a bad format string does not stop the caller.
    EXPECT_NO_THROW(DEBUG_LOG_FORMAT("{1}", 1));
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, LogLevel::Error);
    EXPECT_TRUE(capture.Contains("Format: {1}"));
}

TEST(LogFacades, ArgumentsAreEvaluatedOnceWhenSwitchedOn) {
    engine::LogCapture capture;
    int evaluated = 0;
    // The counter goes from 0 to 1 here and the message is 1; a macro that used its argument twice
    // would leave the counter at 2.
    DEBUG_LOG(std::to_string(++evaluated));
    DEBUG_ASSERT(++evaluated > 100); // assertions stay empty in every configuration
    EXPECT_EQ(evaluated, 1);
    EXPECT_EQ(capture.Count("1"), 1u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis
