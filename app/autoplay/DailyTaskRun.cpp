/*
 * Takes the player from the play screen into the day's paid task and back, one button per call of
 * Next(). The shown screen decides the branch, and _step remembers how far the start has come:
 * Idle until the currency button is handed out, Paid until a screen other than play or events
 * shows, InRun until the play screen is seen again. StartableTask() is asked afresh each time, so
 * Pending() and the events screen work from the same test.
 */
#include "app/autoplay/DailyTaskRun.h"

#include "app/autoplay/MenuScreens.h"

#include "meta/dailytasks/DailyTaskDefinition.h"
#include "meta/dailytasks/DailyTaskDisplay.h"
#include "meta/dailytasks/DailyTasksManager.h"
#include "meta/events/GameEventsManager.h"
#include "meta/offers/CurrencyPrice.h"
#include "meta/offers/UniversalPriceButton.h"

#include "economy/currencies/ICurrencyManager.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

#include <memory>
#include <optional>
#include <string>

namespace quarnis::autoplay {

namespace {

engine::Button* Usable(engine::Button* button) {
    return button != nullptr && button->IsActiveAndEnabled() && button->IsInteractable() ? button : nullptr;
}

// The day's task when it can be started now and its next start paid in a currency held.
std::shared_ptr<DailyTaskDefinition> StartableTask() {
    GameEventsManager* events = Service<GameEventsManager>();
    DailyTasksManager* tasks = Service<DailyTasksManager>();
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    if (events == nullptr || tasks == nullptr || currencies == nullptr || !events->SystemUnlocked()) return nullptr;
    std::shared_ptr<DailyTaskDefinition> task = tasks->CurrentTask();
    if (!task || task->CurrentState() != DailyTaskState::Ready) return nullptr;
    // Only a price in currency passes: for another kind of price the cast is null, and the task
    // counts as not startable.
    const auto* price = dynamic_cast<const CurrencyPrice*>(task->CurrentStartPrice().get());
    if (price == nullptr || !price->Price() || !currencies->HasEnoughCurrency(price->Price().get())) return nullptr;
    return task;
}

// Matched by address, so the display has to hold the very definition that the manager returned.
DailyTaskDisplay* DisplayOf(const DailyTaskDefinition& task) {
    for (DailyTaskDisplay* display : engine::SceneObject::FindObjectsOfType<DailyTaskDisplay>())
        if (display->TaskDefinition().get() == &task) return display;
    return nullptr;
}

} // namespace

bool DailyTaskRun::Pending() const { return _step == Step::Idle && StartableTask() != nullptr; }

engine::Button* DailyTaskRun::Next(bool mayStart) {
    const std::optional<std::string> screen = MenuScreens::Shown();
    // An empty screen compares unequal as well, so it also restarts the settle time.
    if (screen != "PlayScreen") _playScreenSince.reset();
    if (!screen) return nullptr;
    if (*screen == "PlayScreen") {
        // Only here does a finished run free the next start: on the events screen InRun leads back
        // to play even if a task is ready.
        if (_step == Step::InRun) _step = Step::Idle;
        const float now = engine::Time::UnscaledTime();
        if (!_playScreenSince) _playScreenSince = now;
        if (!mayStart || now - *_playScreenSince < SettleTime || MenuScreens::AnyWindowOpen() || !Pending())
            return nullptr;
        return MenuScreens::ChangeTo("EventsScreen");
    }
    if (*screen != "EventsScreen") {
        if (_step == Step::Paid) _step = Step::InRun;
        return nullptr;
    }
    // The paid start's run is on its way: the screen is left by the run itself.
    if (_step == Step::Paid || MenuScreens::AnyWindowOpen()) return nullptr;
    if (_step == Step::Idle && mayStart)
        if (const std::shared_ptr<DailyTaskDefinition> task = StartableTask())
            if (DailyTaskDisplay* display = DisplayOf(*task)) {
                // Opening the confirmation and paying are two taps from separate calls, told apart
                // by ConfirmOpened().
                if (!display->ConfirmOpened()) return Usable(display->openConfirmButton.Get());
                const UniversalPriceButton* pay = display->priceButton.Get();
                if (engine::Button* button = pay != nullptr ? Usable(pay->currencyButton.Get()) : nullptr) {
                    _step = Step::Paid;
                    ++_starts;
                    return button;
                }
                // The confirmation is open but its button cannot be tapped now, so it waits here
                // instead of leaving the screen.
                return nullptr;
            }
    return MenuScreens::ChangeTo("PlayScreen");
}

} // namespace quarnis::autoplay
