#pragma once
// The lucky wheel's window inside a run: the game stops while it is open. The free wheel is spun first
// (for a video too when the remote switch asks so), then the wheel turns to the advert wheel, spun for
// a watched video. A spin turns the wheel to the segment drawn for it and claims its reward at once;
// the animation's events decide when the wheel changes, the win shows, the gains fly and the window
// closes. Gains still waiting when the window closes fly then.

#include "view/game/WindowControllerExtended.h"

#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/records/IRewardInstance.h"

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Animator;
class Button;
} // namespace engine

namespace quarnis {

class AToggleableBehaviour;
class LuckyWheelDefinition;
class LuckyWheelSegment;
class LuckyWheelWindowAnimatorHandler;
class RadialLayoutRotator;
class VideoButton;

class LuckyWheelWindowController : public WindowControllerExtended {
public:
    static constexpr const char* FirstAdRemoteID = "lucky_wheel_first_ad";

    std::shared_ptr<LuckyWheelDefinition> freeDefinition;
    std::shared_ptr<LuckyWheelDefinition> adDefinition;
    engine::Ref<engine::Animator> wheelAnimator;
    engine::Ref<LuckyWheelWindowAnimatorHandler> animatorHandler;
    engine::Ref<engine::Button> freeSpinButton;
    engine::Ref<VideoButton> adSpinButton;
    engine::Ref<engine::Button> skipButton;
    engine::Ref<AToggleableBehaviour> adButtonToggle;
    engine::Ref<RadialLayoutRotator> freeWheelRotator;
    engine::Ref<RadialLayoutRotator> adWheelRotator;
    std::vector<engine::Ref<LuckyWheelSegment>> freeWheelSegments;
    std::vector<engine::Ref<LuckyWheelSegment>> adWheelSegments;

    void PrepareToOpenWindow(const ObjectValue& context) override;
    void SetFree();
    void SetAd();

    // What the next spin lands on, and the segment that shows it.
    const std::shared_ptr<IRewardInstance>& CurrentReward() const { return _currentReward; }
    LuckyWheelSegment* CurrentTargetSegment() const;
    bool FirstSpinNeedsAVideo() const { return _enableFirstAd; }

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("freeDefinition", freeDefinition);
        v("adDefinition", adDefinition);
        v("wheelAnimator", wheelAnimator);
        v("animatorHandler", animatorHandler);
        v("freeSpinButton", freeSpinButton);
        v("adSpinButton", adSpinButton);
        v("skipButton", skipButton);
        v("adButtonToggle", adButtonToggle);
        v("freeWheelRotator", freeWheelRotator);
        v("adWheelRotator", adWheelRotator);
        v("freeWheelSegments", freeWheelSegments);
        v("adWheelSegments", adWheelSegments);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnWindowClosing() override;
    void OnWindowClosed(bool onPreload) override;

private:
    enum class SpinAction { Free, Ad };

    void Hook(bool hook);
    void ReadFirstAdSwitch();
    void GenerateFreeRewards();
    void GenerateAdRewards();
    void GenerateRewards(const std::shared_ptr<LuckyWheelDefinition>& definition,
                         const std::vector<engine::Ref<LuckyWheelSegment>>& segments);
    void SetSpinButtons(bool freeInteractable, bool adInteractable);
    void SetAdToggle(bool on);
    void OnSpinRequested();
    void Spin(bool free);
    void OnWheelChanged();
    void OnFinishedSpinning();
    void FlyIn();
    void OnCloseRequested() { CloseWindow(); }

    std::shared_ptr<IRewardInstance> _currentReward;
    engine::Ref<LuckyWheelSegment> _currentTargetSegment;
    std::shared_ptr<IGlobalRewardClaimer::UpdatedCurrencyList> _updatedCurrencies;
    std::shared_ptr<IGlobalRewardClaimer::UpdatedItemList> _updatedItems;
    bool _enableFirstAd = false;
    SpinAction _currentSpinAction = SpinAction::Free;
    bool _hooked = false;
};

} // namespace quarnis
