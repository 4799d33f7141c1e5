/*
 * Checks which texts FrameClock reads as a local start time and how, once installed as the clock
 * of DateTime, it moves that time on with the simulated frames.
 */
#include "app/autoplay/FrameClock.h"

#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::autoplay {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::DateTime;
using base::runtime::DateTimeKind;
using base::runtime::TimeSpan;

TEST(FrameClockTest, OnlyAWholeLocalDateAndTimeIsRead) {
    DateTime read;
    ASSERT_TRUE(FrameClock::TryParseLocal("2026-03-02T23:59:58", read));
    EXPECT_EQ(read, DateTime(2026, 3, 2, 23, 59, 58, DateTimeKind::Local));
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
    const DateTime untouched(2000, 1, 1, DateTimeKind::Local);
    // Length alone cannot reject these: the last one has the 19 characters of a valid text, but
    // starts with a space and lacks a digit. Others have the right shape and name month 13, 30
    // February or hour 24.
    for (const char* text :
         {"", "2026-03-02", "2026-03-02T09:00", "2026-03-02 09:00:00", "2026-03-02T09:00:00Z",
          "2026-03-02T09:00:00+01:00", "2026-03-02T09:00:00.5", "2026-13-02T09:00:00", "2026-02-30T09:00:00",
          "2026-03-02T24:00:00", "20a6-03-02T09:00:00", " 2026-03-02T09:00:0"}) {
        DateTime out = untouched;
        EXPECT_FALSE(FrameClock::TryParseLocal(text, out)) << text;
        EXPECT_EQ(out, untouched) << text;
    }
}

class FrameClockFrames : public engine::test::EngineTest {
protected:
    // The clock is static state of DateTime, so it is put back here, even when an assertion ends
    // the test early.
    ~FrameClockFrames() override { DateTime::ResetClock(); }
};

TEST_F(FrameClockFrames, TheLocalTimeStartsWhereItWasSetAndFollowsTheFrames) {
    const DateTime start(2026, 3, 2, 23, 59, 58, DateTimeKind::Local);
    DateTime::SetClock(std::make_shared<FrameClock>(start, TimeSpan::FromHours(2)));
    EXPECT_EQ(DateTime::Now(), start);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 3, 2, 21, 59, 58, DateTimeKind::Utc));
    // Three simulated seconds later it is the next day.
    driver.Run(150);
    // 150 frames for three seconds are 0.02 seconds each, so the tolerance is two and a half
    // frames. 23:59:58 plus three seconds is 00:00:01 on the 3rd.
    EXPECT_NEAR((DateTime::Now() - start).TotalSeconds(), 3.0, 0.05);
    EXPECT_EQ(DateTime::Now().Day(), 3);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::autoplay
