/*
 * Runs one opening of the rate window: preparing it hooks the send button and one listener per
 * star, lights the first star and switches the send button's state off. A star click stores the
 * rating and switches that state on. The send click compares the stored rating with the store
 * threshold and closes the window with true or false. Closing removes the listeners again.
 */
#include "menus/windows/RateWindowController.h"

#include "view/backend/BackendWindowButtons.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Application.h"

#include <cstddef>

namespace quarnis {

ENGINE_REGISTER_TYPE(RateWindowController, "Quarnis.RateWindowController", "Quarnis", WindowControllerExtended);

std::string RateWindowController::StorePage() { return StorePagePrefix + engine::Application::Identifier(); }

void RateWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    // Drops listeners left by an earlier preparation, so that preparing twice without a closing in
    // between does not hook a star twice.
    Unlisten();
    BackendWindowButtons::Listen(
        sendRatingButton, engine::PersistentEvent::Listener::Bind(this, &RateWindowController::OnRateClicked), true);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const RateStarController* star = stars[i].Get();
        engine::Button* button = star != nullptr ? star->button.Get() : nullptr;
        const int index = static_cast<int>(i);
        auto listener = engine::PersistentEvent::Listener::FromLambda([this, index] { ReactOnStarClick(index); });
        if (button != nullptr) button->OnClick().AddListener(listener);
        // Stored even when the star or its button is missing, so that _starListeners[i] keeps
        // matching stars[i] when Unlisten walks both lists.
        _starListeners.push_back(std::move(listener));
    }
    if (AToggleableBehaviour* send = sendButtonState.Get()) send->SetState(false);
    // Goes through SetRating and not ReactOnStarClick, so one star is lit while the send state
    // stays off until the player picks.
    SetRating(1);
}

void RateWindowController::OnWindowClosing() {
    Unlisten();
    WindowControllerExtended::OnWindowClosing();
}

void RateWindowController::Unlisten() {
    BackendWindowButtons::Listen(
        sendRatingButton, engine::PersistentEvent::Listener::Bind(this, &RateWindowController::OnRateClicked), false);
    for (std::size_t i = 0; i < _starListeners.size() && i < stars.size(); ++i) {
        const RateStarController* star = stars[i].Get();
        if (engine::Button* button = star != nullptr ? star->button.Get() : nullptr)
            button->OnClick().RemoveListener(_starListeners[i]);
    }
    _starListeners.clear();
}

void RateWindowController::SetRating(int rating) {
    _currentRating = rating;
    // A rating of 3 lights the stars at index 0, 1 and 2 and turns off those from index 3 on.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (RateStarController* star = stars[i].Get()) star->SetState(static_cast<int>(i) < rating);
}

void RateWindowController::ReactOnStarClick(int index) {
    SetRating(index + 1);
    if (AToggleableBehaviour* send = sendButtonState.Get()) send->SetState(true);
}

void RateWindowController::OnRateClicked() {
    if (_currentRating < LowestStoreRating) {
        CloseWindow(ObjectValue::Of(false));
        return;
    }
    engine::Application::OpenURL(StorePage());
    if (AppDataSO* app = SaveData::AppData()) app->SetRatedApp(true);
    CloseWindow(ObjectValue::Of(true));
}

} // namespace quarnis
