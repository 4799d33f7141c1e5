/*
 * Tests an int pocket that refills over time, against a clock the tests move by hand. A typical
 * test restores a pocket with a balance and a next grant time, moves the clock, calls
 * TryRegenerate and checks the balance and the time that follows. The expected numbers rest on a
 * maximum of ten and an interval of one hour, unless a test changes the definition first. Falling
 * below the maximum schedules a grant two intervals ahead, and a tick that finds the time more
 * than one interval away pulls it back to one.
 */
#include "economy/currencies/CurrencyPocketRegenInt.h"
#include "economy/currencies/CurrencyDefinitionRegenInt.h"
#include "economy/currencies/CurrencyPocketRegenIntSO.h"

#include "economy/records/CurrencyChange.h"

#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "engine/core/Object.h"
#include "tests/economy/currencies/RegenWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class RegenPocket : public RegenWorld {};

// The saved time is the closing time itself, so one grant is due at once. After 210 minutes each
// full hour since then adds another: 1 + 3 = 4 grants, which take 2 to 6.
TEST_F(RegenPocket, ClosedForThreeAndAHalfIntervalsTheFirstTickGrantsOnePlusThree) {
    const DateTime closed = Now();
    auto pocket = Restored(2, closed);
    clock->Advance(TimeSpan::FromMinutes(210));
    EXPECT_TRUE(pocket->TryRegenerate());
    EXPECT_EQ(pocket->Value(), 6);
    EXPECT_EQ(pocket->DisplayValue(), 6);
    // The half interval already passed is not carried over: the next tick pulls the time to one interval.
    clock->Advance(TimeSpan::FromMilliseconds(200));
    const DateTime followingTick = Now();
    EXPECT_FALSE(pocket->TryRegenerate());
    EXPECT_EQ(pocket->NextRegenTime(), followingTick + Interval());
    // The clock now stands exactly on the pulled time, which already counts as due.
    clock->Advance(Interval());
    EXPECT_TRUE(pocket->TryRegenerate());
    EXPECT_EQ(pocket->Value(), 7);
}

TEST_F(RegenPocket, ClosedLongEnoughLandsExactlyOnTheMaximumAndGoesIdle) {
    // Each row is due from the moment it is saved. Eight hours are worth 1 + 8 = 9 grants where 8
    // are missing, and three days 73 where 60 are missing; the surplus is cut at the maximum.
    const struct {
        const char* name;
        int value;
        TimeSpan closedFor;
    } cases[] = {
        {"just enough", 2, TimeSpan::FromHours(8)},
        {"a day", 0, TimeSpan::FromDays(1)},
        {"ten years", 9, TimeSpan::FromDays(3650)},
        {"negative balance", -50, TimeSpan::FromDays(3)},
    };
    for (const auto& c : cases) {
        auto pocket = Restored(c.value, Now());
        clock->Advance(c.closedFor);
        EXPECT_TRUE(pocket->TryRegenerate()) << c.name;
        EXPECT_EQ(pocket->Value(), kMax) << c.name;
        EXPECT_EQ(pocket->NextRegenTime(), std::nullopt) << c.name;
        EXPECT_FALSE(pocket->TryRegenerate()) << c.name;
    }
}

TEST_F(RegenPocket, ACatchUpToTheEndOfTheCalendarOverflowsNothing) {
    energy->regenMax = 2'000'000'000;
    // A million grants a day make an interval of 86.4 ms. Up to the end of 9999 that is about 2.9
    // trillion grants, far more than an int holds, so the count must be limited before it becomes
    // an int.
    energy->regenPerDay = 1'000'000;
    auto pocket = Restored(5, DateTime(2026, 3, 2, 8, 0, 0));
    clock->SetLocalNow(DateTime(9999, 12, 31, 23, 59, 59, 900));
    EXPECT_TRUE(pocket->TryRegenerate());
    EXPECT_EQ(pocket->Value(), 2'000'000'000);
    EXPECT_EQ(pocket->NextRegenTime(), std::nullopt);
    // Below the maximum there: the reschedule stays inside the calendar.
    pocket->Subtract(1);
    ASSERT_TRUE(pocket->NextRegenTime().has_value());
    // Two intervals after .900 would be 172.8 ms later, past the last millisecond of the calendar,
    // so the time stops at .999. That is still ahead of the clock, and the tick below grants
    // nothing.
    EXPECT_EQ(*pocket->NextRegenTime(), DateTime(9999, 12, 31, 23, 59, 59, 999));
    EXPECT_FALSE(pocket->TryRegenerate());
}

TEST_F(RegenPocket, ASavedTimeOutsideTheCalendarIsKeptInsideIt) {
    // This constructor takes words that are already scrambled, so the last argument is a raw word
    // and not one made from a date. Going from 3 to ten takes seven grants, so the time that is
    // kept must lie well in the past.
    auto pocketSO = std::make_shared<CurrencyPocketRegenIntSO>("EnergyRegen", SInt(3).ProtectedValue(),
                                                               SInt(10).ProtectedValue(), INT64_MIN + 5);
    auto pocket = std::dynamic_pointer_cast<CurrencyPocketRegenInt>(energy->InitCurrencyPocket(pocketSO, nullptr));
    ASSERT_NE(pocket, nullptr);
    ASSERT_TRUE(pocket->NextRegenTime().has_value());
    EXPECT_TRUE(pocket->TryRegenerate());
    EXPECT_EQ(pocket->Value(), kMax);
}

TEST_F(RegenPocket, AClockSetBackADayIsPulledToOneIntervalAndGrantsNothing) {
    auto pocket = Restored(4, Now() + Interval());
    // The saved time was one hour ahead and is now 25 hours ahead. Without the pull the pocket
    // would wait out the whole extra day.
    clock->Advance(-TimeSpan::FromDays(1));
    EXPECT_FALSE(pocket->TryRegenerate());
    EXPECT_EQ(pocket->NextRegenTime(), Now() + Interval());
    EXPECT_EQ(pocket->Value(), 4);
}

TEST_F(RegenPocket, SpendingFromFullSchedulesTwoIntervalsThatTheNextTickPullsToOne) {
    auto pocket = Restored(kMax, std::nullopt);
    const DateTime spent = Now();
    pocket->Subtract(1);
    EXPECT_EQ(pocket->NextRegenTime(), spent + Interval() + Interval());
    // The save object is updated in the same call, with the time as scrambled epoch milliseconds;
    // two hours are 7,200,000 of them.
    EXPECT_EQ(pocket->RegenPocketSO()->NextRegenTimeProtected, SLong(EpochMs(spent) + 7'200'000).ProtectedValue());
    clock->Advance(TimeSpan::FromMilliseconds(200));
    const DateTime tick = Now();
    EXPECT_FALSE(pocket->TryRegenerate());
    EXPECT_EQ(pocket->NextRegenTime(), tick + Interval());
    clock->Advance(Interval());
    EXPECT_TRUE(pocket->TryRegenerate());
    EXPECT_EQ(pocket->Value(), kMax);
    EXPECT_EQ(pocket->NextRegenTime(), std::nullopt);
}

TEST_F(RegenPocket, ARewardAboveTheMaximumIsKeptAndThePocketStaysIdleUntilBelowIt) {
    auto pocket = Restored(kMax, std::nullopt);
    pocket->Add(5);
    EXPECT_EQ(pocket->Value(), 15);
    EXPECT_EQ(pocket->NextRegenTime(), std::nullopt);
    clock->Advance(TimeSpan::FromDays(1));
    EXPECT_FALSE(pocket->TryRegenerate());
    // 15 - 5 = 10 is still full, so no time is set. Only the step to 9 starts the schedule,
    // counted from that spend and not from the reward.
    pocket->Subtract(5);
    EXPECT_EQ(pocket->NextRegenTime(), std::nullopt);
    pocket->Subtract(1);
    EXPECT_EQ(pocket->NextRegenTime(), Now() + Interval() + Interval());
}

TEST_F(RegenPocket, EveryChangeReschedulesBeforeItIsDispatched) {
    auto pocket = Restored(kMax, std::nullopt);
    std::vector<std::string> seen;
    pocket->SignalOnCurrencyChange()->AddListener(CurrencyPocketRegenInt::ChangeSignal::Callback::FromLambda(
        [&](ACurrencyPocketOf<int>*, CurrencyChange<int> change) {
            // The time is read inside the listener. A pocket that dispatched first and rescheduled
            // afterwards would show the state from before the change here.
            seen.push_back(std::to_string(change.ChangeDelta) + (pocket->NextRegenTime() ? " scheduled" : " idle"));
        }));
    pocket->Subtract(3);
    pocket->Set(kMax);
    pocket->Add(-1);
    EXPECT_EQ(seen, (std::vector<std::string>{"-3 scheduled", "3 idle", "-1 scheduled"}));
}

TEST_F(RegenPocket, ARateBelowOneNeverSchedulesNorGrants) {
    // Zero has no interval at all, and a negative rate must not produce a time in the past. The
    // second pocket shows that a saved time two days overdue does not bring a grant either.
    for (const int perDay : {0, -24}) {
        energy->regenPerDay = perDay;
        auto idle = Restored(kMax, std::nullopt);
        idle->Subtract(4);
        EXPECT_EQ(idle->NextRegenTime(), std::nullopt) << perDay;
        auto due = Restored(3, Now() - TimeSpan::FromDays(2));
        EXPECT_FALSE(due->TryRegenerate()) << perDay;
        EXPECT_EQ(due->Value(), 3) << perDay;
    }
}

TEST_F(RegenPocket, WithoutATimerServiceNothingIsScheduledOrGranted) {
    // The service goes before the pockets are restored, so neither the overdue tick nor the spend
    // from full can find it.
    engine::Object::DestroyImmediate(service->GetSceneObject());
    auto due = Restored(3, Now() - TimeSpan::FromDays(2));
    EXPECT_FALSE(due->TryRegenerate());
    EXPECT_EQ(due->Value(), 3);
    auto full = Restored(kMax, std::nullopt);
    full->Subtract(1);
    EXPECT_EQ(full->NextRegenTime(), std::nullopt);
}

TEST_F(RegenPocket, SettingNoTimeKeepsTheSavedWord) {
    auto pocket = Restored(4, std::nullopt);
    const DateTime at = Now() + TimeSpan::FromMinutes(5);
    pocket->SetNextRegenTime(at);
    EXPECT_EQ(pocket->RegenPocketSO()->NextRegenTimeProtected, SLong(EpochMs(at)).ProtectedValue());
    pocket->SetNextRegenTime(std::nullopt);
    EXPECT_EQ(pocket->NextRegenTime(), std::nullopt);
    // Clearing reaches only the time in memory. The save object still holds the last real time, so
    // its word does not tell whether the pocket is idle.
    EXPECT_EQ(pocket->RegenPocketSO()->NextRegenTimeProtected, SLong(EpochMs(at)).ProtectedValue());
}

TEST_F(RegenPocket, OverridingTheInitialDepositMovesTheValueByItsChange) {
    // The value moves by the new deposit minus the stored one: 3 + (15 - 10) = 8 and 9 + (7 - 10)
    // = 6. A stored deposit of 0 causes no move, and 3 + (2 - 10) = -5 stops at 0.
    const struct {
        int storedDeposit;
        int value;
        int newDeposit;
        int expectedValue;
    } cases[] = {
        {10, 3, 15, 8}, {0, 3, 15, 3}, {10, 3, 10, 3}, {10, 3, 2, 0}, {10, 9, 7, 6},
    };
    for (const auto& c : cases) {
        auto pocket = Restored(c.value, std::nullopt, c.storedDeposit);
        pocket->OverrideInitialDeposit(c.newDeposit);
        EXPECT_EQ(pocket->Value(), c.expectedValue) << c.storedDeposit << " -> " << c.newDeposit;
        EXPECT_EQ(pocket->DisplayValue(), c.expectedValue) << c.storedDeposit << " -> " << c.newDeposit;
        EXPECT_EQ(pocket->InitialDeposit(), c.newDeposit);
    }
}

TEST_F(RegenPocket, TheDefinitionTakesOnlyRegeneratingSavedPocketsAndMakesNewOnesIdle) {
    // Both saved pockets carry the same ID, so their kind alone decides.
    const CurrencyPocketIntSO plain("EnergyRegen", 0);
    const CurrencyPocketRegenIntSO regen("EnergyRegen", 0, 0, 0);
    EXPECT_FALSE(energy->CanInitializeFrom(&plain));
    EXPECT_TRUE(energy->CanInitializeFrom(&regen));
    EXPECT_FALSE(energy->CanInitializeFrom(nullptr));
    EXPECT_EQ(energy->InitCurrencyPocket(std::make_shared<CurrencyPocketIntSO>("EnergyRegen", 0), nullptr), nullptr);

    energy->InitialAmount = 7;
    auto made = std::dynamic_pointer_cast<CurrencyPocketRegenInt>(energy->CreateNewCurrencyPocket(nullptr));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Value(), 7);
    EXPECT_EQ(made->InitialDeposit(), 7);
    // Seven is below the maximum, yet creation alone sets no time.
    EXPECT_EQ(made->NextRegenTime(), std::nullopt);
    EXPECT_EQ(made->RegenPocketSO()->NextRegenTimeProtected, SLong(0).ProtectedValue());
    EXPECT_DOUBLE_EQ(energy->RegenIntervalSeconds(), 3600.0);
    energy->regenPerDay = 0;
    EXPECT_DOUBLE_EQ(energy->RegenIntervalSeconds(), 0.0);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
