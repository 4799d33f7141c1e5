#pragma once
// The game's UI hub, a loadable service registered under its own type. It slides the main-menu
// navigation bar in and out per screen and locks its Events and Talents buttons, feeds the currency
// overlay with the currencies of the focused screen or window, opens the shop from the overlay, takes
// the main windows down, plays the currency and item fly-ins from the claim shine and the skill-chosen
// effect, holds the play view's popup queue and view identifier, the room-loading overlay and the shop
// view registered for tab scrolling, and offers the game's UI signals.

#include "view/hub/ACurrencyOverlay.h"
#include "view/hub/ALevelLoadingOverlay.h"
#include "view/hub/ICurrencyFlyIns.h"
#include "view/hub/IItemFlyInDisplay.h"
#include "view/hub/INavigationBar.h"
#include "view/hub/IShopTabScroller.h"
#include "view/hub/IShopView.h"
#include "view/hub/ShopTab.h"

#include "view/behaviours/ABaseViewBehaviour.h"
#include "view/game/ScreenIDs.h"
#include "view/game/TaskQueue.h"
#include "view/views/ViewIdentifier.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/IUpdateCurrencyDisplayValue.h"
#include "view/hub/ACurrencyOverlay.h"

#include "persistence/startup/ALoadableServiceManager.h"

#include "base/signals/Promise.h"
#include "base/signals/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnis::InventorySystem {
class ItemInstance;
}

namespace quarnis {

class ScreenDetail;
class ScreenManager;

class WindowExtensions : public ALoadableServiceManager<WindowExtensions> {
public:
    using Currencies = ACurrencyOverlay::Currencies;
    using CurrencyDefinitionPtr = std::shared_ptr<ABaseCurrencyDefinition>;

    // Designer settings.
    std::shared_ptr<WindowDefinition> shopWindowDefinition;
    // Must be the dynamic overlay for the fly-ins; another kind stops the loading with an invalid cast.
    engine::Ref<ACurrencyOverlay> currencyOverlay;
    std::shared_ptr<TaskQueue> playViewOnShowTaskQueue;
    std::shared_ptr<ViewIdentifier> playViewIdentifier;
    engine::Ref<engine::SceneObject> communicationOverlay;

    // Fly-ins: their origin, and the shine played while chunks fly.
    engine::Ref<engine::ParticleSystem> claimCurrencyShine;
    // What TestItemFlyin flies.
    CurrencyAmountInt testEquipCurrency;
    engine::Ref<ALevelLoadingOverlay> levelLoadingOverlay;
    // Played where a skill was chosen: a component that is an IPlayableAnimation.
    engine::Ref<engine::Component> SkillEffect;

    ALevelLoadingOverlay* LevelLoadingOverlay() const { return levelLoadingOverlay.Get(); }
    const std::shared_ptr<TaskQueue>& PlayViewOnShowTaskQueue() const { return playViewOnShowTaskQueue; }
    const std::shared_ptr<ViewIdentifier>& PlayViewIdentifier() const { return playViewIdentifier; }
    engine::SceneObject* CommunicationOverlay() const { return communicationOverlay.Get(); }

    // Dispatched by the play screen when it is shown.
    base::signals::Signal<> PlayViewFocused;
    base::signals::Signal<> ScrollEquipToTop;
    // Dispatched by the currency exchange button once its claim window answered yes.
    base::signals::Signal<CurrencyDefinitionPtr> NotEnoughCurrencyHandler;
    // Heard by the equipment display: scroll its grid to the item.
    base::signals::Signal<std::shared_ptr<InventorySystem::ItemInstance>> ScrollEquipToItemSignal;

    // Hand the list (none clears it) to the overlay; nothing without an overlay.
    void SetRequiredCurrencies(const Currencies* currencies);
    void WillRequireCurrencies(const Currencies* currencies);
    // Makes the overlay the hub's (none: no overlay): the chunk animations followed are its own from now
    // on, and it gets the currencies last asked for, since a bar placed after the screen's focus would
    // otherwise show nothing until the next one. An overlay without fly-ins is refused with an error.
    void UseCurrencyOverlay(ACurrencyOverlay* overlay);
    // Opens the shop window on the root with the currency as context, unless the shop opened here is
    // still open. Nothing without a window service or a shop definition.
    void ShowShop(const CurrencyDefinitionPtr& currencyDefinition);
    // Closes at once every opened window whose definition is not one of the preloaded ones (those stay,
    // to be pooled again).
    void ClearMainUI();
    // Whether the overlay is flying gained chunks in; false without an overlay.
    bool IsCurrencyAnimating() const;

    using CurrencyDisplays = std::vector<std::shared_ptr<IUpdateCurrencyDisplayValue>>;
    using ItemDisplays = std::vector<std::shared_ptr<IItemFlyInDisplay>>;
    // Without the claim shine nothing flies. Each currency display animates from the anchor's transform
    // (the shine's without an anchor) with no delay; then, outside a run, the items fly one every 0.1 s
    // of scaled time from the shine to the Equip button.
    void PerformRewardFlyIn(const CurrencyDisplays& currencyDisplays, const ItemDisplays& itemDisplays,
                            bool inGameReward, const engine::SceneObject* anchor);
    void PerformCurrencyFlyIn(const CurrencyDisplays& currencyDisplays, const engine::SceneObject* anchor);
    // A designer's check of the fly-in: one unit of testEquipCurrency's currency from the shine to the
    // navigation bar, no delay; nothing without the overlay, its chunk manager, the shine or the bar.
    void TestItemFlyin();
    // Moves SkillEffect to the world position and plays it; nothing without one.
    void SkillChosenEffect(engine::Vector3 position);

    // The shop view registers itself when created; a later one replaces an earlier one. `view` must be
    // a component (the hub follows it by reference); none, or one that is not, clears the registration.
    void RegisterShopView(IShopView* view);
    // The registered shop view, or none (also once it has been destroyed).
    IShopView* ShopViewController() const;

    // Forwarded to the registered view's tab scroller; nothing (and no callback) without one.
    void ScrollShopToTab(ShopTab tab, bool immediate, const IShopTabScroller::Action& onCompleted);
    void CancelShopScroll();

    // The navigation bar. Designer setting: the bar's view; its buttons and selection come through
    // INavigationBar, and a view that is not one has neither.
    engine::Ref<ABaseViewBehaviour> navigation;
    // Slides the bar in (activated, from below to its default position) or out (then back at its
    // default position, hidden and deactivated). Nothing without a bar or when its active flag already
    // equals `visible`: a show request while it slides out is ignored, and the bar ends hidden.
    void SetNavigationVisibility(bool visible);
    // The bar highlights the current screen's button.
    void UpdateNavigationButtons();
    // The lock overlay of that screen's button; nothing without a bar or such a button.
    void SetScreenButtonLocked(ScreenID screen, bool locked);
    // The lock overlay on the Events and Talents buttons while those systems are locked; a system whose
    // service is not registered leaves its button as it is.
    void TryUnlockViews();

    template <class V>
    void Fields(V& v) {
        v("_RegInGlobalManager", _RegInGlobalManager);
        v("_DestroyProtectionType", _DestroyProtectionType);
        v("shopWindowDefinition", shopWindowDefinition);
        v("communicationOverlay", communicationOverlay);
        v("currencyOverlay", currencyOverlay);
        v("playViewOnShowTaskQueue", playViewOnShowTaskQueue);
        v("playViewIdentifier", playViewIdentifier);
        v("levelLoadingOverlay", levelLoadingOverlay);
        v("claimCurrencyShine", claimCurrencyShine);
        v("testEquipCurrency", testEquipCurrency);
        v("SkillEffect", SkillEffect);
        v("navigation", navigation);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;
    void OnDestroy() override;

private:
    IShopTabScroller* ShopTabScroller() const;
    engine::Routine LoadingSteps();

    void OnShopWindowClosed(const WindowDetail::ReturnDataPtr& returnData);
    ICurrencyFlyIns* FlyIns() const;

    // Fly-ins and the claim shine.
    engine::Routine ItemFlyIns(ItemDisplays itemDisplays, bool inGameReward);
    engine::Transform* ItemFlyInTarget() const;
    void OnChunksAnimationState();
    void AddAnimationPromise(const std::shared_ptr<ICurrencyFlyIns::ItemsPromise>& promise);
    void OnAddedAnimationSettled();
    void PlayShine(bool play);
    void ListenToOverlay(ACurrencyOverlay* overlay);
    engine::Ref<ACurrencyOverlay> _listenedOverlay;
    // What SetRequiredCurrencies handed over last (none: cleared).
    std::optional<Currencies> _requiredCurrencies;
    int _currentAddedAnimations = 0;

    engine::Ref<engine::Component> _shopView;
    WindowDetail::Ptr _shopWindowDetail;

    // The navigation bar's screen listeners and its hiding.
    INavigationBar* NavigationBar() const;
    void ListenToScreens(ScreenManager* screens);
    void StopListeningToScreens();
    void OnNewScreenShown(ScreenDetail* screen);
    void OnScreenChanged(const std::string& screenName);
    void HideNavigationAtOnce();
    bool _pendingOnShowNavigation = false;
    engine::Vector3 _navDefaultPos;
};

} // namespace quarnis
