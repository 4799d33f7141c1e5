#pragma once
// The rate window: five stars and a send button. Four or five stars open the app's store page, mark
// the app rated and close with true; fewer close with false. The listeners belong to one opening.

#include "menus/windows/RateStarController.h"

#include "view/game/WindowControllerExtended.h"
#include "view/states/AToggleableBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <string>
#include <vector>

namespace quarnis {

class RateWindowController : public WindowControllerExtended {
public:
    static constexpr const char* StorePagePrefix = "market://details?id=";
    static constexpr int LowestStoreRating = 4;

    // Designer settings; the stars from left to right.
    std::vector<engine::Ref<RateStarController>> stars;
    engine::Ref<engine::Button> sendRatingButton;
    engine::Ref<AToggleableBehaviour> sendButtonState;

    int CurrentRating() const { return _currentRating; }
    static std::string StorePage();

    void SetRating(int rating);
    void ReactOnStarClick(int index);
    void OnRateClicked();

    void PrepareToOpenWindow(const ObjectValue& context) override;

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("stars", stars);
        v("sendRatingButton", sendRatingButton);
        v("sendButtonState", sendButtonState);
    }

protected:
    void OnWindowClosing() override;

private:
    void Unlisten();

    int _currentRating = 1;
    // The listeners added by this opening, one per star.
    std::vector<engine::PersistentEvent::Listener> _starListeners;
};

} // namespace quarnis
