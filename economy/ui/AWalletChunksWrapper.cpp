/*
 * Passes each animated change of one pocket on to this component's own signal, as an int delta, a
 * start position and the currency. The follower holds the pocket and the subscription flag, while
 * this class decides when to subscribe: on show, or when the currency, the pocket or the
 * auto-update flag changes. Hiding and destroying both unsubscribe.
 */
#include "economy/ui/AWalletChunksWrapper.h"

#include <utility>

namespace quarnis {

AnimatedPocketFollower::IntSignal::Callback AWalletChunksWrapper::IntListener() {
    using Method = void (AWalletChunksWrapper::*)(ACurrencyPocketOf<int>*, CurrencyAnimatedChange<int>);
    // The cast picks the int overload. Since the method is virtual, an override in a derived class
    // receives the change.
    return AnimatedPocketFollower::IntSignal::Callback::Bind(
        this, static_cast<Method>(&AWalletChunksWrapper::OnCurrencyAnimatedValueChange));
}

AnimatedPocketFollower::DoubleSignal::Callback AWalletChunksWrapper::DoubleListener() {
    using Method = void (AWalletChunksWrapper::*)(ACurrencyPocketOf<double>*, CurrencyAnimatedChange<double>);
    return AnimatedPocketFollower::DoubleSignal::Callback::Bind(
        this, static_cast<Method>(&AWalletChunksWrapper::OnCurrencyAnimatedValueChange));
}

void AWalletChunksWrapper::SetCurrencyDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency) {
    UnregisterCallbacks();
    _currencyDefinition = std::move(currency);
    TryRegisterCallbacks();
}

void AWalletChunksWrapper::SetAutoUpdate(bool value) {
    _autoUpdate = value;
    if (value) {
        TryRegisterCallbacks();
    } else {
        UnregisterCallbacks();
    }
}

void AWalletChunksWrapper::LinkCurrencyPocket(ACurrencyPocket* pocket) {
    // Must come before Link: the follower removes its listeners from whatever pocket it holds at
    // that moment, so after Link the removal would miss the old one.
    UnregisterCallbacks();
    _follower.Link(pocket);
    TryRegisterCallbacks();
}

// A failed condition only skips subscribing and does not end an existing subscription. Repeated
// calls are harmless, as the follower ignores a second Register.
void AWalletChunksWrapper::TryRegisterCallbacks() {
    if (!_follower.Pocket() || !_currencyDefinition || !IsVisible() || !_autoUpdate) return;
    _follower.Register(IntListener(), DoubleListener());
}

void AWalletChunksWrapper::UnregisterCallbacks() { _follower.Unregister(IntListener(), DoubleListener()); }

void AWalletChunksWrapper::OnCurrencyAnimatedValueChange(ACurrencyPocketOf<int>*, CurrencyAnimatedChange<int> change) {
    // Called only for its throw on a currency of another value type; a null currency passes and is
    // sent on as null.
    AnimatedPocketFollower::Require<int>(_currencyDefinition);
    Raise(change.Change.ChangeDelta, change.FromPosition);
}

void AWalletChunksWrapper::OnCurrencyAnimatedValueChange(ACurrencyPocketOf<double>*,
                                                         CurrencyAnimatedChange<double> change) {
    AnimatedPocketFollower::Require<double>(_currencyDefinition);
    // The cast cuts toward zero: 2.9 is raised as 2, and 0.4 is still raised, as 0.
    Raise(static_cast<int>(change.Change.ChangeDelta), change.FromPosition);
}

void AWalletChunksWrapper::Raise(int changeDelta, std::optional<engine::Vector3> position) {
    if (OnCurrencyChanged.ListenerCount() + OnCurrencyChanged.OnceListenerCount() > 0)
        OnCurrencyChanged.Dispatch(changeDelta, position, _currencyDefinition);
}

void AWalletChunksWrapper::OnShow() {
    AViewBehaviour::OnShow();
    if (_autoUpdate) TryRegisterCallbacks();
}

void AWalletChunksWrapper::OnHide() {
    UnregisterCallbacks();
    AViewBehaviour::OnHide();
}

void AWalletChunksWrapper::OnDestroy() {
    // Without this the pocket's signal would keep delegates bound to a destroyed component. After
    // OnHide it does nothing, because the follower's flag is already clear.
    UnregisterCallbacks();
    AViewBehaviour::OnDestroy();
}

} // namespace quarnis
