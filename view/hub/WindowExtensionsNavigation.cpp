// The UI hub's navigation bar: sliding it in and out as screens change, its selection and the locks on
// its Events and Talents buttons.

#include "view/hub/WindowExtensions.h"

#include "view/game/QuarnisBaseScreenController.h"
#include "view/screens/ScreenDetail.h"
#include "view/screens/ScreenManager.h"

#include "persistence/conditions/ConditionServices.h"

#include "core/services/Services.h"

#include "base/runtime/Delegate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace quarnis {
namespace {

constexpr float kSlideDuration = 0.5f;
constexpr float kSlideInFromY = -800.0f;
constexpr float kSlideOutToY = -1200.0f;

using NewScreenShown = base::runtime::Delegate<void(ScreenDetail*)>;
using ScreenChanged = base::runtime::Delegate<void(const std::string&)>;

} // namespace

INavigationBar* WindowExtensions::NavigationBar() const { return dynamic_cast<INavigationBar*>(navigation.Get()); }

void WindowExtensions::ListenToScreens(ScreenManager* screens) {
    if (screens == nullptr) return;
    screens->OnNewScreenShownSignal().AddListener(NewScreenShown::Bind(this, &WindowExtensions::OnNewScreenShown));
    screens->OnScreenChangedSignal().AddListener(ScreenChanged::Bind(this, &WindowExtensions::OnScreenChanged));
}

void WindowExtensions::StopListeningToScreens() {
    ScreenManager* screens = Service<ScreenManager>();
    if (screens == nullptr) return;
    screens->OnNewScreenShownSignal().RemoveListener(NewScreenShown::Bind(this, &WindowExtensions::OnNewScreenShown));
    screens->OnScreenChangedSignal().RemoveListener(ScreenChanged::Bind(this, &WindowExtensions::OnScreenChanged));
}

void WindowExtensions::OnNewScreenShown(ScreenDetail* screen) {
    const auto* controller =
        screen != nullptr ? dynamic_cast<const QuarnisBaseScreenController*>(screen->ScreenController()) : nullptr;
    if (controller != nullptr && controller->ShowNavigation) {
        // The bar slides in only once the change has ended, over the screen already in place.
        _pendingOnShowNavigation = true;
    } else {
        // A change that showed a screen with the bar but never reported its end leaves no request
        // behind for this one.
        _pendingOnShowNavigation = false;
        SetNavigationVisibility(false);
    }
}

void WindowExtensions::OnScreenChanged(const std::string&) {
    if (!_pendingOnShowNavigation) return;
    SetNavigationVisibility(true);
    _pendingOnShowNavigation = false;
}

void WindowExtensions::SetNavigationVisibility(bool visible) {
    ABaseViewBehaviour* bar = navigation.Get();
    if (bar == nullptr || bar->GetSceneObject()->ActiveSelf() == visible) return;
    engine::Transform* transform = bar->GetTransform();
    const engine::Vector3 defaultPosition = _navDefaultPos;
    if (visible) {
        transform->SetLocalPosition(defaultPosition);
        bar->GetSceneObject()->SetActive(true);
        bar->OnShowView(nullptr);
        platform::tween::Tweens::Kill(transform);
        transform->SetLocalPosition({defaultPosition.x, kSlideInFromY, defaultPosition.z});
        platform::tween::TransformTweens::LocalMoveY(transform, defaultPosition.y, kSlideDuration)
            .SetEase(platform::tween::Ease::InOutCubic);
        return;
    }
    platform::tween::Tweens::Kill(transform);
    // The completion holds the bar by reference and its own copy of the position, so it neither
    // touches a destroyed bar nor needs the hub to still be there.
    const engine::Ref<ABaseViewBehaviour> barRef(bar);
    platform::tween::TransformTweens::LocalMoveY(transform, kSlideOutToY, kSlideDuration)
        .SetEase(platform::tween::Ease::InOutCubic)
        .OnComplete([barRef, defaultPosition] {
            if (ABaseViewBehaviour* hidden = barRef.Get()) {
                hidden->GetTransform()->SetLocalPosition(defaultPosition);
                hidden->OnHideView(nullptr);
                hidden->GetSceneObject()->SetActive(false);
            }
        });
}

void WindowExtensions::HideNavigationAtOnce() {
    ABaseViewBehaviour* bar = navigation.Get();
    if (bar == nullptr) return;
    platform::tween::Tweens::Kill(bar->GetTransform());
    bar->GetTransform()->SetLocalPosition(_navDefaultPos);
    bar->OnHideView(nullptr);
    bar->GetSceneObject()->SetActive(false);
}

void WindowExtensions::UpdateNavigationButtons() {
    if (INavigationBar* bar = NavigationBar()) bar->UpdateSelection();
}

void WindowExtensions::SetScreenButtonLocked(ScreenID screen, bool locked) {
    INavigationBar* bar = NavigationBar();
    if (bar == nullptr) return;
    if (INavigationButton* button = bar->GetRecordForScreen(screen)) button->SetButtonLockedOverlayActive(locked);
}

void WindowExtensions::TryUnlockViews() {
    if (IGameEventsService* events = Service<IGameEventsService>())
        SetScreenButtonLocked(ScreenID::EventsScreen, !events->SystemUnlocked());
    if (ITalentService* talents = Service<ITalentService>())
        SetScreenButtonLocked(ScreenID::TalentsScreen, !talents->SystemUnlocked());
}

} // namespace quarnis
