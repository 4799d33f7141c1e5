#pragma once
// One slot of the HUD currency bar: its controller shows the currency's displayed value, and every
// change of that value plays the slot's "Flash" (rise) or "Spent" (drop) trigger. A clickable slot
// with a button answers clicks while shown (the game's slot opens a shop).

#include "economy/ui/GlobalCurrencyController.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/CurrencyChange.h"

#include "view/behaviours/ParentViewBehaviour.h"

#include "base/runtime/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"

#include <memory>
#include <string>

namespace quarnis {

class CurrencyOverlayItem : public ParentViewBehaviour {
public:
    engine::Ref<GlobalCurrencyController> CurrencyController;
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Animator> animator;
    std::string FlashStateName = "Flash";
    std::string SpentStateName = "Spent";

    // Read from and written through the controller; none without one.
    virtual std::shared_ptr<ABaseCurrencyDefinition> CurrencyDefinition() const;
    virtual void SetCurrencyDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency);
    virtual void HandleIntCurrencyChange(CurrencyChange<int> change);
    virtual void HandleDoubleCurrencyChange(CurrencyChange<double> change);
    virtual void OnClick() {}

    bool Clickable() const { return _clickable; }
    void SetClickable(bool value);

    template <class V>
    void Fields(V& v) {
        v("CurrencyController", CurrencyController);
        v("Button", Button);
        v("animator", animator);
        v("FlashStateName", FlashStateName);
        v("SpentStateName", SpentStateName);
        v("_clickable", _clickable);
    }

protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;
    // The trigger of a non-zero change, when there is an animator.
    void PlayChange(bool rise);

private:
    using ClickListener = base::runtime::Delegate<void()>;
    ClickListener Click() { return ClickListener::Bind(this, &CurrencyOverlayItem::OnClick); }
    void Listen(bool listen);

    bool _clickable = true;
    int _flashTrigger = 0;
    int _spentTrigger = 0;
};

} // namespace quarnis
