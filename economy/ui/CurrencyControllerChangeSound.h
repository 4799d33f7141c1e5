#pragma once
// Plays the currency's increase or decrease sound whenever the displayed amount of the currency
// controller on its own object changes; a change of 0 counts as an increase.

#include "economy/ui/ACurrencyController.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class CurrencyControllerChangeSound : public engine::ScriptBehaviour {
public:
    engine::Ref<ACurrencyController> _currencyController;

    template <class V>
    void Fields(V& v) {
        v("_currencyController", _currencyController);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnChange(CurrencyChange<int> change);
    base::signals::Signal<CurrencyChange<int>>::Callback Listener() {
        return base::signals::Signal<CurrencyChange<int>>::Callback::Bind(this,
                                                                          &CurrencyControllerChangeSound::OnChange);
    }
};

} // namespace quarnis
