/*
 * Feeds the animated changes of one pocket to OnCurrencyChanged; the int and double handlers
 * unpack the same fields: current value, delta and start position. The follower holds the pocket
 * and carries out the subscribing, while this class decides when to ask for it, which takes a
 * pocket, a definition, visibility and auto-update together. A change to any of these runs through
 * TryRegisterCallbacks or UnregisterCallbacks.
 */
#include "economy/ui/AWalletChunksManager.h"

#include <utility>

namespace quarnis {

AnimatedPocketFollower::IntSignal::Callback AWalletChunksManager::IntListener() {
    using Method = void (AWalletChunksManager::*)(ACurrencyPocketOf<int>*, CurrencyAnimatedChange<int>);
    // Both handlers share one name, so the cast picks the int overload; the name alone would be
    // ambiguous.
    return AnimatedPocketFollower::IntSignal::Callback::Bind(
        this, static_cast<Method>(&AWalletChunksManager::OnCurrencyAnimatedValueChange));
}

AnimatedPocketFollower::DoubleSignal::Callback AWalletChunksManager::DoubleListener() {
    using Method = void (AWalletChunksManager::*)(ACurrencyPocketOf<double>*, CurrencyAnimatedChange<double>);
    return AnimatedPocketFollower::DoubleSignal::Callback::Bind(
        this, static_cast<Method>(&AWalletChunksManager::OnCurrencyAnimatedValueChange));
}

void AWalletChunksManager::SetAutoUpdate(bool value) {
    _autoUpdate = value;
    if (value) {
        TryRegisterCallbacks();
    } else {
        UnregisterCallbacks();
    }
}

void AWalletChunksManager::LinkCurrencyPocket(ACurrencyPocket* pocket) {
    // The listeners come off while the follower still holds the old pocket, hence before Link.
    UnregisterCallbacks();
    _follower.Link(pocket);
    TryRegisterCallbacks();
}

void AWalletChunksManager::UpdateCurrency(int chunkSize) { _follower.AddDisplayValue(chunkSize); }

void AWalletChunksManager::SetCurrencyDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency) {
    // The subscription is dropped for the swap and comes back only if the new definition is not
    // null, because both handlers read the definition on each change.
    UnregisterCallbacks();
    _currencyDefinition = std::move(currency);
    TryRegisterCallbacks();
}

void AWalletChunksManager::TryRegisterCallbacks() {
    if (!_follower.Pocket() || !_currencyDefinition || !IsVisible() || !_autoUpdate) return;
    _follower.Register(IntListener(), DoubleListener());
}

void AWalletChunksManager::UnregisterCallbacks() { _follower.Unregister(IntListener(), DoubleListener()); }

void AWalletChunksManager::OnCurrencyAnimatedValueChange(ACurrencyPocketOf<int>*, CurrencyAnimatedChange<int> change) {
    const auto currency = AnimatedPocketFollower::Require<int>(_currencyDefinition);
    OnCurrencyChanged(change.Change.CurrentValue, change.Change.ChangeDelta, change.FromPosition, currency);
}

void AWalletChunksManager::OnCurrencyAnimatedValueChange(ACurrencyPocketOf<double>*,
                                                         CurrencyAnimatedChange<double> change) {
    const auto currency = AnimatedPocketFollower::Require<double>(_currencyDefinition);
    OnCurrencyChanged(change.Change.CurrentValue, change.Change.ChangeDelta, change.FromPosition, currency);
}

void AWalletChunksManager::OnShow() {
    CurrencyChunksManager::OnShow();
    if (_autoUpdate) TryRegisterCallbacks();
}

void AWalletChunksManager::OnHide() {
    // Unsubscribes before the base class hides, so no pocket change reaches OnCurrencyChanged
    // during that step.
    UnregisterCallbacks();
    CurrencyChunksManager::OnHide();
}

void AWalletChunksManager::OnDestroy() {
    UnregisterCallbacks();
    CurrencyChunksManager::OnDestroy();
}

} // namespace quarnis
