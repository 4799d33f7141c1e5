#pragma once
// The pocket of a regenerating int currency: besides its value it keeps the time of the next unit,
// in memory and in its saved pocket's "r". Every change reschedules before it is dispatched; the
// regenerating currency service asks it to catch up every check. Times are the device's local clock as
// the timer service gives it; without a timer service nothing is scheduled or granted.
//
// Made with Create: the pocket then waits for the currency service and registers with it.

#include "economy/currencies/CurrencyPocketInt.h"
#include "economy/currencies/CurrencyPocketRegenIntSO.h"
#include "economy/currencies/ICurrencyPocketRegen.h"

#include "core/data/SLong.h"

#include "base/runtime/DateTime.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace quarnis {

class CurrencyDefinitionRegenInt;
class ISaveObjectDirty;

class CurrencyPocketRegenInt : public CurrencyPocketInt, public ICurrencyPocketRegen {
public:
    using SLong = Vanto::DataStructures::Protected::SLong;
    using DateTime = base::runtime::DateTime;

    // Takes the saved words as they stand, the next time included; registers with the regenerating
    // currency service once it is (or when it becomes) registered.
    static std::shared_ptr<CurrencyPocketRegenInt> Create(std::shared_ptr<CurrencyDefinitionRegenInt> definition,
                                                          std::shared_ptr<CurrencyPocketRegenIntSO> pocketSO,
                                                          ISaveObjectDirty* saveObject);
    // Use Create, which also registers.
    CurrencyPocketRegenInt(std::shared_ptr<CurrencyDefinitionRegenInt> definition,
                           std::shared_ptr<CurrencyPocketRegenIntSO> pocketSO, ISaveObjectDirty* saveObject);

    // In memory; 0 = none.
    SLong NextRegenTimeEpoch;
    std::optional<DateTime> NextRegenTime() const;
    // A time is stored (as epoch milliseconds, kept within the calendar) in memory and in "r"; none
    // resets only the in-memory value.
    void SetNextRegenTime(std::optional<DateTime> time);

    bool TryRegenerate() override;
    bool IsDisposed() const override { return _disposed; }
    // Moves the value by the change of the initial deposit; a stored deposit of 0 only stores the new one.
    void OverrideInitialDeposit(int newInitialDeposit);
    int InitialDeposit() const;
    const std::shared_ptr<CurrencyPocketRegenIntSO>& RegenPocketSO() const { return _regenPocketSO; }
    const std::shared_ptr<CurrencyDefinitionRegenInt>& RegenDefinition() const { return _regenDefinition; }

    // The value and the next time from the saved words.
    void ReadSavedValue() override;
    void Dispose() override;

protected:
    ChangeEntry DispatchChange(int changeDelta) override;

private:
    // Local now in epoch milliseconds; false without a timer service.
    static bool LocalNow(std::int64_t& nowMs);
    void SetNextRegenTimeMs(std::int64_t epochMs);
    void UpdateRegenTime();
    void WaitForCurrencyService();

    std::shared_ptr<CurrencyPocketRegenIntSO> _regenPocketSO;
    std::shared_ptr<CurrencyDefinitionRegenInt> _regenDefinition;
    bool _disposed = false;
};

} // namespace quarnis
