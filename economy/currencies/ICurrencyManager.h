/*
 * Lets callers work with currencies without holding a wallet. Amounts come in up to three shapes:
 * a definition with a typed amount, a CurrencyAmount<T>, or an ICurrencyAmount pointer that hides
 * the value type. A forwarded call runs through the private Global(), which fetches the wallet
 * anew, and the wallet's answer is returned unchanged; no balance or wallet pointer is kept here.
 * Custom wallets are reached by string id and then used directly, since the forwarding calls cover
 * the global wallet only.
 */
#pragma once
// The currency service: its store, its global wallet and its custom wallets. Every currency operation
// forwards to the global wallet (the typed forms are templates over it); they require it to exist and
// throw std::logic_error before it does.

#include "economy/currencies/CurrencyPocketChangeEntry.h"
#include "economy/currencies/Wallet.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/ACurrencyPocket.h"
#include "economy/records/CurrencyAmount.h"
#include "economy/records/ICurrencyAmount.h"
#include "economy/records/IUpdateCurrencyDisplayValue.h"

#include "persistence/storage/DirtyFlag.h"

#include "core/services/IService.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace quarnis {

// Declared only: a pointer to it is all this header needs, so a caller that uses the store must
// include its header.
class AJsonFileStorage;

// The forwarding methods are not virtual: an implementation steers them only through the wallet it
// returns from GetGlobalWallet(). A derived class that declares a method with one of these names
// hides every overload of that name, so it would need a using-declaration to keep them.
class ICurrencyManager : public IService {
public:
    // The currency store (a dirty JSON storage of the currency save object).
    virtual AJsonFileStorage* GetCurrencyDataStorage() = 0;
    // None while there is no global wallet.
    virtual Wallet* GetGlobalWallet() = 0;

    // None while there is no global wallet.
    Wallet::ChangeSignal* SignalOnCurrencyChange() {
        // Asks GetGlobalWallet() directly and not Global(), so a subscriber that comes too early
        // gets a null pointer to test, where the two signals after this one throw.
        Wallet* wallet = GetGlobalWallet();
        return wallet ? &wallet->SignalOnCurrencyChange() : nullptr;
    }
    Wallet::ChangeSignal& SignalOnCurrencyDisplayValueChange() { return Global().SignalOnCurrencyDisplayValueChange(); }
    Wallet::AnimatedSignal& SignalOnAnimatedValueChange() { return Global().SignalOnAnimatedValueChange(); }

    bool CanHoldCurrency(const std::shared_ptr<ABaseCurrencyDefinition>& definition) {
        return Global().CanHoldCurrency(definition);
    }
    ACurrencyPocket* GetCurrencyPocket(const std::shared_ptr<ABaseCurrencyDefinition>& definition) {
        return Global().GetCurrencyPocket(definition);
    }
    // T appears only in the return type, so it must be written out; a call without it takes the
    // untyped overload above.
    template <class T>
    ACurrencyPocketOf<T>* GetCurrencyPocket(const std::shared_ptr<ABaseCurrencyDefinition>& definition) {
        return Global().GetCurrencyPocket<T>(definition);
    }
    // Try covers the pocket only: without a global wallet this throws like the others and does not
    // return false.
    bool TryGetCurrencyPocket(const std::shared_ptr<ABaseCurrencyDefinition>& definition, ACurrencyPocket*& pocket) {
        return Global().TryGetCurrencyPocket(definition, pocket);
    }
    template <class T>
    bool TryGetCurrencyPocket(const std::shared_ptr<ABaseCurrencyDefinition>& definition,
                              ACurrencyPocketOf<T>*& pocket) {
        return Global().TryGetCurrencyPocket<T>(definition, pocket);
    }
    bool HasEnoughCurrency(const ICurrencyAmount* amount) { return Global().HasEnoughCurrency(amount); }
    bool HasEnoughCurrencyDisplayValue(const ICurrencyAmount* amount) {
        return Global().HasEnoughCurrencyDisplayValue(amount);
    }
    // T is taken from the amount unless written out: 5 asks for an int, 5.0 for a double.
    template <class T>
    bool HasEnoughCurrency(const std::shared_ptr<ABaseCurrencyDefinition>& definition, T minAmount) {
        return Global().HasEnoughCurrency<T>(definition, minAmount);
    }
    template <class T>
    bool HasEnoughCurrency(const CurrencyAmount<T>& amount) {
        return Global().HasEnoughCurrency<T>(amount);
    }

    // The flag travels with the change to the wallet and names the moment of saving, for example
    // DirtyFlag::OnApplicationPause for the revive spends of QuarnisCurrencyManager.
    template <class T>
    bool AddCurrency(const std::shared_ptr<ABaseCurrencyDefinition>& definition, T amount, DirtyFlag flag) {
        return Global().AddCurrency<T>(definition, amount, flag);
    }
    template <class T>
    bool AddCurrency(const CurrencyAmount<T>& amount, DirtyFlag flag) {
        return Global().AddCurrency<T>(amount, flag);
    }
    // Returns nothing, as does the SpendCurrency overload of this shape; a caller that needs the
    // outcome has to use a typed form.
    void AddCurrency(const ICurrencyAmount* amount, DirtyFlag flag) { Global().AddCurrency(amount, flag); }
    template <class T>
    CurrencyPocketChangeEntry<T> AddCurrencySilent(const std::shared_ptr<ABaseCurrencyDefinition>& definition, T amount,
                                                   DirtyFlag flag) {
        return Global().AddCurrencySilent<T>(definition, amount, flag);
    }
    template <class T>
    CurrencyPocketChangeEntry<T> AddCurrencySilent(const CurrencyAmount<T>& amount, DirtyFlag flag) {
        return Global().AddCurrencySilent<T>(amount, flag);
    }
    std::shared_ptr<IUpdateCurrencyDisplayValue> AddCurrencySilent(const ICurrencyAmount* amount, DirtyFlag flag) {
        return Global().AddCurrencySilent(amount, flag);
    }
    // Takes no DirtyFlag, unlike the add, spend and set calls.
    template <class T>
    void AddToCurrencyDisplayValue(const std::shared_ptr<ABaseCurrencyDefinition>& definition, T amount) {
        Global().AddToCurrencyDisplayValue<T>(definition, amount);
    }
    template <class T>
    bool SpendCurrency(const std::shared_ptr<ABaseCurrencyDefinition>& definition, T amount, DirtyFlag flag) {
        return Global().SpendCurrency<T>(definition, amount, flag);
    }
    template <class T>
    bool SpendCurrency(const CurrencyAmount<T>& amount, DirtyFlag flag) {
        return Global().SpendCurrency<T>(amount, flag);
    }
    void SpendCurrency(const ICurrencyAmount* amount, DirtyFlag flag) { Global().SpendCurrency(amount, flag); }
    template <class T>
    CurrencyPocketChangeEntry<T> SpendCurrencySilent(const std::shared_ptr<ABaseCurrencyDefinition>& definition,
                                                     T amount, DirtyFlag flag) {
        return Global().SpendCurrencySilent<T>(definition, amount, flag);
    }
    template <class T>
    CurrencyPocketChangeEntry<T> SpendCurrencySilent(const CurrencyAmount<T>& amount, DirtyFlag flag) {
        return Global().SpendCurrencySilent<T>(amount, flag);
    }
    std::shared_ptr<IUpdateCurrencyDisplayValue> SpendCurrencySilent(const ICurrencyAmount* amount, DirtyFlag flag) {
        return Global().SpendCurrencySilent(amount, flag);
    }
    template <class T>
    bool SetCurrency(const std::shared_ptr<ABaseCurrencyDefinition>& definition, T value, DirtyFlag flag) {
        return Global().SetCurrency<T>(definition, value, flag);
    }
    template <class T>
    bool SetCurrency(const CurrencyAmount<T>& amount, DirtyFlag flag) {
        return Global().SetCurrency<T>(amount, flag);
    }
    // Gives a result, unlike the plain add and spend overloads that take an ICurrencyAmount.
    bool SetCurrency(const ICurrencyAmount* amount, DirtyFlag flag) { return Global().SetCurrency(amount, flag); }
    template <class T>
    CurrencyPocketChangeEntry<T> SetCurrencySilent(const std::shared_ptr<ABaseCurrencyDefinition>& definition, T value,
                                                   DirtyFlag flag) {
        return Global().SetCurrencySilent<T>(definition, value, flag);
    }
    template <class T>
    CurrencyPocketChangeEntry<T> SetCurrencySilent(const CurrencyAmount<T>& amount, DirtyFlag flag) {
        return Global().SetCurrencySilent<T>(amount, flag);
    }
    std::shared_ptr<IUpdateCurrencyDisplayValue> SetCurrencySilent(const ICurrencyAmount* amount, DirtyFlag flag) {
        return Global().SetCurrencySilent(amount, flag);
    }

    // ---- custom wallets; each throws std::logic_error before the service is ready ----
    virtual bool ContainsCustomWallet(const std::string& walletID) = 0;
    virtual Wallet* GetOrCreateCustomWallet(const std::string& walletID) = 0;
    virtual bool TryGetCustomWallet(const std::string& walletID, Wallet*& wallet) = 0;
    // False when no entry has the id.
    virtual bool DeleteWalletEntry(const std::string& walletID, bool disposeWallet) = 0;

private:
    // The single place where a missing wallet becomes an exception, so the forwarding calls need
    // no null test of their own. It is private: an implementation that may run early tests
    // GetGlobalWallet() itself, as the claimer set-up of QuarnisCurrencyManager does.
    Wallet& Global() {
        Wallet* wallet = GetGlobalWallet();
        if (!wallet) throw std::logic_error("[CurrencyManager] The global wallet does not exist yet");
        return *wallet;
    }
};

} // namespace quarnis
