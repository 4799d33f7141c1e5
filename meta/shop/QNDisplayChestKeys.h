#pragma once
// Shows how many chest keys of one kind the player holds: the count, and objects switched by whether
// at least one key is held. Wallet changes refresh it once at the end of their frame.

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/currencies/Wallet.h"

#include "view/behaviours/AViewBehaviour.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"

#include <memory>
#include <vector>

namespace quarnis {

class ACurrencyPocket;
class ICurrencyChange;

class QNDisplayChestKeys : public AViewBehaviour {
public:
    std::shared_ptr<CurrencyDefinitionInt> _keyCurrency;
    std::vector<engine::Ref<engine::SceneObject>> _objectsToEnableIfKeyAvailable;
    std::vector<engine::Ref<engine::SceneObject>> _objectsToDisableIfKeyAvailable;
    engine::Ref<engine::RichTextLabel> _keyAvailableValueTextDisplay;

    base::signals::Signal<>& RefreshSignal() { return _refreshSignal; }
    void OnCurrencyChanged(ACurrencyPocket* pocket, const ICurrencyChange& change);
    // With no key the text keeps what it showed last.
    void UpdateDisplays();

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("_keyCurrency", _keyCurrency);
        v("_objectsToEnableIfKeyAvailable", _objectsToEnableIfKeyAvailable);
        v("_objectsToDisableIfKeyAvailable", _objectsToDisableIfKeyAvailable);
        v("_keyAvailableValueTextDisplay", _keyAvailableValueTextDisplay);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnShow() override;
    void OnDestroy() override;

private:
    Wallet::ChangeSignal::Callback CurrencyListener() {
        return Wallet::ChangeSignal::Callback::Bind(this, &QNDisplayChestKeys::OnCurrencyChanged);
    }
    base::signals::Signal<>::Callback RefreshListener() {
        return base::signals::Signal<>::Callback::Bind(this, &QNDisplayChestKeys::UpdateDisplays);
    }

    base::signals::Signal<> _refreshSignal;
    Wallet::ChangeSignal* _currencySignal = nullptr;
    bool _refreshPending = false;
};

} // namespace quarnis
