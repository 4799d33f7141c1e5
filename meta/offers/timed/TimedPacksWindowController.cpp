/*
 * Shows the chosen tab's current pack on a fixed pool of item displays. Opening the window,
 * clicking a tab and a change of the shown pack all lead to ShowTab, which reads the pack from the
 * manager, fills the displays and schedules their animation for the next frame. Pack changes are
 * heard only between OnShow and OnHide, while the tab buttons stay connected from Awake to
 * OnDestroy. At most one animation is scheduled and one is running, since each fill cancels its
 * predecessors.
 */
#include "meta/offers/timed/TimedPacksWindowController.h"

#include "meta/offers/timed/TimedPacksManager.h"

#include "core/extensions/ComponentExtensions.h"
#include "core/services/Services.h"

#include "base/signals/Signal.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <cstddef>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(TimedPacksWindowController, "Quarnis.TimedPacksWindowController", "Quarnis",
                     WindowControllerExtended);

namespace {

constexpr const char* kLog = "[TimedPacksWindowController] ";
using Changed = base::signals::Signal<>::Callback;
using Click = engine::PersistentEvent::Listener;

} // namespace

TimedPacksManager* TimedPacksWindowController::Packs() { return Service<TimedPacksManager>(); }

void TimedPacksWindowController::Awake() {
    WindowControllerExtended::Awake();
    _currentTab = CurrentTimedPacksTab::DailyPacks;
    if (engine::Button* button = dailyPacksButton.Get())
        button->OnClick().AddListener(Click::Bind(this, &TimedPacksWindowController::ShowDailyTab));
    if (engine::Button* button = limitedTimePacksButton.Get())
        button->OnClick().AddListener(Click::Bind(this, &TimedPacksWindowController::ShowLimitedTab));
    ShowTab(_currentTab);
}

void TimedPacksWindowController::OnShow() {
    WindowControllerExtended::OnShow();
    // Changes made while the window was hidden were not heard, so the pack is read again.
    ShowTab(_currentTab);
    Listen(true);
}

void TimedPacksWindowController::OnHide() {
    for (const auto& display : itemDisplayPool)
        if (TimedPackItemDisplayController* item = display.Get()) item->Hide();
    Listen(false);
    WindowControllerExtended::OnHide();
}

void TimedPacksWindowController::OnDestroy() {
    Listen(false);
    // The sequence scales the displays' transforms, so it must not run on past this window.
    if (_showAnimTween.IsActive()) _showAnimTween.Kill(false);
    if (engine::Button* button = dailyPacksButton.Get())
        button->OnClick().RemoveListener(Click::Bind(this, &TimedPacksWindowController::ShowDailyTab));
    if (engine::Button* button = limitedTimePacksButton.Get())
        button->OnClick().RemoveListener(Click::Bind(this, &TimedPacksWindowController::ShowLimitedTab));
    WindowControllerExtended::OnDestroy();
}

void TimedPacksWindowController::Listen(bool listen) {
    TimedPacksManager* packs = Packs();
    if (packs == nullptr) return;
    const Changed daily = Changed::Bind(this, &TimedPacksWindowController::OnDailyChanged);
    const Changed limited = Changed::Bind(this, &TimedPacksWindowController::OnLimitedChanged);
    // Removing comes first in both cases, so a repeated Listen(true) still leaves one
    // subscription, and one change refreshes the window once.
    packs->DailyPacksChanged.RemoveListener(daily);
    packs->LimitedTimePacksChanged.RemoveListener(limited);
    if (!listen) return;
    packs->DailyPacksChanged.AddListener(daily);
    packs->LimitedTimePacksChanged.AddListener(limited);
}

void TimedPacksWindowController::OnDailyChanged() {
    // A change of the other kind can be ignored, because ShowTab reads the pack anew when its tab
    // is chosen.
    if (_currentTab == CurrentTimedPacksTab::DailyPacks) ShowTab(_currentTab);
}

void TimedPacksWindowController::OnLimitedChanged() {
    if (_currentTab == CurrentTimedPacksTab::LimitedTimePacks) ShowTab(_currentTab);
}

void TimedPacksWindowController::ShowTab(CurrentTimedPacksTab tab) {
    _currentTab = tab;
    const bool daily = tab == CurrentTimedPacksTab::DailyPacks;
    if (StatePresetBehaviour* preset = (daily ? dailyPacksStatePreset : limitedTimePacksStatePreset).Get())
        preset->Apply();
    TimedPacksManager* packs = Packs();
    std::shared_ptr<TimedOfferPack> pack;
    // Without the manager the pack stays null and the tab is shown empty.
    if (packs != nullptr) pack = daily ? packs->CurrentDailyPackOffer() : packs->CurrentLimitedTimePackOffer();
    DisplayOffers(pack);
}

void TimedPacksWindowController::DisplayOffers(const std::shared_ptr<TimedOfferPack>& pack) {
    if (engine::ScrollRect* scroll = scroller.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
    // Switching everything off first clears leftovers: after a pack of five offers, a pack of
    // three leaves the displays at indexes 3 and 4 inactive.
    for (const auto& display : itemDisplayPool)
        if (TimedPackItemDisplayController* item = display.Get()) item->GetSceneObject()->SetActive(false);
    // No pack (an empty pack list) leaves the tab empty.
    const std::size_t offers = pack ? pack->offers.size() : 0;
    if (offers > itemDisplayPool.size())
        engine::Log::Warning(std::string(kLog) + "The pack '" + pack->offerPackID + "' has " + std::to_string(offers) +
                                 " offers for " + std::to_string(itemDisplayPool.size()) +
                                 " item displays; the rest are not shown",
                             this);
    // Offer i goes to display i, so the pool's order is the order of the offers. The loop stops at
    // the shorter of the two lists.
    for (std::size_t i = 0; i < offers && i < itemDisplayPool.size(); ++i) {
        TimedPackItemDisplayController* item = itemDisplayPool[i].Get();
        if (item == nullptr) continue;
        item->GetSceneObject()->SetActive(true);
        item->SetOffer(pack->offers[i]);
    }
    // The animation starts a frame later; without the zero scale the displays would first appear
    // at full size and then jump.
    for (const auto& display : itemDisplayPool)
        if (TimedPackItemDisplayController* item = display.Get())
            item->GetTransform()->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    // A sequence still running from the last fill would go on growing the displays just set to
    // zero.
    if (_showAnimTween.IsActive()) _showAnimTween.Kill(false);
    // Two fills within one frame leave only the second one's animation scheduled.
    if (_pendingShow) StopRoutine(_pendingShow);
    _pendingShow = ComponentExtensions::InvokeNextFrame(*this, [this] {
        // The handle is cleared first, so a later fill does not try to stop a routine that has
        // already run.
        _pendingShow = {};
        BuildShowSequence();
    });
}

void TimedPacksWindowController::BuildShowSequence() {
    _showAnimTween = platform::tween::Tweens::NewSequence();
    // The start time follows the pool index, not the number of displays shown: with the default
    // values, index 2 starts at 0.10 s and is full size at 0.30 s, whether or not index 1 is
    // active.
    for (std::size_t k = 0; k < itemDisplayPool.size(); ++k) {
        TimedPackItemDisplayController* item = itemDisplayPool[k].Get();
        if (item == nullptr || !item->GetSceneObject()->ActiveSelf()) continue;
        _showAnimTween.Insert(
            static_cast<float>(k) * tweenInItemDelay,
            platform::tween::TransformTweens::Scale(item->GetTransform(), 1.0f, tweenInTime).SetEase(tweenInEase));
    }
}

// Goes by the active flag and not by the scale, so the result is right as soon as ShowTab returns,
// while the displays are still at size zero.
std::vector<TimedPackItemDisplayController*> TimedPacksWindowController::ShownDisplays() const {
    std::vector<TimedPackItemDisplayController*> shown;
    for (const auto& display : itemDisplayPool)
        if (TimedPackItemDisplayController* item = display.Get(); item && item->GetSceneObject()->ActiveSelf())
            shown.push_back(item);
    return shown;
}

} // namespace quarnis
