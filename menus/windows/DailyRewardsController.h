#pragma once
// The daily rewards window in its video-doubling form: a moment after opening (real time) it shows its
// claim button, and its video button to a player whose rewarded videos are on; the video button plays
// the "DailyRewardDouble" advert, and a video watched to its end closes the window. It claims nothing:
// the days and the claim belong to the daily reward service and its own window.

#include "view/game/WindowControllerExtended.h"

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/templates/Template.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class ScrollRect;
class Transform;
} // namespace engine

namespace quarnis {

class CurrencyDisplay;
class TimerView;

class DailyRewardsController : public WindowControllerExtended {
public:
    static constexpr const char* DailyRewardVideoID = "DailyRewardDouble";

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("DailyRewardsRootTransform", DailyRewardsRootTransform);
        v("Scroller", Scroller);
        v("DayTemplate", DayTemplate);
        v("SpecialDayTemplate", SpecialDayTemplate);
        v("TodayRectTransform", TodayRectTransform);
        v("Timer", Timer);
        v("TimerView", TimerView);
        v("CloseButton", CloseButton);
        v("ClaimButton", ClaimButton);
        v("ShowClaimDelay", ShowClaimDelay);
        v("VideoButton", VideoButton);
        v("ShowVideoDelay", ShowVideoDelay);
        v("CurrencyClaimDisplay", CurrencyClaimDisplay);
        v("ChestClaimObject", ChestClaimObject);
        v("ChestClaimImage", ChestClaimImage);
        v("DoubleValue", DoubleValue);
        v("LoadingPopUp", LoadingPopUp);
    }

    engine::Ref<engine::Transform> DailyRewardsRootTransform;
    engine::Ref<engine::ScrollRect> Scroller;
    std::shared_ptr<engine::Template> DayTemplate;
    std::shared_ptr<engine::Template> SpecialDayTemplate;
    engine::Ref<engine::RectTransform> TodayRectTransform;
    engine::Ref<engine::SceneObject> Timer;
    engine::Ref<quarnis::TimerView> TimerView;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Button> ClaimButton;
    // Kept for the designer; both buttons appear after ShowVideoDelay.
    float ShowClaimDelay = 3.0f;
    engine::Ref<engine::Button> VideoButton;
    float ShowVideoDelay = 0.5f;
    engine::Ref<CurrencyDisplay> CurrencyClaimDisplay;
    engine::Ref<engine::SceneObject> ChestClaimObject;
    engine::Ref<engine::Image> ChestClaimImage;
    engine::Ref<CurrencyDisplay> DoubleValue;
    engine::Ref<engine::SceneObject> LoadingPopUp;

    // The back key leaves this window open.
    void HandleBackKeyPress() override {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void PrepareToOpenWindow(const ObjectValue& context) override;
    void OnWindowOpened() override;
    void OnWindowClosed(bool onPreload) override;

private:
    void Listen(bool listen);
    void OnVideoClicked();
    void OnClaimClicked() {}
    void OnVideoCompleted(std::string locationID, bool completed);
    engine::Routine ShowButtons();

    engine::RoutineHandle _showButtons;
};

} // namespace quarnis
