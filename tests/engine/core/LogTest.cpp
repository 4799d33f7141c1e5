#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace QUARNIS_FILE_SCOPE {

// Installs a sink while alive and puts the previous one back.
class SinkScope {
public:
    explicit SinkScope(Log::Sink sink) : _previous(Log::SetSink(std::move(sink))) {}
    ~SinkScope() { Log::SetSink(std::move(_previous)); }
    SinkScope(const SinkScope&) = delete;
    SinkScope& operator=(const SinkScope&) = delete;

private:
    Log::Sink _previous;
};

// Used to hang: the log held its lock while the sink ran, and the sink's own message waited for it.
TEST(LogTest, WhatASinkLogsIsDeliveredAfterTheCurrentMessage) {
    std::vector<std::string> seen;
    SinkScope scope([&seen](const LogEntry& entry) {
        seen.push_back(entry.message);
        if (entry.message == "outer") {
            Log::Warning("inner 1");
            Log::Error("inner 2");
        }
        if (entry.message == "inner 1") Log::Message("from inner 1");
    });
    Log::Message("outer");
    EXPECT_EQ(seen, (std::vector<std::string>{"outer", "inner 1", "inner 2", "from inner 1"}));
    Log::Message("next");
    EXPECT_EQ(seen.back(), "next");
}

TEST(LogTest, ASinkMayReplaceItselfWhileItRuns) {
    std::vector<std::string> first, second;
    Log::Sink secondSink = [&second](const LogEntry& entry) { second.push_back(entry.message); };
    SinkScope scope([&](const LogEntry& entry) {
        // Replacing the running sink must neither deadlock nor free the code that runs.
        first.push_back(entry.message);
        Log::SetSink(secondSink);
        first.push_back("still running");
        Log::Message("after the switch");
    });
    Log::Message("one");
    Log::Message("two");
    EXPECT_EQ(first, (std::vector<std::string>{"one", "still running"}));
    EXPECT_EQ(second, (std::vector<std::string>{"after the switch", "two"}));
}

// A sink that logs about every message it gets would never let the call return; past a hundred
// messages the chain goes to standard error.
TEST(LogTest, ASinkThatAlwaysLogsEndsItsChain) {
    int calls = 0;
    SinkScope scope([&calls](const LogEntry&) {
        ++calls;
        Log::Message("again");
    });
    ::testing::internal::CaptureStderr();
    Log::Message("start");
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(calls, 101);
    EXPECT_EQ(written, "[log] again\n");
}

TEST(LogTest, WhatASinkLogsBeforeItThrowsIsNotLost) {
    SinkScope scope([](const LogEntry& entry) {
        if (entry.message != "boom") return;
        Log::Error("said before throwing");
        throw std::runtime_error("sink failed");
    });
    ::testing::internal::CaptureStderr();
    EXPECT_THROW(Log::Message("boom"), std::runtime_error);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[error] said before throwing\n");
    EXPECT_NO_THROW(Log::Message("the log works on"));
}

// Every message reaches exactly one sink while the sinks change under the loggers.
TEST(LogTest, ManyThreadsLogWhileTheSinkChanges) {
    constexpr int kThreads = 4;
    constexpr int kMessages = 2000;
    // Sinks run one at a time, under the log's lock: plain counters suffice.
    int counts[3] = {0, 0, 0};
    const auto counting = [&counts](int which) { return [&counts, which](const LogEntry&) { ++counts[which]; }; };
    Log::Sink previous = Log::SetSink(counting(0));
    std::atomic<bool> go{false};
    std::vector<std::thread> loggers;
    for (int t = 0; t < kThreads; ++t) {
        loggers.emplace_back([&go] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < kMessages; ++i) Log::Message("from a worker");
        });
    }
    go = true;
    for (int swap = 0; swap < 500; ++swap) Log::SetSink(counting(1 + swap % 2));
    for (std::thread& t : loggers) t.join();
    Log::SetSink(std::move(previous));
    EXPECT_EQ(counts[0] + counts[1] + counts[2], kThreads * kMessages);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine
