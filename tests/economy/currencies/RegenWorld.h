#pragma once
// The clean slate of the regenerating currency tests: the timer world (a manual clock at Monday
// 2026-03-02 08:00 local time, a global game object) with its timer service running, and an energy
// currency of maximum 10 that regenerates one unit an hour.

#include "economy/currencies/CurrencyDefinitionRegenInt.h"
#include "economy/currencies/CurrencyPocketRegenInt.h"
#include "economy/currencies/CurrencyPocketRegenIntSO.h"

#include "core/data/DateTimeHelper.h"
#include "core/data/SInt.h"
#include "core/data/SLong.h"

#include "engine/assets/Asset.h"
#include "tests/economy/timers/TimerTest.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quarnis::test {

class RegenWorld : public TimerTest {
protected:
    using SInt = Vanto::DataStructures::Protected::SInt;
    using SLong = Vanto::DataStructures::Protected::SLong;

    static constexpr int kMax = 10;

    RegenWorld() {
        NewService();
        energy->SetUniqueID("EnergyRegen");
        energy->regenMax = kMax;
        energy->regenPerDay = 24;
        energy->InitialAmount = kMax;
    }

    static std::int64_t EpochMs(DateTime time) { return Vanto::Utils::Helpers::DateTimeHelper::ToEpochTime(time); }
    DateTime Now() const { return DateTime::Now(); }
    static TimeSpan Interval() { return TimeSpan::FromHours(1); }

    // A pocket restored from a saved pocket of that value and next time (none: no next time).
    std::shared_ptr<CurrencyPocketRegenInt> Restored(int value, std::optional<DateTime> next, int deposit = kMax) {
        auto pocketSO = std::make_shared<CurrencyPocketRegenIntSO>(energy->UniqueID(), SInt(value), SInt(deposit),
                                                                   SLong(next ? EpochMs(*next) : 0));
        auto pocket = std::dynamic_pointer_cast<CurrencyPocketRegenInt>(energy->InitCurrencyPocket(pocketSO, nullptr));
        if (pocket) pocket->SyncDisplayValue(false);
        return pocket;
    }

    std::shared_ptr<CurrencyDefinitionRegenInt> energy = engine::Asset::CreateInstance<CurrencyDefinitionRegenInt>();
};

} // namespace quarnis::test
