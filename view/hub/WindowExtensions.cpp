/*
 * Gives screens, windows and rewards one place from which to reach the currency bar, the shop, the
 * navigation bar and the effects. Loading first checks the currency bar, then hooks up the screen
 * manager and the bar's signal, waits a frame and hides the navigation. The required currencies
 * are remembered here so that a bar handed over later can take them on. Two sources drive the
 * claim shine: the bar's chunk signal and a count of item flights not yet settled. Shop calls and
 * effects do nothing when the component they need is absent.
 */
#include "view/hub/WindowExtensions.h"

#include "view/hub/IPlayableAnimation.h"
#include "view/screens/ScreenManager.h"
#include "view/windows/WindowManager.h"

#include "core/services/AGame.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/InvalidCastException.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Waits.h"

#include <vector>

namespace quarnis {

ENGINE_REGISTER_TYPE(WindowExtensions, "Quarnis.WindowExtensions", "Quarnis", engine::ScriptBehaviour,
                     IHasLoadingRoutine);

void WindowExtensions::RegisterShopView(IShopView* view) {
    // The view is held as a component, so the interface is cast across to it and
    // ShopViewController casts back. Null, or a view that is no component, leaves the reference
    // empty.
    _shopView = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(view));
}

IShopView* WindowExtensions::ShopViewController() const { return dynamic_cast<IShopView*>(_shopView.Get()); }

IShopTabScroller* WindowExtensions::ShopTabScroller() const {
    const IShopView* view = ShopViewController();
    return view != nullptr ? view->TabScroller() : nullptr;
}

void WindowExtensions::ScrollShopToTab(ShopTab tab, bool immediate, const IShopTabScroller::Action& onCompleted) {
    // Without a scroller onCompleted is not called, so a caller must not depend on it to go on.
    if (IShopTabScroller* scroller = ShopTabScroller()) scroller->ScrollToTab(tab, immediate, onCompleted);
}

void WindowExtensions::CancelShopScroll() {
    if (IShopTabScroller* scroller = ShopTabScroller()) scroller->CancelScroll();
}

void WindowExtensions::SetRequiredCurrencies(const Currencies* currencies) {
    // The list is copied, even with no bar present, for UseCurrencyOverlay to pass on later. Null
    // is stored as no list at all, which differs from a list with no entries.
    _requiredCurrencies = currencies != nullptr ? std::optional<Currencies>(*currencies) : std::nullopt;
    if (ACurrencyOverlay* overlay = currencyOverlay.Get()) overlay->SetWindowCurrencies(currencies);
}

void WindowExtensions::WillRequireCurrencies(const Currencies* currencies) {
    if (ACurrencyOverlay* overlay = currencyOverlay.Get()) overlay->WillRequireCurrencies(currencies);
}

void WindowExtensions::ShowShop(const CurrencyDefinitionPtr& currencyDefinition) {
    // The record doubles as the "shop is open" flag: further calls are ignored until
    // OnShopWindowClosed resets it. If opening returned no record, the next call tries again.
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
        // Windows marked Preload stay open, as do records without a definition.
        if (definition && definition->PreloadSetting != WindowPreloadSetting::Preload)
            windows->CloseWindowImmediately(record);
    }
}

ICurrencyFlyIns* WindowExtensions::FlyIns() const {
    ACurrencyOverlay* overlay = currencyOverlay.Get();
    if (overlay == nullptr) return nullptr;
    // Three outcomes: no bar gives null, a bar with fly-ins gives them, and a bar without them
    // throws.
    ICurrencyFlyIns* flyIns = overlay->FlyIns();
    if (flyIns == nullptr)
        throw engine::InvalidCastException("The UI hub's currency overlay is not a DynamicCurrencyOverlay.");
    return flyIns;
}

bool WindowExtensions::IsCurrencyAnimating() const {
    const ICurrencyFlyIns* flyIns = FlyIns();
    return flyIns != nullptr && flyIns->IsAnimatingAddedChunks();
}

engine::Routine WindowExtensions::ServiceLoadingRoutine() {
    // The fly-ins need the dynamic overlay: any other kind is refused here, outside the steps' routine,
    // so that the loading ends with the error and the hub never registers.
    (void)FlyIns();
    return LoadingSteps();
}

engine::Routine WindowExtensions::LoadingSteps() {
    // The screen manager may not be registered yet, so the hook-up is left to a callback instead
    // of a direct lookup.
    AGame::WhenService<ScreenManager>()->Then(
        AGame::ServiceCallback<ScreenManager>::Bind(this, &WindowExtensions::ListenToScreens));
    ListenToOverlay(currencyOverlay.Get());
    TryUnlockViews();
    co_await engine::NextFrame{};
    // The resting position is read before the bar is hidden; the other way round, a hide that
    // moves the bar would be recorded as its resting place.
    if (const ABaseViewBehaviour* bar = navigation.Get()) _navDefaultPos = bar->GetTransform()->LocalPosition();
    HideNavigationAtOnce();
    // Loading ends with no required currencies: anything set before this point is cleared, in the
    // hub and on the bar.
    SetRequiredCurrencies(nullptr);
}

void WindowExtensions::OnDestroy() {
    ALoadableServiceManager<WindowExtensions>::OnDestroy();
    // Both hook-ups name this object as the receiver, so they are undone before it goes.
    StopListeningToScreens();
    ListenToOverlay(nullptr);
}

void WindowExtensions::ListenToOverlay(ACurrencyOverlay* overlay) {
    const auto listener = base::signals::Signal<>::Callback::Bind(this, &WindowExtensions::OnChunksAnimationState);
    // The old bar is let go before the new one is taken, so passing the same bar again still
    // leaves one listener. Null only detaches.
    if (ICurrencyFlyIns* old = _listenedOverlay != nullptr ? _listenedOverlay->FlyIns() : nullptr)
        old->ChunksAnimationStateChanged().RemoveListener(listener);
    _listenedOverlay = nullptr;
    ICurrencyFlyIns* flyIns = overlay != nullptr ? overlay->FlyIns() : nullptr;
    if (flyIns == nullptr) return;
    flyIns->ChunksAnimationStateChanged().AddListener(listener);
    _listenedOverlay = overlay;
}

void WindowExtensions::UseCurrencyOverlay(ACurrencyOverlay* overlay) {
    // Refused before anything changes, so the last bar stays both in use and listened to.
    if (overlay != nullptr && overlay->FlyIns() == nullptr) {
        engine::Log::Error(
            "[WindowExtensions] A currency overlay without fly-ins cannot be the hub's; kept the last one", overlay);
        return;
    }
    currencyOverlay = overlay;
    ListenToOverlay(overlay);
    // The new bar catches up with the currencies last asked for, or is cleared when there are
    // none.
    if (overlay != nullptr) overlay->SetWindowCurrencies(_requiredCurrencies ? &*_requiredCurrencies : nullptr);
}

// Fly-ins and the claim shine.

void WindowExtensions::PlayShine(bool play) {
    engine::ParticleSystem* shine = claimCurrencyShine.Get();
    if (shine == nullptr) return;
    if (play) {
        shine->Play();
    } else {
        shine->Stop();
    }
}

void WindowExtensions::OnChunksAnimationState() {
    // Asks the bar whose signal is listened to. The signal also covers spent chunks, so the added
    // ones are checked here before the shine plays.
    const ICurrencyFlyIns* flyIns = _listenedOverlay != nullptr ? _listenedOverlay->FlyIns() : nullptr;
    PlayShine(flyIns != nullptr && flyIns->IsAnimatingAddedChunks());
}

void WindowExtensions::PerformRewardFlyIn(const CurrencyDisplays& currencyDisplays, const ItemDisplays& itemDisplays,
                                          bool inGameReward, const engine::SceneObject* anchor) {
    PerformCurrencyFlyIn(currencyDisplays, anchor);
    // Items are spread over time and need a routine; the currencies above are all started at once.
    if (!itemDisplays.empty()) StartRoutine(ItemFlyIns(itemDisplays, inGameReward));
}

void WindowExtensions::PerformCurrencyFlyIn(const CurrencyDisplays& currencyDisplays,
                                            const engine::SceneObject* anchor) {
    const engine::ParticleSystem* shine = claimCurrencyShine.Get();
    if (shine == nullptr) return;
    // The flight starts at the anchor when one is given, otherwise at the shine.
    const engine::Transform* from = anchor != nullptr ? anchor->GetTransform() : shine->GetTransform();
    for (const std::shared_ptr<IUpdateCurrencyDisplayValue>& display : currencyDisplays) {
        if (display) display->Animate(from, 0.0f);
    }
}

void WindowExtensions::TestItemFlyin() {
    ICurrencyFlyIns* flyIns = FlyIns();
    const engine::ParticleSystem* shine = claimCurrencyShine.Get();
    const ABaseViewBehaviour* bar = navigation.Get();
    if (flyIns == nullptr || !flyIns->CanFly() || shine == nullptr || bar == nullptr) return;
    // Sends a single unit from the shine to the bar's own transform, not to one of its buttons.
    flyIns->FlyCurrency(1, bar->GetTransform(), testEquipCurrency.CurrencyDefinition(),
                        shine->GetTransform()->Position(), 0.0f);
}

// The navigation bar's Equip button, or none.
engine::Transform* WindowExtensions::ItemFlyInTarget() const {
    INavigationBar* bar = NavigationBar();
    // INavigationButton offers no transform, so the button is cast to its component to get one.
    const auto* button = bar != nullptr
                             ? dynamic_cast<const engine::Component*>(bar->GetRecordForScreen(ScreenID::EquipScreen))
                             : nullptr;
    return button != nullptr ? button->GetTransform() : nullptr;
}

// The list is a copy: the caller may clear its own while the items still fly.
engine::Routine WindowExtensions::ItemFlyIns(ItemDisplays itemDisplays, bool inGameReward) {
    // Followed by reference: the button may go while the items fly.
    const engine::Ref<engine::Transform> target(ItemFlyInTarget());
    for (const std::shared_ptr<IItemFlyInDisplay>& display : itemDisplays) {
        // Asked again for each item, since UseCurrencyOverlay may swap the bar during the waits.
        // With no bar the item is passed over without a wait.
        ICurrencyFlyIns* flyIns = FlyIns();
        if (flyIns == nullptr) continue;
        const engine::ParticleSystem* shine = claimCurrencyShine.Get();
        // Without a button to land on (or a chunk manager to fly it) the item does not fly.
        if (!inGameReward && display && shine != nullptr && flyIns->CanFly() && target != nullptr) {
            AddAnimationPromise(
                flyIns->FlyItems(target.Get(), display->ItemIcon(), shine->GetTransform()->Position(), 0.0f));
        }
        // Three items leave at about 0, 0.1 and 0.2 seconds. The wait also follows an item that
        // did not fly.
        const engine::Seconds gap{0.1f};
        co_await gap;
    }
}

void WindowExtensions::AddAnimationPromise(const std::shared_ptr<ICurrencyFlyIns::ItemsPromise>& promise) {
    if (!promise) return;
    // Counted before Then, so that a promise settling at once finds its own flight in the count.
    // With two flights the count goes 1, 2, then 1, 0, and the shine stops at 0.
    ++_currentAddedAnimations;
    PlayShine(true);
    // The identity pairs the hub with the promise, which tells the callbacks of different flights
    // apart.
    promise->Then(ICurrencyFlyIns::ItemsPromise::Callback::FromLambda(
        base::runtime::DelegateIdentity(this, promise.get()), [this] { OnAddedAnimationSettled(); }));
}

void WindowExtensions::OnAddedAnimationSettled() {
    if (--_currentAddedAnimations <= 0) {
        _currentAddedAnimations = 0;
        PlayShine(false);
    }
}

void WindowExtensions::SkillChosenEffect(engine::Vector3 position) {
    engine::Component* effect = SkillEffect.Get();
    if (effect == nullptr) return;
    // Moved before it plays, so the animation starts at the chosen place. An effect that cannot be
    // played is only moved.
    effect->GetTransform()->SetPosition(position);
    if (auto* animation = dynamic_cast<IPlayableAnimation*>(effect)) animation->Play();
}

} // namespace quarnis
