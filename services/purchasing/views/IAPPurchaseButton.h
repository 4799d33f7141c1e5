#pragma once
// A purchase display with a button that starts the purchase of its product. It is not interactable
// while the service is uninitialised and, with UninteractiveWhenPurchasing, during any purchase or
// restore.

#include "services/purchasing/views/IAPPurchaseDisplay.h"

#include "base/runtime/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace quarnis {

class IAPPurchaseButton : public IAPPurchaseDisplay {
public:
    engine::Ref<engine::Button> Button;
    bool UninteractiveWhenPurchasing = true;

    // Refusals simply do nothing.
    virtual void OnClick();
    void OnStateChange() override;

    template <class V>
    void Fields(V& v) {
        IAPPurchaseDisplay::Fields(v);
        v("Button", Button);
        v("UninteractiveWhenPurchasing", UninteractiveWhenPurchasing);
    }

protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;

private:
    base::runtime::Delegate<void()> ClickListener() {
        return base::runtime::Delegate<void()>::Bind(this, &IAPPurchaseButton::HandleClick);
    }
    void HandleClick() { OnClick(); }
};

} // namespace quarnis
