#pragma once
// The shop's special-offer frame: the running offer's panel, the no-offer part and the cooldown part
// with its timer. An offer that expires during a purchase changes nothing until the purchase result.

#include "meta/offers/SpecialOfferDisplay.h"

#include "economy/timers/BaseTimerController.h"
#include "economy/timers/TimerState.h"
#include "economy/timers/TimerView.h"

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

class ShopSpecialOfferDisplay : public AViewBehaviour {
public:
    engine::Ref<engine::SceneObject> ActiveOfferPart;
    engine::Ref<engine::SceneObject> NoOfferPart;
    engine::Ref<engine::SceneObject> CooldownPart;
    engine::Ref<quarnis::SpecialOfferDisplay> SpecialOfferDisplay;
    engine::Ref<TimerView> CooldownTimerView;

    void Refresh();
    void OnOfferTimerState(TimerState state);
    void OnCooldownTimerState(TimerState state);

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("ActiveOfferPart", ActiveOfferPart);
        v("NoOfferPart", NoOfferPart);
        v("CooldownPart", CooldownPart);
        v("SpecialOfferDisplay", SpecialOfferDisplay);
        v("CooldownTimerView", CooldownTimerView);
    }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void OnResult(bool) { Refresh(); }

    engine::Ref<BaseTimerController> _offerTimer;
    engine::Ref<BaseTimerController> _cooldownTimer;
    engine::Ref<quarnis::SpecialOfferDisplay> _listenedPanel;
};

} // namespace quarnis
