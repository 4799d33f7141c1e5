#include "view/hub/WindowExtensions.h"

#include "view/screens/ScreenManager.h"
#include "view/windows/WindowManager.h"

#include "core/services/AGame.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/InvalidCastException.h"
#include "engine/core/Transform.h"
#include "engine/routines/Waits.h"

#include <vector>

namespace quarnis {

ENGINE_REGISTER_TYPE(WindowExtensions, "Quarnis.WindowExtensions", "Quarnis", engine::ScriptBehaviour);

void WindowExtensions::RegisterShopView(IShopView* view) {
    _shopView = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(view));
}

IShopView* WindowExtensions::ShopViewController() const { return dynamic_cast<IShopView*>(_shopView.Get()); }

IShopTabScroller* WindowExtensions::ShopTabScroller() const {
    const IShopView* view = ShopViewController();
    return view != nullptr ? view->TabScroller() : nullptr;
}

void WindowExtensions::ScrollShopToTab(ShopTab tab, bool immediate, const IShopTabScroller::Action& onCompleted) {
    if (IShopTabScroller* scroller = ShopTabScroller()) scroller->ScrollToTab(tab, immediate, onCompleted);
}

void WindowExtensions::CancelShopScroll() {
    if (IShopTabScroller* scroller = ShopTabScroller()) scroller->CancelScroll();
}

void WindowExtensions::SetRequiredCurrencies(const Currencies* currencies) {
    if (ACurrencyOverlay* overlay = currencyOverlay.Get()) overlay->SetWindowCurrencies(currencies);
}

void WindowExtensions::WillRequireCurrencies(const Currencies* currencies) {
    if (ACurrencyOverlay* overlay = currencyOverlay.Get()) overlay->WillRequireCurrencies(currencies);
}

void WindowExtensions::ShowShop(const CurrencyDefinitionPtr& currencyDefinition) {
    if (_shopWindowDetail) return;
    WindowManager* windows = Service<WindowManager>();
    if (windows == nullptr || !shopWindowDefinition) return;
    _shopWindowDetail =
        windows->OpenWindowOnRoot(shopWindowDefinition, ObjectValue::Of(currencyDefinition),
                                  WindowDetail::ClosedCallback::Bind(this, &WindowExtensions::OnShopWindowClosed));
}

void WindowExtensions::OnShopWindowClosed(const WindowDetail::ReturnDataPtr&) { _shopWindowDetail.reset(); }

void WindowExtensions::ClearMainUI() {
    WindowManager* windows = Service<WindowManager>();
    if (windows == nullptr) return;
    // A copy: each close changes the opened list.
    const std::vector<WindowDetail::Ptr> opened = windows->OpenedWindows();
    for (const WindowDetail::Ptr& record : opened) {
        const std::shared_ptr<WindowDefinition> definition = record ? record->WindowDefinition() : nullptr;
        if (definition && definition->PreloadSetting != WindowPreloadSetting::Preload)
            windows->CloseWindowImmediately(record);
    }
}

DynamicCurrencyOverlay* WindowExtensions::DynamicOverlay() const {
    ACurrencyOverlay* overlay = currencyOverlay.Get();
    if (overlay == nullptr) return nullptr;
    auto* dynamicOverlay = dynamic_cast<DynamicCurrencyOverlay*>(overlay);
    if (dynamicOverlay == nullptr)
        throw engine::InvalidCastException("The UI hub's currency overlay is not a DynamicCurrencyOverlay.");
    return dynamicOverlay;
}

bool WindowExtensions::IsCurrencyAnimating() const {
    const DynamicCurrencyOverlay* overlay = DynamicOverlay();
    return overlay != nullptr && overlay->IsAnimatingAddedChunks();
}

engine::Routine WindowExtensions::ServiceLoadingRoutine() {
    // The fly-ins need the dynamic overlay: any other kind is refused here, outside the steps' routine,
    // so that the loading ends with the error and the hub never registers.
    (void)DynamicOverlay();
    return LoadingSteps();
}

engine::Routine WindowExtensions::LoadingSteps() {
    AGame::WhenService<ScreenManager>()->Then(
        AGame::ServiceCallback<ScreenManager>::Bind(this, &WindowExtensions::ListenToScreens));
    TryUnlockViews();
    co_await engine::NextFrame{};
    if (const ABaseViewBehaviour* bar = navigation.Get()) _navDefaultPos = bar->GetTransform()->LocalPosition();
    HideNavigationAtOnce();
    SetRequiredCurrencies(nullptr);
}

void WindowExtensions::OnDestroy() {
    ALoadableServiceManager<WindowExtensions>::OnDestroy();
    StopListeningToScreens();
}

} // namespace quarnis
