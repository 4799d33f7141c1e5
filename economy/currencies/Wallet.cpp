/*
 * Creates, restores and changes the pockets of a wallet. Pocket lookups funnel into
 * InitializePocket, which pairs a definition with its saved object or makes a new one, then
 * registers the pocket in both the ordered list and the id map. The untyped operations find the
 * value type by casting and hand over to the header's templates, where Change edits the pocket and
 * marks the save object dirty. Wallet-level listeners hear about a pocket only once Subscribe has
 * run for it, the last step of its initialization.
 */
#include "economy/currencies/Wallet.h"

#include "economy/records/CurrencyAmountDouble.h"
#include "economy/records/CurrencyAmountInt.h"

#include "core/text/ClassName.h"

#include "engine/core/Log.h"

#include <stdexcept>
#include <typeinfo>

namespace quarnis {

namespace {

std::invalid_argument NullArgument(const char* name) {
    return std::invalid_argument(std::string("Value cannot be null. (Parameter '") + name + "')");
}

std::out_of_range OutOfRange(const char* name) {
    return std::out_of_range(std::string("Specified argument was out of the range of valid values. (Parameter '") +
                             name + "')");
}

} // namespace

// The cast gives null for a null save object as well as for one of another class; MarkDirty then
// does nothing, while pockets still receive the original pointer.
Wallet::Wallet(std::string walletID, std::shared_ptr<IWalletData> walletData, ISaveObjectDirty* saveObjectDirty,
               bool autoCreatePockets)
    : AutoCreatePockets(autoCreatePockets), _walletID(std::move(walletID)), _walletData(std::move(walletData)),
      _saveObjectDirty(saveObjectDirty), _dirtyTarget(dynamic_cast<ASaveObjectDirty*>(saveObjectDirty)) {}

Wallet::Wallet(std::string walletID, std::shared_ptr<IWalletData> walletData, ISaveObjectDirty* saveObjectDirty,
               const Definitions& currencyDefinitions)
    : Wallet(std::move(walletID), std::move(walletData), saveObjectDirty, true) {
    // Runs inside the constructor, when OnPocketInitializedEvent has no listeners yet, so pockets
    // made here are announced to nobody. Later listeners have to walk CurrencyPockets to see them.
    LoadOrCreateCurrencyPockets(currencyDefinitions);
}

Wallet::Wallet(std::string walletID, std::shared_ptr<IWalletData> walletData, ISaveObjectDirty* saveObjectDirty,
               const DefinitionsWithStartAmounts& currencyDefinitionsWithStartAmounts)
    : Wallet(std::move(walletID), std::move(walletData), saveObjectDirty, true) {
    LoadOrCreateCurrencyPockets(currencyDefinitionsWithStartAmounts);
}

// After Dispose the list is empty, so this loop does not dispose a pocket a second time.
Wallet::~Wallet() {
    for (const std::shared_ptr<ACurrencyPocket>& pocket : _pockets) pocket->Dispose();
}

// The signal object lives as long as the wallet: Dispose removes its listeners but keeps it, so a
// reference taken earlier stays valid until destruction.
Wallet::ChangeSignal& Wallet::SignalOnCurrencyChange() {
    if (!_signalOnCurrencyChange) _signalOnCurrencyChange = std::make_unique<ChangeSignal>();
    return *_signalOnCurrencyChange;
}

Wallet::ChangeSignal& Wallet::SignalOnCurrencyDisplayValueChange() {
    if (!_signalOnCurrencyDisplayValueChange) _signalOnCurrencyDisplayValueChange = std::make_unique<ChangeSignal>();
    return *_signalOnCurrencyDisplayValueChange;
}

Wallet::AnimatedSignal& Wallet::SignalOnAnimatedValueChange() {
    if (!_signalOnAnimatedValueChange) _signalOnAnimatedValueChange = std::make_unique<AnimatedSignal>();
    return *_signalOnAnimatedValueChange;
}

ACurrencyPocket* Wallet::FindPocket(const std::string& id) const {
    const auto found = _safePocketsDictionary.find(id);
    return found == _safePocketsDictionary.end() ? nullptr : found->second;
}

ACurrencyPocket* Wallet::GetCurrencyPocket(const std::shared_ptr<ABaseCurrencyDefinition>& definition) {
    if (!definition || definition->UniqueID().empty()) return nullptr;
    // With auto-create a mere question such as HasEnoughCurrency or CanHoldCurrency can therefore
    // make a pocket, add it to the wallet data and fire the initialized event.
    if (AutoCreatePockets) return LoadOrCreateCurrencyPocket(definition);
    return FindPocket(definition->UniqueID());
}

bool Wallet::ContainsPocketForCurrency(const std::shared_ptr<ABaseCurrencyDefinition>& definition) const {
    return definition && !definition->UniqueID().empty() && FindPocket(definition->UniqueID()) != nullptr;
}

ACurrencyPocket* Wallet::LoadOrCreateCurrencyPocket(const std::shared_ptr<ABaseCurrencyDefinition>& definition) {
    if (!definition || definition->UniqueID().empty()) return nullptr;
    // A definition listed twice, or two definitions with the same id, end up sharing the first
    // pocket.
    if (ACurrencyPocket* pocket = FindPocket(definition->UniqueID())) return pocket;
    return InitializePocket(definition, nullptr);
}

void Wallet::LoadOrCreateCurrencyPockets(const Definitions& currencyDefinitions) {
    for (const std::shared_ptr<ABaseCurrencyDefinition>& definition : currencyDefinitions)
        LoadOrCreateCurrencyPocket(definition);
}

bool Wallet::LoadOrCreateCurrencyPocket(
    const std::shared_ptr<ACurrencyDefinitionWithStartAmount>& definitionWithStartAmount) {
    if (!definitionWithStartAmount) return false;
    std::shared_ptr<ABaseCurrencyDefinition> definition = definitionWithStartAmount->BaseCurrencyDefinition();
    if (!definition || definition->UniqueID().empty() || FindPocket(definition->UniqueID())) return false;
    // True also for a pocket restored from the data, so the result does not tell whether the start
    // amount was given.
    return InitializePocket(definition, definitionWithStartAmount) != nullptr;
}

void Wallet::LoadOrCreateCurrencyPockets(const DefinitionsWithStartAmounts& currencyDefinitionsWithStartAmounts) {
    for (const std::shared_ptr<ACurrencyDefinitionWithStartAmount>& definition : currencyDefinitionsWithStartAmounts)
        LoadOrCreateCurrencyPocket(definition);
}

// Expects a definition with a non-empty id that has no pocket yet; the callers check both. Returns
// null on a type mismatch or when the definition delivers no pocket, and in those cases nothing is
// registered.
ACurrencyPocket* Wallet::InitializePocket(const std::shared_ptr<ABaseCurrencyDefinition>& definition,
                                          const std::shared_ptr<ACurrencyDefinitionWithStartAmount>& startAmount) {
    const std::string& id = definition->UniqueID();
    // A currency that failed once stops here, which skips the search and keeps the error below
    // from being logged on every lookup.
    if (_mismatchedCurrencies.contains(id)) return nullptr;
    std::shared_ptr<ACurrencyPocketSO> saved;
    if (_walletData) {
        if (const IWalletData::PocketSOs* pocketSOs = _walletData->CurrencyPocketSOs()) {
            for (const std::shared_ptr<ACurrencyPocketSO>& pocketSO : *pocketSOs) {
                // The first saved entry with the id wins; null entries are skipped.
                if (pocketSO && pocketSO->CurrencyID() == id) {
                    saved = pocketSO;
                    break;
                }
            }
        }
    }
    std::shared_ptr<ACurrencyPocket> pocket;
    bool newlyCreated = false;
    if (saved) {
        if (!definition->CanInitializeFrom(saved.get())) {
            // The saved pocket stays as it is, so that the next write keeps it.
            _mismatchedCurrencies.insert(id);
            engine::Log::Error("Currency type mismatch for '" + id + "'. Definition is " +
                               ShortClassName(typeid(*definition)) + ", SO is " + ShortClassName(typeid(*saved)));
            return nullptr;
        }
        pocket = definition->InitCurrencyPocket(saved, _saveObjectDirty);
    } else {
        pocket = definition->CreateNewCurrencyPocket(_saveObjectDirty);
        if (!pocket) return nullptr;
        // Checked only for new pockets, since a restored one proves that wallet data exists. The
        // throw comes before registration, so the wallet keeps no trace of the pocket.
        if (!_walletData) throw std::logic_error("[Wallet] '" + _walletID + "' has no wallet data for '" + id + "'");
        _walletData->AddCurrencyPocketSO(pocket->PocketSO());
        newlyCreated = true;
    }
    if (!pocket) return nullptr;
    ACurrencyPocket* raw = pocket.get();
    // Listeners run before the pocket is in the map, so they must work on the pointer they are
    // given; a lookup through the wallet would not find it yet.
    OnPocketInitializedEvent.Invoke(raw, newlyCreated);
    // Comes after the announcement, so listeners see a new pocket without its start amount. A
    // restored pocket keeps its saved balance instead.
    if (newlyCreated && startAmount) startAmount->OnPocketCreated(raw);
    _pockets.push_back(pocket);
    // The map holds plain pointers that the list above keeps alive, so entries must enter and
    // leave both together.
    _safePocketsDictionary.emplace(id, raw);
    raw->SyncDisplayValue(false);
    // Subscribing last keeps a reset of a negative balance, the start amount and the display sync
    // from reaching the wallet-level signals. A pocket of another value type is kept but forwards
    // no signals.
    if (auto* intPocket = dynamic_cast<ACurrencyPocketOf<int>*>(raw))
        Subscribe(*intPocket);
    else if (auto* doublePocket = dynamic_cast<ACurrencyPocketOf<double>*>(raw))
        Subscribe(*doublePocket);
    return raw;
}

template <class T>
void Wallet::Subscribe(ACurrencyPocketOf<T>& pocket) {
    using Pocket = ACurrencyPocketOf<T>;
    // The callbacks hold a plain pointer to this wallet. They are attached even when no
    // wallet-level signal exists, because each handler tests for it at dispatch time; a signal
    // requested later thus works for older pockets too.
    pocket.SignalOnCurrencyChange()->AddListener(Pocket::ChangeSignal::Callback::Bind(this, &Wallet::OnValueChange<T>));
    pocket.SignalOnCurrencyDisplayValueChange()->AddListener(
        Pocket::ChangeSignal::Callback::Bind(this, &Wallet::OnDisplayValueChange<T>));
    pocket.SignalOnCurrencyAnimateChange()->AddListener(
        Pocket::AnimateSignal::Callback::Bind(this, &Wallet::OnAnimatedChange<T>));
}

void Wallet::MarkDirty(DirtyFlag flag) {
    if (_dirtyTarget) _dirtyTarget->SetDirty(flag);
}

bool Wallet::HasEnoughCurrency(const ICurrencyAmount* amount) {
    if (!amount || amount->IsFree()) return true;
    ACurrencyPocket* pocket = GetCurrencyPocket(amount->CurrencyDefinition());
    if (!pocket) return false;
    // An equal balance is enough: 150 held against 150 asked compares as 0 and passes, 149 gives a
    // negative result and fails.
    return pocket->CurrencyAmount()->CompareTo(amount) >= 0;
}

// Differs from HasEnoughCurrency after a silent change: the displayed balance lags behind until
// the entry is applied.
bool Wallet::HasEnoughCurrencyDisplayValue(const ICurrencyAmount* amount) {
    if (!amount || amount->IsFree()) return true;
    ACurrencyPocket* pocket = GetCurrencyPocket(amount->CurrencyDefinition());
    if (!pocket) return false;
    return pocket->DisplayCurrencyAmount()->CompareTo(amount) >= 0;
}

// Casting a null pointer yields null, so a missing amount matches neither branch and is ignored,
// just like an amount of another type.
void Wallet::AddCurrency(const ICurrencyAmount* amount, DirtyFlag flag) {
    if (const auto* typed = dynamic_cast<const CurrencyAmountDouble*>(amount))
        AddCurrency<double>(*typed, flag);
    else if (const auto* typedInt = dynamic_cast<const CurrencyAmountInt*>(amount))
        AddCurrency<int>(*typedInt, flag);
}

// With 100 held, adding 50 makes the real balance 150 while 100 stays displayed until the entry is
// applied. Null means an unsupported amount; a currency without a pocket gives a non-null pointer
// to an invalid entry.
std::shared_ptr<IUpdateCurrencyDisplayValue> Wallet::AddCurrencySilent(const ICurrencyAmount* amount, DirtyFlag flag) {
    if (const auto* typed = dynamic_cast<const CurrencyAmountDouble*>(amount))
        return std::make_shared<CurrencyPocketChangeEntry<double>>(AddCurrencySilent<double>(*typed, flag));
    if (const auto* typedInt = dynamic_cast<const CurrencyAmountInt*>(amount))
        return std::make_shared<CurrencyPocketChangeEntry<int>>(AddCurrencySilent<int>(*typedInt, flag));
    return nullptr;
}

std::shared_ptr<IUpdateCurrencyDisplayValue> Wallet::FakeAddCurrency(const ICurrencyAmount* amount) {
    if (const auto* typed = dynamic_cast<const CurrencyAmountDouble*>(amount))
        return std::make_shared<CurrencyPocketChangeEntry<double>>(FakeAddCurrency<double>(*typed));
    if (const auto* typedInt = dynamic_cast<const CurrencyAmountInt*>(amount))
        return std::make_shared<CurrencyPocketChangeEntry<int>>(FakeAddCurrency<int>(*typedInt));
    return nullptr;
}

// Throws for null and for unsupported types. A free amount passes quietly, because the typed
// overload returns before it touches the pocket.
void Wallet::SpendCurrency(const ICurrencyAmount* amount, DirtyFlag flag) {
    if (const auto* typed = dynamic_cast<const CurrencyAmountDouble*>(amount))
        SpendCurrency<double>(*typed, flag);
    else if (const auto* typedInt = dynamic_cast<const CurrencyAmountInt*>(amount))
        SpendCurrency<int>(*typedInt, flag);
    else
        throw OutOfRange("currencyAmount");
}

// Has no shortcut for free amounts, unlike SpendCurrency: one still reaches the pocket and marks
// the save object dirty.
std::shared_ptr<IUpdateCurrencyDisplayValue> Wallet::SpendCurrencySilent(const ICurrencyAmount* amount,
                                                                         DirtyFlag flag) {
    if (const auto* typed = dynamic_cast<const CurrencyAmountDouble*>(amount))
        return std::make_shared<CurrencyPocketChangeEntry<double>>(SpendCurrencySilent<double>(*typed, flag));
    if (const auto* typedInt = dynamic_cast<const CurrencyAmountInt*>(amount))
        return std::make_shared<CurrencyPocketChangeEntry<int>>(SpendCurrencySilent<int>(*typedInt, flag));
    throw OutOfRange("currencyAmount");
}

// False means that no pocket of the amount's value type took the value; an unsupported amount
// throws instead.
bool Wallet::SetCurrency(const ICurrencyAmount* amount, DirtyFlag flag) {
    if (const auto* typed = dynamic_cast<const CurrencyAmountDouble*>(amount)) return SetCurrency<double>(*typed, flag);
    if (const auto* typedInt = dynamic_cast<const CurrencyAmountInt*>(amount)) return SetCurrency<int>(*typedInt, flag);
    throw OutOfRange("currencyAmount");
}

std::shared_ptr<IUpdateCurrencyDisplayValue> Wallet::SetCurrencySilent(const ICurrencyAmount* amount, DirtyFlag flag) {
    if (const auto* typed = dynamic_cast<const CurrencyAmountDouble*>(amount))
        return std::make_shared<CurrencyPocketChangeEntry<double>>(SetCurrencySilent<double>(*typed, flag));
    if (const auto* typedInt = dynamic_cast<const CurrencyAmountInt*>(amount))
        return std::make_shared<CurrencyPocketChangeEntry<int>>(SetCurrencySilent<int>(*typedInt, flag));
    throw OutOfRange("currencyAmount");
}

// Works on the pocket itself: a restored pocket is not in the map yet when it is announced.
void Wallet::ResetIfNegative(ACurrencyPocket* pocket) {
    if (auto* intPocket = dynamic_cast<ACurrencyPocketOf<int>*>(pocket)) {
        if (intPocket->Value() < 0) Reset(*intPocket);
    } else if (auto* doublePocket = dynamic_cast<ACurrencyPocketOf<double>*>(pocket)) {
        if (doublePocket->Value() < 0) Reset(*doublePocket);
    } else {
        throw OutOfRange("currencyPocket");
    }
}

template <class T>
void Wallet::Reset(ACurrencyPocketOf<T>& pocket) {
    // Edits the pocket directly because Change would look it up in the map, where a pocket being
    // restored is still absent. Applying the entry brings the displayed balance to zero as well.
    CurrencyPocketChangeEntry<T> entry = pocket.Set(T{});
    MarkDirty(DirtyFlag::Manual);
    entry.ApplyToDisplayValue();
}

void Wallet::OnPocketRestored(ACurrencyPocket* pocket, bool newlyCreated) {
    if (!newlyCreated) ResetIfNegative(pocket);
}

void Wallet::SetResetNegativeValuesToZero(bool value) {
    // Setting the same value again must stop here, or a second true would register the listener
    // twice.
    if (value == _resetNegativeValuesToZero) return;
    _resetNegativeValuesToZero = value;
    if (value) {
        // Handles the pockets that exist now; the listener added next covers those restored from
        // then on.
        for (const std::shared_ptr<ACurrencyPocket>& pocket : _pockets) ResetIfNegative(pocket.get());
        OnPocketInitializedEvent.Add(ResetListener());
    } else {
        OnPocketInitializedEvent.Remove(ResetListener());
    }
}

void Wallet::CopyCurrenciesToWallet(Wallet* targetWallet, bool overrideValues) {
    if (!targetWallet) throw NullArgument("targetWallet");
    for (const std::shared_ptr<ACurrencyPocket>& pocket : _pockets) {
        // With 150 here and 20 in the target, overriding gives 150 and not overriding leaves 20. A
        // target without auto-create and without such a pocket stays unchanged, as SetCurrency
        // finds nothing to set.
        if (overrideValues || !targetWallet->ContainsPocketForCurrency(pocket->Definition()))
            targetWallet->SetCurrency(pocket->CurrencyAmount().get(), DirtyFlag::Manual);
    }
}

void Wallet::SetInitializedCurrenciesToZero() {
    // Reaches only pockets this wallet has loaded; saved ones that were never asked for keep their
    // amounts. The wallet itself calls no MarkDirty here.
    for (const std::shared_ptr<ACurrencyPocket>& pocket : _pockets) pocket->SetToZero();
}

std::string Wallet::PrintCurrencies() const {
    if (_pockets.empty()) return "Empty";
    std::string text;
    for (const std::shared_ptr<ACurrencyPocket>& pocket : _pockets) {
        if (!text.empty()) text += ", ";
        pocket->Print(text);
    }
    return text;
}

void Wallet::Dispose() {
    // Listeners go first, so that nothing a pocket raises while being disposed reaches them.
    if (_signalOnCurrencyChange) _signalOnCurrencyChange->RemoveAllListeners();
    if (_signalOnCurrencyDisplayValueChange) _signalOnCurrencyDisplayValueChange->RemoveAllListeners();
    if (_signalOnAnimatedValueChange) _signalOnAnimatedValueChange->RemoveAllListeners();
    OnPocketInitializedEvent.Clear();
    for (const std::shared_ptr<ACurrencyPocket>& pocket : _pockets) pocket->Dispose();
    _pockets.clear();
    _safePocketsDictionary.clear();
    // From here on a new pocket can no longer be stored, so InitializePocket throws if auto-create
    // makes one after Dispose.
    _walletData = nullptr;
    _saveObjectDirty = nullptr;
    _dirtyTarget = nullptr;
}

} // namespace quarnis
