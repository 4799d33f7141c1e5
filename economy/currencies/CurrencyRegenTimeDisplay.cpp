/*
 * Shows the time left until the next unit of the watched controller's currency. While the view is
 * shown it listens for definition changes: a regenerating currency starts a routine that refreshes
 * the label, another one stops it. A refresh with nothing to count down to also stops it, and it
 * starts again only with the next show or definition change.
 */
#include "economy/currencies/CurrencyRegenTimeDisplay.h"

#include "economy/currencies/CurrencyDefinitionRegenInt.h"
#include "economy/currencies/CurrencyPocketRegenInt.h"
#include "economy/currencies/Wallet.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/timers/ITimerManager.h"

#include "core/services/AGame.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/Waits.h"

#include <cstdio>
#include <memory>

namespace quarnis {

ENGINE_REGISTER_TYPE(CurrencyRegenTimeDisplay, "Vanto.Currencies.CurrencyRegenTimeDisplay", "Vanto", AViewBehaviour);

namespace {

// A missing controller or definition counts as not regenerating: casting a null shared_ptr gives
// null.
bool Regenerates(const ACurrencyController* controller) {
    return controller != nullptr &&
           std::dynamic_pointer_cast<CurrencyDefinitionRegenInt>(controller->CurrencyDefinition()) != nullptr;
}

} // namespace

// The handle alone does not show that the routine still runs, so the scheduler is asked too.
bool CurrencyRegenTimeDisplay::IsTicking() const { return _ticking && engine::RoutineScheduler::IsRunning(_ticking); }

void CurrencyRegenTimeDisplay::OnShow() {
    Decide();
    if (ACurrencyController* controller = _targetCurrencyController.Get()) {
        controller->OnCurrencyDefinitionChange.AddListener(DefinitionListener());
        // Remembered apart from the target field, so OnHide unsubscribes from the controller that
        // was subscribed to even if the field has changed since.
        _listenedController = engine::Ref<ACurrencyController>(controller);
    }
}

void CurrencyRegenTimeDisplay::OnHide() {
    SwitchOff();
    if (ACurrencyController* controller = _listenedController.Get())
        controller->OnCurrencyDefinitionChange.RemoveListener(DefinitionListener());
    _listenedController = {};
}

void CurrencyRegenTimeDisplay::OnDestroy() {
    OnHide();
    AViewBehaviour::OnDestroy();
}

void CurrencyRegenTimeDisplay::OnDefinitionChange(ACurrencyController*) {
    // SwitchOn does nothing while a routine runs, so the old one must go first.
    SwitchOff();
    Decide();
}

void CurrencyRegenTimeDisplay::Decide() {
    if (Regenerates(_targetCurrencyController.Get()))
        SwitchOn();
    else
        SwitchOff();
}

void CurrencyRegenTimeDisplay::SwitchOn() {
    if (IsTicking()) return;
    AGame* game = AGame::Instance();
    if (game == nullptr) return;
    // The game runs the routine, so it can outlive the view; it gets a Ref and fetches the pointer
    // anew after each wait.
    _ticking = game->StartRoutine(Ticking(engine::Ref<CurrencyRegenTimeDisplay>(this)));
}

void CurrencyRegenTimeDisplay::SwitchOff() {
    if (_ticking) {
        if (AGame* game = AGame::Instance()) game->StopRoutine(_ticking);
        _ticking = {};
    }
    if (engine::RichTextLabel* label = _timeToNextRegenTick.Get()) label->SetText("");
}

engine::Routine CurrencyRegenTimeDisplay::Ticking(engine::Ref<CurrencyRegenTimeDisplay> view) {
    for (;;) {
        // A view destroyed meanwhile is never touched.
        CurrencyRegenTimeDisplay* target = view.Get();
        if (target == nullptr) co_return;
        if (!target->Refresh()) {
            // Switching off from inside the tick ends this routine here rather than stopping it.
            target->_ticking = {};
            target->SwitchOff();
            co_return;
        }
        engine::RealSeconds wait{1.0f};
        co_await wait;
    }
}

void CurrencyRegenTimeDisplay::Tick() {
    if (!Refresh()) SwitchOff();
}

bool CurrencyRegenTimeDisplay::Refresh() {
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    ITimerManager* timers = Service<ITimerManager>();
    engine::RichTextLabel* label = _timeToNextRegenTick.Get();
    ACurrencyController* controller = _targetCurrencyController.Get();
    Wallet* wallet = currencies != nullptr ? currencies->GetGlobalWallet() : nullptr;
    const CurrencyPocketRegenInt* pocket = nullptr;
    if (wallet != nullptr && controller != nullptr && controller->CurrencyDefinition())
        pocket =
            dynamic_cast<const CurrencyPocketRegenInt*>(wallet->GetCurrencyPocket(controller->CurrencyDefinition()));
    const auto next = pocket != nullptr ? pocket->NextRegenTime() : std::nullopt;
    // A full pocket that has cleared its pending time gives none here, which ends the countdown.
    if (timers == nullptr || label == nullptr || !next) return false;
    const base::runtime::TimeSpan remaining = *next - timers->GetCurrentLocalDateTime();
    // The unit is due but not granted yet: the label goes blank and the ticking goes on until the
    // pocket has a new time.
    if (remaining.Ticks() < 0) {
        label->SetText("");
        return true;
    }
    char text[16];
    // Minutes and seconds are the parts within the hour and the minute, so 1 h 2 min 5 s shows as
    // "02:05".
    std::snprintf(text, sizeof text, "%02d:%02d", remaining.Minutes(), remaining.Seconds());
    label->SetText(text);
    return true;
}

} // namespace quarnis
