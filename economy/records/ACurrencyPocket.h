#pragma once
// One currency's balance in a wallet: the real balance, kept scrambled and in the pocket's save object,
// and a plain displayed balance that catches up when a change entry is applied or animated.

#include "economy/records/ABaseCurrencyDefinition.h"

#include <memory>
#include <string>

namespace quarnis {

class ACurrencyPocketSO;
class ICurrencyAmount;
class ISaveObjectDirty;
class IUpdateCurrencyDisplayValue;

class ACurrencyPocket {
public:
    virtual ~ACurrencyPocket() = default;
    ACurrencyPocket(const ACurrencyPocket&) = delete;
    ACurrencyPocket& operator=(const ACurrencyPocket&) = delete;

    // None once disposed.
    const std::shared_ptr<ABaseCurrencyDefinition>& Definition() const { return _definition; }
    // The real balance (not the displayed one), whatever the currency's value type.
    virtual double CurrentAmount() const = 0;

    // The save object of the pocket's wallet, handed in at creation; none once disposed.
    virtual ISaveObjectDirty* Saving() const = 0;
    virtual std::shared_ptr<ACurrencyPocketSO> PocketSO() const = 0;
    // New amounts of the real and of the displayed balance.
    virtual std::shared_ptr<ICurrencyAmount> CurrencyAmount() const = 0;
    virtual std::shared_ptr<ICurrencyAmount> DisplayCurrencyAmount() const = 0;
    virtual void SetToZero() = 0;
    virtual void SetToZero(std::shared_ptr<IUpdateCurrencyDisplayValue>& updateCurrencyDisplayValue) = 0;
    // The displayed balance becomes the real one, telling the displayed-value listeners only when asked.
    virtual void SyncDisplayValue(bool dispatchChangeEvent) = 0;
    // The real balance becomes the one in the saved pocket's words (after they were replaced from outside,
    // as by a cloud import); the displayed balance follows, telling its listeners. A pocket without saved
    // words has nothing to read.
    virtual void ReadSavedValue() {}
    // Appends "<UniqueID>:<balance>".
    virtual void Print(std::string& builder) const = 0;
    // Drops the definition, the save-object handle and every listener.
    virtual void Dispose() = 0;

protected:
    ACurrencyPocket() = default;
    explicit ACurrencyPocket(std::shared_ptr<ABaseCurrencyDefinition> definition)
        : _definition(std::move(definition)) {}
    void SetDefinition(std::shared_ptr<ABaseCurrencyDefinition> definition) { _definition = std::move(definition); }

private:
    std::shared_ptr<ABaseCurrencyDefinition> _definition;
};

} // namespace quarnis
