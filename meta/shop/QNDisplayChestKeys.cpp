/*
 * Drives the label and the two object groups from a single method, UpdateDisplays, which Start,
 * OnShow and the refresh signal all reach. A wallet change does not update them directly: it sets
 * a pending flag and leaves the dispatch of the refresh signal to the end of the frame.
 */
#include "meta/shop/QNDisplayChestKeys.h"

#include "economy/currencies/ACurrencyPocketOf.h"
#include "economy/currencies/ICurrencyManager.h"

#include "core/extensions/ComponentExtensions.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(QNDisplayChestKeys, "Quarnis.QNDisplayChestKeys", "Quarnis", AViewBehaviour);

void QNDisplayChestKeys::Awake() {
    AViewBehaviour::Awake();
    _refreshSignal.AddListener(RefreshListener());
    if (ICurrencyManager* currencies = Service<ICurrencyManager>())
        if ((_currencySignal = currencies->SignalOnCurrencyChange())) _currencySignal->AddListener(CurrencyListener());
}

void QNDisplayChestKeys::OnDestroy() {
    // The signal pointer is raw and came from the currency manager, so it is used only while that
    // service can still be found.
    if (_currencySignal != nullptr && Service<ICurrencyManager>() != nullptr)
        _currencySignal->RemoveListener(CurrencyListener());
    _currencySignal = nullptr;
    _refreshSignal.RemoveListener(RefreshListener());
    AViewBehaviour::OnDestroy();
}

void QNDisplayChestKeys::Start() {
    AViewBehaviour::Start();
    UpdateDisplays();
}

void QNDisplayChestKeys::OnShow() {
    AViewBehaviour::OnShow();
    UpdateDisplays();
}

void QNDisplayChestKeys::OnCurrencyChanged(ACurrencyPocket*, const ICurrencyChange&) {
    // Three changes in one frame give one refresh: the first sets the flag and schedules, the
    // other two return here.
    if (_refreshPending) return;
    _refreshPending = true;
    // The callback holds a Ref and resolves it at the end of the frame, so a component that is
    // gone by then is skipped.
    ComponentExtensions::InvokeOnEndOfFrame(*this, [self = engine::Ref<QNDisplayChestKeys>(this)] {
        if (QNDisplayChestKeys* display = self.Get()) {
            // Cleared before the dispatch, so a currency change raised by a listener can schedule
            // another refresh.
            display->_refreshPending = false;
            display->_refreshSignal.Dispatch();
        }
    });
}

void QNDisplayChestKeys::UpdateDisplays() {
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    ACurrencyPocketOf<int>* pocket = currencies != nullptr && _keyCurrency && currencies->GetGlobalWallet() != nullptr
                                         ? currencies->GetCurrencyPocket<int>(_keyCurrency)
                                         : nullptr;
    // A missing service, definition, wallet or pocket counts as holding no key, just as a value of
    // 0 does.
    const bool available = pocket != nullptr && pocket->Value() >= 1;
    if (available)
        if (engine::RichTextLabel* text = _keyAvailableValueTextDisplay.Get())
            text->SetText(std::to_string(pocket->Value()));
    for (const auto& object : _objectsToEnableIfKeyAvailable)
        if (engine::SceneObject* target = object.Get()) target->SetActive(available);
    for (const auto& object : _objectsToDisableIfKeyAvailable)
        if (engine::SceneObject* target = object.Get()) target->SetActive(!available);
}

} // namespace quarnis
