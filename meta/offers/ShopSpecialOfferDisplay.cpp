/*
 * Keeps the shop's offer frame in step with the ladder's offer timer and cooldown timer. OnShow
 * subscribes to both timers and to the panel's result, and OnHide undoes this on the same objects.
 * Timer changes and purchase results lead to Refresh, which reads the active offer anew from the
 * ladder, while the cooldown handler also asks the ladder for a new offer once the cooldown has
 * expired.
 */
#include "meta/offers/ShopSpecialOfferDisplay.h"

#include "meta/offers/ASpecialOffersManager.h"
#include "meta/offers/SpecialOfferTimerStates.h"

#include "economy/timers/TimerFollower.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ShopSpecialOfferDisplay, "Monetization.SpecialOffers.Display.ShopSpecialOfferDisplay", "Quarnis",
                     AViewBehaviour);

namespace {

void SetShown(const engine::Ref<engine::SceneObject>& part, bool shown) {
    if (engine::SceneObject* object = part.Get()) object->SetActive(shown);
}

} // namespace

void ShopSpecialOfferDisplay::OnShow() {
    AViewBehaviour::OnShow();
    ASpecialOffersManager* ladder = Service<ASpecialOffersManager>();
    if (ladder != nullptr) {
        if (BaseTimerController* timer = ladder->SpecialOfferTimer()) {
            // The timer is remembered in _offerTimer so that OnHide can unsubscribe from this very
            // object, whatever the ladder returns by then.
            timer->SignalOnTimerStateChange().AddListener(
                TimerFollower::StateSignal::Callback::Bind(this, &ShopSpecialOfferDisplay::OnOfferTimerState));
            _offerTimer = timer;
        }
        if (BaseTimerController* cooldown = ladder->SpecialOfferCooldownTimer()) {
            cooldown->SignalOnTimerStateChange().AddListener(
                TimerFollower::StateSignal::Callback::Bind(this, &ShopSpecialOfferDisplay::OnCooldownTimerState));
            _cooldownTimer = cooldown;
            // The listener hears later changes, so the present state is applied by hand. This runs
            // before Refresh because an expired cooldown may start an offer, which Refresh can
            // then draw.
            OnCooldownTimerState(cooldown->State());
        }
    }
    Refresh();
    // The type is written with its namespace because the member SpecialOfferDisplay hides the
    // class name here.
    if (quarnis::SpecialOfferDisplay* panel = SpecialOfferDisplay.Get()) {
        panel->ResultSignal.AddListener(
            base::signals::Signal<bool>::Callback::Bind(this, &ShopSpecialOfferDisplay::OnResult));
        _listenedPanel = panel;
    }
}

void ShopSpecialOfferDisplay::OnHide() {
    if (BaseTimerController* timer = _offerTimer.Get())
        timer->SignalOnTimerStateChange().RemoveListener(
            TimerFollower::StateSignal::Callback::Bind(this, &ShopSpecialOfferDisplay::OnOfferTimerState));
    if (BaseTimerController* cooldown = _cooldownTimer.Get())
        cooldown->SignalOnTimerStateChange().RemoveListener(
            TimerFollower::StateSignal::Callback::Bind(this, &ShopSpecialOfferDisplay::OnCooldownTimerState));
    if (quarnis::SpecialOfferDisplay* panel = _listenedPanel.Get())
        panel->ResultSignal.RemoveListener(
            base::signals::Signal<bool>::Callback::Bind(this, &ShopSpecialOfferDisplay::OnResult));
    _offerTimer.Reset();
    _cooldownTimer.Reset();
    _listenedPanel.Reset();
    AViewBehaviour::OnHide();
}

void ShopSpecialOfferDisplay::Refresh() {
    ASpecialOffersManager* ladder = Service<ASpecialOffersManager>();
    const ASpecialOffersManager::PackPtr active = ladder != nullptr ? ladder->GetActiveOffer() : nullptr;
    // An active pack alone is not enough: without a running timer the no-offer part is shown. The
    // test of active comes first and also covers a missing ladder.
    const bool running = active && ladder->IsOfferTimerRunning();
    SetShown(ActiveOfferPart, running);
    SetShown(NoOfferPart, !running);
    if (!running) return;
    if (quarnis::SpecialOfferDisplay* panel = SpecialOfferDisplay.Get()) panel->SetOffer(active);
    ladder->RegisterSpecialOfferShown(active->OfferID());
}

void ShopSpecialOfferDisplay::OnOfferTimerState(TimerState state) {
    SpecialOfferTimerStates::Check(state);
    if (state == TimerState::Running) {
        Refresh();
    } else if (state == TimerState::Expired) {
        const quarnis::SpecialOfferDisplay* panel = SpecialOfferDisplay.Get();
        // SetOffer replaces the panel's pack and clears IsPurchaseInProgress, so a refresh in
        // mid-purchase would lose the pack that OnPurchaseResult reports. A successful purchase
        // reaches Refresh later through ResultSignal.
        if (panel == nullptr || !panel->IsPurchaseInProgress) Refresh();
    }
}

void ShopSpecialOfferDisplay::OnCooldownTimerState(TimerState state) {
    SpecialOfferTimerStates::Check(state);
    ASpecialOffersManager* ladder = Service<ASpecialOffersManager>();
    if (state == TimerState::Running) {
        if (TimerView* view = CooldownTimerView.Get())
            view->SetBaseTimerController(ladder != nullptr ? ladder->SpecialOfferCooldownTimer() : nullptr);
        SetShown(CooldownPart, true);
        return;
    }
    // Every state other than Running detaches the timer and hides the part, but just Expired goes
    // on to start an offer, and not while another offer's timer is running.
    if (TimerView* view = CooldownTimerView.Get()) view->SetBaseTimerController(nullptr);
    SetShown(CooldownPart, false);
    if (state == TimerState::Expired && ladder != nullptr && !ladder->IsOfferTimerRunning()) ladder->TryStartOffer();
}

} // namespace quarnis
