/*
 * Grants units of a currency that refills through the day, and keeps the time at which the next
 * unit is due. Create builds the pocket and hooks it to the currency service, which then drives
 * TryRegenerate. A grant goes through Set, whose DispatchChange override runs UpdateRegenTime, so
 * the schedule follows from the balance after the change. The due time is held in epoch
 * milliseconds, with 0 meaning none.
 */
#include "economy/currencies/CurrencyPocketRegenInt.h"

#include "economy/currencies/CurrencyDefinitionRegenInt.h"
#include "economy/currencies/CurrencyManagerRegen.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/timers/ITimerManager.h"

#include "core/data/DateTimeHelper.h"
#include "core/data/SInt.h"
#include "core/services/AGame.h"
#include "core/services/Services.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarnis {

namespace {

using Vanto::DataStructures::Protected::SInt;
using Vanto::Utils::Helpers::DateTimeHelper;

constexpr double kMillisecondsPerDay = 86'400'000.0;

// The epoch milliseconds the calendar holds: a saved word from an old or tampered file, or a clock at
// the end of the calendar, never leaves it, so every conversion back to a date succeeds.
std::int64_t KeepInCalendar(std::int64_t epochMs) {
    static const std::int64_t first = DateTimeHelper::ToEpochTime(base::runtime::DateTime::MinValue);
    static const std::int64_t last = DateTimeHelper::ToEpochTime(base::runtime::DateTime::MaxValue);
    return std::clamp(epochMs, first, last);
}

} // namespace

std::shared_ptr<CurrencyPocketRegenInt>
CurrencyPocketRegenInt::Create(std::shared_ptr<CurrencyDefinitionRegenInt> definition,
                               std::shared_ptr<CurrencyPocketRegenIntSO> pocketSO, ISaveObjectDirty* saveObject) {
    // Registration needs shared_from_this, which works only once a shared_ptr owns the object, so
    // the constructor cannot do it.
    auto pocket = std::make_shared<CurrencyPocketRegenInt>(std::move(definition), std::move(pocketSO), saveObject);
    pocket->WaitForCurrencyService();
    return pocket;
}

// The base is built first from copies of both pointers, so its null check throws before the body
// reads the save object they share.
CurrencyPocketRegenInt::CurrencyPocketRegenInt(std::shared_ptr<CurrencyDefinitionRegenInt> definition,
                                               std::shared_ptr<CurrencyPocketRegenIntSO> pocketSO,
                                               ISaveObjectDirty* saveObject)
    : CurrencyPocketInt(definition, pocketSO, saveObject), _regenPocketSO(std::move(pocketSO)),
      _regenDefinition(std::move(definition)) {
    SLong saved;
    saved.SetProtectedValue(_regenPocketSO->NextRegenTimeProtected);
    if (saved.Value() != 0) NextRegenTimeEpoch = SLong(KeepInCalendar(saved.Value()));
}

void CurrencyPocketRegenInt::WaitForCurrencyService() {
    // The callback may wait for a long time, so it holds the pocket weakly: a pocket dropped or
    // disposed meanwhile is not registered.
    std::weak_ptr<CurrencyPocketRegenInt> weak = std::static_pointer_cast<CurrencyPocketRegenInt>(shared_from_this());
    auto onService = AGame::ServiceCallback<ICurrencyManager>::FromLambda([weak](ICurrencyManager* service) {
        std::shared_ptr<CurrencyPocketRegenInt> self = weak.lock();
        if (!self || self->_disposed || service == nullptr) return;
        auto* regen = dynamic_cast<CurrencyManagerRegen*>(service);
        if (regen == nullptr) {
            // A designer error, reported once per pocket; start-up goes on without regeneration.
            engine::Log::Error("[CurrencyPocketRegenInt] The currency service is not a regenerating currency "
                               "service: '" +
                               self->_regenPocketSO->CurrencyID() + "' will not regenerate");
            return;
        }
        regen->RegisterCurrency(self);
    });
    AGame::WhenService<ICurrencyManager>()->Then(onService);
}

std::optional<base::runtime::DateTime> CurrencyPocketRegenInt::NextRegenTime() const {
    const std::int64_t epochMs = NextRegenTimeEpoch.Value();
    if (epochMs == 0) return std::nullopt;
    return DateTimeHelper::FromEpochTime(KeepInCalendar(epochMs));
}

void CurrencyPocketRegenInt::SetNextRegenTime(std::optional<DateTime> time) {
    if (!time) {
        // The saved word keeps the earlier time, so ReadSavedValue would bring it back.
        NextRegenTimeEpoch = SLong(0);
        return;
    }
    SetNextRegenTimeMs(DateTimeHelper::ToEpochTime(*time));
}

void CurrencyPocketRegenInt::SetNextRegenTimeMs(std::int64_t epochMs) {
    NextRegenTimeEpoch = SLong(KeepInCalendar(epochMs));
    _regenPocketSO->NextRegenTimeProtected = NextRegenTimeEpoch.ProtectedValue();
}

bool CurrencyPocketRegenInt::LocalNow(std::int64_t& nowMs) {
    ITimerManager* timers = Service<ITimerManager>();
    if (timers == nullptr) return false;
    nowMs = KeepInCalendar(DateTimeHelper::ToEpochTime(timers->GetCurrentLocalDateTime()));
    return true;
}

bool CurrencyPocketRegenInt::TryRegenerate() {
    if (_disposed || !_regenDefinition) return false;
    std::int64_t next = NextRegenTimeEpoch.Value();
    if (next == 0) return false;
    const int max = _regenDefinition->GetRegenMax();
    // A full pocket drops its pending time through UpdateRegenTime, so the wait starts afresh
    // after a spend takes it below the maximum.
    if (Value() >= max) {
        UpdateRegenTime();
        return false;
    }
    const int perDay = _regenDefinition->GetRegenPerDay();
    if (perDay < 1) return false;
    std::int64_t now = 0;
    if (!LocalNow(now)) return false;
    const double intervalMs = kMillisecondsPerDay / perDay;
    const std::int64_t oneInterval = now + std::llround(intervalMs);
    // A due time more than one interval ahead, as after the clock was set back, is shortened to
    // one. At 24 units a day the interval is 3,600,000 ms, so a time five hours ahead becomes one
    // hour.
    if (next > oneInterval) {
        SetNextRegenTimeMs(oneInterval);
        next = NextRegenTimeEpoch.Value();
    }
    if (next > now) return false;

    // Counted in single precision; a count past the room left lands on the maximum.
    const float elapsed = static_cast<float>(static_cast<double>(now - next) / 1000.0);
    const float interval = static_cast<float>(intervalMs / 1000.0);
    // One unit was due at next itself and n more since. At 288 units a day the interval is 300 s;
    // a time missed by 660 s gives n = 2, so three units.
    const float n = std::floor(elapsed / interval);
    const std::int64_t room = static_cast<std::int64_t>(max) - Value();
    int target = max;
    // Compared before the cast, so an n too large for the room is not converted. With a maximum of
    // 5 and a balance of 2 the room is 3; n = 2 fails the test and the target stays 5.
    if (n + 1.0f < static_cast<float>(room))
        target = static_cast<int>(
            std::min<std::int64_t>(std::int64_t{Value()} + 1 + static_cast<std::int64_t>(n), std::int64_t{max}));
    ChangeEntry entry = Set(target);
    entry.ApplyToDisplayValue();
    return true;
}

void CurrencyPocketRegenInt::UpdateRegenTime() {
    if (!_regenDefinition) return;
    if (Value() >= _regenDefinition->GetRegenMax()) {
        NextRegenTimeEpoch = SLong(0);
        return;
    }
    // No interval: such a currency never regenerates, and nothing is scheduled.
    const int perDay = _regenDefinition->GetRegenPerDay();
    if (perDay < 1) return;
    std::int64_t now = 0;
    if (!LocalNow(now)) return;
    const std::int64_t next = NextRegenTimeEpoch.Value();
    // A wait already running is kept, so further spends do not push the next unit back.
    if (next != 0 && next > now) return;
    const double intervalMs = kMillisecondsPerDay / perDay;
    // At 288 units a day and a time missed by 660 s the remainder is 60 s, which puts the new time
    // 600 - 60 = 540 s ahead; with no earlier time it is the full 600 s.
    const double remainderMs = next != 0 ? std::fmod(static_cast<double>(now - next), intervalMs) : 0.0;
    // Two intervals: the next check pulls it back to one.
    SetNextRegenTimeMs(now + std::llround(2.0 * intervalMs - remainderMs));
}

// Store has already written the new balance when it calls this, so UpdateRegenTime decides on the
// new value.
CurrencyPocketRegenInt::ChangeEntry CurrencyPocketRegenInt::DispatchChange(int changeDelta) {
    UpdateRegenTime();
    return CurrencyPocketInt::DispatchChange(changeDelta);
}

int CurrencyPocketRegenInt::InitialDeposit() const {
    SInt deposit;
    deposit.SetProtectedValue(_regenPocketSO->ProtectedInitialDeposit);
    return deposit.Value();
}

void CurrencyPocketRegenInt::OverrideInitialDeposit(int newInitialDeposit) {
    int old = InitialDeposit();
    if (newInitialDeposit == old) return;
    if (old == 0) old = newInitialDeposit;
    _regenPocketSO->ProtectedInitialDeposit = SInt(newInitialDeposit).ProtectedValue();
    const std::int64_t difference = std::int64_t{newInitialDeposit} - old;
    if (difference == 0) return;
    // A deposit raised from 100 to 150 turns a balance of 30 into 80; lowered to 50 it would give
    // -20, which stops at 0.
    const std::int64_t moved =
        std::clamp<std::int64_t>(std::int64_t{Value()} + difference, 0, std::numeric_limits<std::int32_t>::max());
    ChangeEntry entry = Set(static_cast<int>(moved));
    entry.ApplyToDisplayValue();
}

void CurrencyPocketRegenInt::ReadSavedValue() {
    SLong saved;
    saved.SetProtectedValue(_regenPocketSO->NextRegenTimeProtected);
    NextRegenTimeEpoch = saved.Value() != 0 ? SLong(KeepInCalendar(saved.Value())) : SLong(0);
    CurrencyPocketInt::ReadSavedValue();
}

void CurrencyPocketRegenInt::Dispose() {
    // Set first, so TryRegenerate and a waiting service callback already refuse while the base
    // disposes.
    _disposed = true;
    CurrencyPocketInt::Dispose();
}

} // namespace quarnis
