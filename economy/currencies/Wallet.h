#pragma once
// A named set of currency pockets, one per currency, over saved wallet data. Every change comes in a
// normal form (real and displayed balance at once), a silent form (the displayed balance waits for the
// returned change entry) and a fake form (an entry that changes nothing until applied); a change that
// reached a pocket marks the save object dirty with the caller's flag. The pockets' signals are
// re-dispatched as wallet-level signals, which are made on first request: a change before that is not
// seen by them.
//
// Pockets are kept in creation order. A saved pocket of a class its definition cannot take is left in
// the data as it is, logged once, and that currency has no pocket in this wallet.

#include "economy/currencies/ACurrencyDefinitionWithStartAmount.h"
#include "economy/currencies/ACurrencyPocketOf.h"
#include "economy/currencies/CurrencyAnimatedChange.h"
#include "economy/currencies/CurrencyPocketChangeEntry.h"
#include "economy/currencies/IWalletData.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/ACurrencyPocket.h"
#include "economy/records/CurrencyAmount.h"
#include "economy/records/CurrencyChange.h"
#include "economy/records/ICurrencyAmount.h"
#include "economy/records/ICurrencyChange.h"
#include "economy/records/IUpdateCurrencyDisplayValue.h"

#include "persistence/storage/ASaveObjectDirty.h"
#include "persistence/storage/DirtyFlag.h"
#include "persistence/storage/ISaveObjectDirty.h"

#include "base/runtime/CallbackList.h"
#include "base/runtime/Delegate.h"
#include "base/signals/Signal.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace quarnis {

class Wallet {
public:
    using ChangeSignal = base::signals::Signal<ACurrencyPocket*, const ICurrencyChange&>;
    using AnimatedSignal =
        base::signals::Signal<ACurrencyPocket*, const ICurrencyChange&, std::optional<engine::Vector3>>;
    using Definitions = std::vector<std::shared_ptr<ABaseCurrencyDefinition>>;
    using DefinitionsWithStartAmounts = std::vector<std::shared_ptr<ACurrencyDefinitionWithStartAmount>>;
    using PocketInitializedListener = base::runtime::Delegate<void(ACurrencyPocket*, bool)>;

    // No pocket is made.
    Wallet(std::string walletID, std::shared_ptr<IWalletData> walletData, ISaveObjectDirty* saveObjectDirty,
           bool autoCreatePockets);
    // Auto-creating; one pocket per definition, in order.
    Wallet(std::string walletID, std::shared_ptr<IWalletData> walletData, ISaveObjectDirty* saveObjectDirty,
           const Definitions& currencyDefinitions);
    // Auto-creating; one pocket per definition, given its start amount when it is created new.
    Wallet(std::string walletID, std::shared_ptr<IWalletData> walletData, ISaveObjectDirty* saveObjectDirty,
           const DefinitionsWithStartAmounts& currencyDefinitionsWithStartAmounts);
    virtual ~Wallet();
    Wallet(const Wallet&) = delete;
    Wallet& operator=(const Wallet&) = delete;

    const std::string& WalletID() const { return _walletID; }
    bool AutoCreatePockets = false;
    // (pocket, newlyCreated): false when restored from the data.
    base::runtime::CallbackList<void(ACurrencyPocket*, bool)> OnPocketInitializedEvent;

    ChangeSignal& SignalOnCurrencyChange();
    ChangeSignal& SignalOnCurrencyDisplayValueChange();
    // Carries the start position of the animation, not its delay.
    AnimatedSignal& SignalOnAnimatedValueChange();
    ISaveObjectDirty* SaveObject() const { return _saveObjectDirty; }
    const std::shared_ptr<IWalletData>& WalletData() const { return _walletData; }

    // ---- pockets ----
    // None for a missing definition or an empty id; with auto-create the pocket is loaded or made.
    ACurrencyPocket* GetCurrencyPocket(const std::shared_ptr<ABaseCurrencyDefinition>& definition);
    template <class T>
    ACurrencyPocketOf<T>* GetCurrencyPocket(const std::shared_ptr<ABaseCurrencyDefinition>& definition) {
        return dynamic_cast<ACurrencyPocketOf<T>*>(GetCurrencyPocket(definition));
    }
    bool TryGetCurrencyPocket(const std::shared_ptr<ABaseCurrencyDefinition>& definition, ACurrencyPocket*& pocket) {
        pocket = GetCurrencyPocket(definition);
        return pocket != nullptr;
    }
    template <class T>
    bool TryGetCurrencyPocket(const std::shared_ptr<ABaseCurrencyDefinition>& definition,
                              ACurrencyPocketOf<T>*& pocket) {
        pocket = GetCurrencyPocket<T>(definition);
        return pocket != nullptr;
    }
    bool CanHoldCurrency(const std::shared_ptr<ABaseCurrencyDefinition>& definition) {
        return GetCurrencyPocket(definition) != nullptr;
    }
    // Never creates.
    bool ContainsPocketForCurrency(const std::shared_ptr<ABaseCurrencyDefinition>& definition) const;
    // In creation order.
    const std::vector<std::shared_ptr<ACurrencyPocket>>& CurrencyPockets() const { return _pockets; }
    ACurrencyPocket* LoadOrCreateCurrencyPocket(const std::shared_ptr<ABaseCurrencyDefinition>& definition);
    void LoadOrCreateCurrencyPockets(const Definitions& currencyDefinitions);
    // False when the pocket exists already.
    bool
    LoadOrCreateCurrencyPocket(const std::shared_ptr<ACurrencyDefinitionWithStartAmount>& definitionWithStartAmount);
    void LoadOrCreateCurrencyPockets(const DefinitionsWithStartAmounts& currencyDefinitionsWithStartAmounts);

    // ---- funds ----
    // True for a missing or free amount.
    bool HasEnoughCurrency(const ICurrencyAmount* amount);
    bool HasEnoughCurrencyDisplayValue(const ICurrencyAmount* amount);
    template <class T>
    bool HasEnoughCurrency(const std::shared_ptr<ABaseCurrencyDefinition>& definition, T minAmount) {
        ACurrencyPocketOf<T>* pocket = GetCurrencyPocket<T>(definition);
        return pocket && Operator::CompareTo<T>(pocket->Value(), minAmount) >= 0;
    }
    template <class T>
    bool HasEnoughCurrency(const CurrencyAmount<T>& amount) {
        return HasEnoughCurrency<T>(amount.CurrencyDefinition(), amount.Value());
    }

    // ---- changes of one value type ----
    template <class T>
    CurrencyPocketChangeEntry<T> AddCurrencySilent(const std::shared_ptr<ABaseCurrencyDefinition>& definition, T amount,
                                                   DirtyFlag flag) {
        return Change<T>(definition, flag, [amount](ACurrencyPocketOf<T>& pocket) { return pocket.Add(amount); });
    }
    template <class T>
    bool AddCurrency(const std::shared_ptr<ABaseCurrencyDefinition>& definition, T amount, DirtyFlag flag) {
        return Applied(AddCurrencySilent<T>(definition, amount, flag));
    }
    // Checks no funds: the balance may become negative.
    template <class T>
    CurrencyPocketChangeEntry<T> SpendCurrencySilent(const std::shared_ptr<ABaseCurrencyDefinition>& definition,
                                                     T amount, DirtyFlag flag) {
        return Change<T>(definition, flag, [amount](ACurrencyPocketOf<T>& pocket) { return pocket.Subtract(amount); });
    }
    template <class T>
    bool SpendCurrency(const std::shared_ptr<ABaseCurrencyDefinition>& definition, T amount, DirtyFlag flag) {
        return Applied(SpendCurrencySilent<T>(definition, amount, flag));
    }
    template <class T>
    CurrencyPocketChangeEntry<T> SetCurrencySilent(const std::shared_ptr<ABaseCurrencyDefinition>& definition, T value,
                                                   DirtyFlag flag) {
        return Change<T>(definition, flag, [value](ACurrencyPocketOf<T>& pocket) { return pocket.Set(value); });
    }
    template <class T>
    bool SetCurrency(const std::shared_ptr<ABaseCurrencyDefinition>& definition, T value, DirtyFlag flag) {
        return Applied(SetCurrencySilent<T>(definition, value, flag));
    }
    // Changes nothing: the entry carries the amount and the balance an add would give.
    template <class T>
    CurrencyPocketChangeEntry<T> FakeAddCurrency(const std::shared_ptr<ABaseCurrencyDefinition>& definition, T amount) {
        ACurrencyPocketOf<T>* pocket = GetCurrencyPocket<T>(definition);
        if (!pocket) return CurrencyPocketChangeEntry<T>::GetInvalid();
        return pocket->GetFakeChangeEntry(amount, Operator::Add<T>(pocket->Value(), amount));
    }
    template <class T>
    void AddToCurrencyDisplayValue(const std::shared_ptr<ABaseCurrencyDefinition>& definition, T amount) {
        if (ACurrencyPocketOf<T>* pocket = GetCurrencyPocket<T>(definition)) pocket->AddDisplayValue(amount);
    }

    // ---- the same with a typed amount ----
    template <class T>
    CurrencyPocketChangeEntry<T> AddCurrencySilent(const CurrencyAmount<T>& amount, DirtyFlag flag) {
        return AddCurrencySilent<T>(amount.CurrencyDefinition(), amount.Value(), flag);
    }
    template <class T>
    bool AddCurrency(const CurrencyAmount<T>& amount, DirtyFlag flag) {
        return AddCurrency<T>(amount.CurrencyDefinition(), amount.Value(), flag);
    }
    template <class T>
    CurrencyPocketChangeEntry<T> SpendCurrencySilent(const CurrencyAmount<T>& amount, DirtyFlag flag) {
        return SpendCurrencySilent<T>(amount.CurrencyDefinition(), amount.Value(), flag);
    }
    // A free amount changes nothing.
    template <class T>
    bool SpendCurrency(const CurrencyAmount<T>& amount, DirtyFlag flag) {
        if (amount.IsFree()) return false;
        return SpendCurrency<T>(amount.CurrencyDefinition(), amount.Value(), flag);
    }
    template <class T>
    CurrencyPocketChangeEntry<T> SetCurrencySilent(const CurrencyAmount<T>& amount, DirtyFlag flag) {
        return SetCurrencySilent<T>(amount.CurrencyDefinition(), amount.Value(), flag);
    }
    template <class T>
    bool SetCurrency(const CurrencyAmount<T>& amount, DirtyFlag flag) {
        return SetCurrency<T>(amount.CurrencyDefinition(), amount.Value(), flag);
    }
    template <class T>
    CurrencyPocketChangeEntry<T> FakeAddCurrency(const CurrencyAmount<T>& amount) {
        return FakeAddCurrency<T>(amount.CurrencyDefinition(), amount.Value());
    }

    // ---- untyped amounts (int or double); adds ignore a missing amount, spends and sets refuse it ----
    void AddCurrency(const ICurrencyAmount* amount, DirtyFlag flag);
    std::shared_ptr<IUpdateCurrencyDisplayValue> AddCurrencySilent(const ICurrencyAmount* amount, DirtyFlag flag);
    std::shared_ptr<IUpdateCurrencyDisplayValue> FakeAddCurrency(const ICurrencyAmount* amount);
    void SpendCurrency(const ICurrencyAmount* amount, DirtyFlag flag);
    std::shared_ptr<IUpdateCurrencyDisplayValue> SpendCurrencySilent(const ICurrencyAmount* amount, DirtyFlag flag);
    bool SetCurrency(const ICurrencyAmount* amount, DirtyFlag flag);
    std::shared_ptr<IUpdateCurrencyDisplayValue> SetCurrencySilent(const ICurrencyAmount* amount, DirtyFlag flag);

    // ---- other ----
    bool ResetNegativeValuesToZero() const { return _resetNegativeValuesToZero; }
    // True resets every negative pocket now and every one restored later (not new ones), with Manual.
    void SetResetNegativeValuesToZero(bool value);
    // Sets the target's pockets to these real amounts (Manual); without overrideValues only where the
    // target has no pocket of that currency.
    void CopyCurrenciesToWallet(Wallet* targetWallet, bool overrideValues);
    void SetInitializedCurrenciesToZero();
    // "Empty", or "Gold:150, Diamond:5".
    std::string PrintCurrencies() const;
    virtual void Dispose();

private:
    template <class T, class Operation>
    CurrencyPocketChangeEntry<T> Change(const std::shared_ptr<ABaseCurrencyDefinition>& definition, DirtyFlag flag,
                                        Operation operation) {
        ACurrencyPocketOf<T>* pocket = GetCurrencyPocket<T>(definition);
        if (!pocket) return CurrencyPocketChangeEntry<T>::GetInvalid();
        CurrencyPocketChangeEntry<T> entry = operation(*pocket);
        MarkDirty(flag);
        return entry;
    }
    template <class T>
    static bool Applied(CurrencyPocketChangeEntry<T> entry) {
        entry.ApplyToDisplayValue();
        return entry.IsValid();
    }
    template <class T>
    void OnValueChange(ACurrencyPocketOf<T>* pocket, CurrencyChange<T> change) {
        if (_signalOnCurrencyChange) _signalOnCurrencyChange->Dispatch(pocket, change);
    }
    template <class T>
    void OnDisplayValueChange(ACurrencyPocketOf<T>* pocket, CurrencyChange<T> change) {
        if (_signalOnCurrencyDisplayValueChange) _signalOnCurrencyDisplayValueChange->Dispatch(pocket, change);
    }
    template <class T>
    void OnAnimatedChange(ACurrencyPocketOf<T>* pocket, CurrencyAnimatedChange<T> change) {
        if (_signalOnAnimatedValueChange)
            _signalOnAnimatedValueChange->Dispatch(pocket, change.Change, change.FromPosition);
    }
    template <class T>
    void Subscribe(ACurrencyPocketOf<T>& pocket);

    ACurrencyPocket* InitializePocket(const std::shared_ptr<ABaseCurrencyDefinition>& definition,
                                      const std::shared_ptr<ACurrencyDefinitionWithStartAmount>& startAmount);
    ACurrencyPocket* FindPocket(const std::string& id) const;
    void MarkDirty(DirtyFlag flag);
    void ResetIfNegative(ACurrencyPocket* pocket);
    template <class T>
    void Reset(ACurrencyPocketOf<T>& pocket);
    void OnPocketRestored(ACurrencyPocket* pocket, bool newlyCreated);
    PocketInitializedListener ResetListener() {
        return PocketInitializedListener::Bind(this, &Wallet::OnPocketRestored);
    }

    std::string _walletID;
    bool _resetNegativeValuesToZero = false;
    std::unique_ptr<ChangeSignal> _signalOnCurrencyChange;
    std::unique_ptr<ChangeSignal> _signalOnCurrencyDisplayValueChange;
    std::unique_ptr<AnimatedSignal> _signalOnAnimatedValueChange;
    std::shared_ptr<IWalletData> _walletData;
    std::vector<std::shared_ptr<ACurrencyPocket>> _pockets;
    std::unordered_map<std::string, ACurrencyPocket*> _safePocketsDictionary;
    // Currencies whose saved pocket their definition cannot take: logged once, never given a pocket.
    std::set<std::string> _mismatchedCurrencies;
    ISaveObjectDirty* _saveObjectDirty;
    // The same object, as the one that takes dirty flags (none when it cannot).
    ASaveObjectDirty* _dirtyTarget;
};

} // namespace quarnis
