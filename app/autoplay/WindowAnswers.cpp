#include "app/autoplay/WindowAnswers.h"

#include "app/autoplay/ChestVisit.h"

#include "menus/windows/LuckyWheelWindowController.h"
#include "menus/windows/SpecialOfferWindowController.h"
#include "meta/battlepass/BattlePassUnlockWindowController.h"
#include "meta/chests/ClaimWindowController.h"
#include "meta/dailyrewards/DailyRewardsDayDisplay.h"
#include "meta/dailyrewards/DailyRewardsWindowController.h"
#include "meta/offers/ConfirmClaimExchangeWindowController.h"
#include "meta/offers/timed/TimedPacksWindowController.h"
#include "meta/offline/OfflineEarningsWindowController.h"
#include "meta/shop/ChapterPackPopupWindowController.h"
#include "meta/timedchests/QNTimedChestButton.h"
#include "runs/skills/SkillDisplayController.h"
#include "runs/ui/AfterLevelWindowController.h"
#include "runs/ui/BlessingWindowController.h"
#include "runs/ui/LevelUpWindowController.h"
#include "runs/ui/PurchaseWithIngameCurrencyButton.h"
#include "runs/ui/ReinforcementWindowController.h"
#include "runs/ui/ReviveWindowController.h"
#include "runs/ui/SacrificeWindowController.h"

#include "menus/play/NewChapterWindowController.h"
#include "menus/windows/AfterEventWindowController.h"
#include "menus/windows/EnergyPricingDefinition.h"
#include "menus/windows/EnergyWindowController.h"
#include "menus/windows/RateWindowController.h"
#include "menus/windows/ResumeProgressWindowController.h"

#include "meta/rewards/RewardSummaryRevealController.h"

#include "economy/currencies/ACurrencyPocketOf.h"
#include "economy/currencies/ICurrencyManager.h"
#include "economy/currencies/Wallet.h"
#include "economy/records/CurrencyAmountInt.h"
#include "services/ads/VideoButton.h"
#include "services/consent/ConsentController.h"

#include "view/backend/BackendRegisterAndLinkWindowController.h"
#include "view/screens/ScreenManager.h"
#include "view/states/AToggleableBehaviour.h"
#include "view/states/MultiStatePresetBehaviour.h"
#include "view/windows/BaseWindowController.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowManager.h"
#include "view/windows/WindowState.h"
#include "view/windows/utilities/CloseWindowButton.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "platform/sdk/ads/AdvertOverlay.h"
#include "platform/sdk/ads/Mediation.h"

#include <algorithm>
#include <vector>

namespace quarnis::autoplay {

namespace {

using SpecialOfferWindow = Entities::UI::Menu::SpecialOfferWindow::SpecialOfferWindowController;

bool Answering(const BaseWindowController& window) {
    return window.State() == WindowState::Opened && window.Interactive() && window.HasFocus();
}

engine::Button* Usable(engine::Button* button) {
    return button != nullptr && button->IsActiveAndEnabled() && button->IsInteractable() ? button : nullptr;
}

bool Under(const engine::Button& button, const engine::Transform* root) {
    for (const engine::Transform* t = button.GetTransform(); t != nullptr; t = t->Parent())
        if (t == root) return true;
    return false;
}

// Calls `visit` with each run window of that type that is on the screen, until it returns true: the
// window service's opened windows (opening, opened or closing), else, without the service, every one
// in the scene.
template <class Window, class Visit>
bool AnyWindow(Visit visit) {
    if (const WindowManager* service = Service<WindowManager>()) {
        for (const WindowManager::RecordPtr& record : service->OpenedWindows())
            if (auto* window = record ? dynamic_cast<Window*>(record->WindowController()) : nullptr)
                if (visit(*window)) return true;
        return false;
    }
    for (Window* window : engine::SceneObject::FindObjectsOfType<Window>())
        if (visit(*window)) return true;
    return false;
}

template <class Window, class Pick>
engine::Button* FirstAnswer(Pick pick) {
    engine::Button* answer = nullptr;
    AnyWindow<Window>([&](Window& window) { return Answering(window) && (answer = pick(window)) != nullptr; });
    return answer;
}

engine::Button* FirstCard(LevelUpWindowController& window) {
    for (const engine::Ref<SkillDisplayController>& card : window.skillDisplays)
        if (SkillDisplayController* display = card.Get())
            if (engine::Button* button = Usable(display->Button())) return button;
    return nullptr;
}

// The reinforcement window's decline is its close button: any other button than the claim and the
// skill's own.
engine::Button* Decline(ReinforcementWindowController& window) {
    const VideoButton* claim = window.claimButton.Get();
    const SkillDisplayController* skill = window.skillDisplay.Get();
    for (engine::Button* button : window.GetSceneObject()->GetComponentsInChildren<engine::Button>()) {
        if (claim != nullptr && (button == claim->Button() || Under(*button, claim->GetTransform()))) continue;
        if (skill != nullptr && Under(*button, skill->GetTransform())) continue;
        if (Usable(button)) return button;
    }
    return nullptr;
}

// The energy window's gem refill when the gems pay for it, else its close: any other button than the
// refill and the video.
engine::Button* EnergyAnswer(EnergyWindowController& window) {
    PurchaseWithIngameCurrencyButton* refill = window.diamondBuyButton.Get();
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    if (refill != nullptr && currencies != nullptr && window.diamondCurrency && window.energyPricingDefinition)
        if (const auto* gems = currencies->GetGlobalWallet()->GetCurrencyPocket<int>(window.diamondCurrency))
            if (gems->Value() >= window.energyPricingDefinition->GemsPrice())
                if (engine::Button* buy = Usable(refill->PurchaseButton())) return buy;
    const VideoButton* video = window.adButton.Get();
    for (engine::Button* button : window.GetSceneObject()->GetComponentsInChildren<engine::Button>()) {
        if (refill != nullptr && Under(*button, refill->GetTransform())) continue;
        if (video != nullptr && (button == video->Button() || Under(*button, video->GetTransform()))) continue;
        if (Usable(button)) return button;
    }
    return nullptr;
}

// The lucky wheel's free spin while it can be spun; once only the advert wheel is left, the window's
// close (any usable button but the two spins). Nothing while the wheel turns.
engine::Button* WheelAnswer(LuckyWheelWindowController& window) {
    if (engine::Button* spin = Usable(window.freeSpinButton.Get())) return spin;
    const VideoButton* video = window.adSpinButton.Get();
    if (video == nullptr || Usable(video->Button()) == nullptr) return nullptr;
    for (engine::Button* button : window.GetSceneObject()->GetComponentsInChildren<engine::Button>()) {
        if (button == window.freeSpinButton.Get() || button == video->Button()) continue;
        if (Usable(button)) return button;
    }
    return nullptr;
}

// The daily rewards' day that can be claimed; once no day waits for its claim (a claimed day turns
// Claimed when its animation ends), the window's close: any usable button but the days' own.
engine::Button* DailyAnswer(DailyRewardsWindowController& window) {
    std::vector<const engine::Button*> days;
    for (const engine::Ref<DailyRewardsDayDisplay>& ref : window.dayDisplays) {
        const DailyRewardsDayDisplay* day = ref.Get();
        if (day == nullptr) continue;
        days.push_back(day->ClaimButton());
        const auto* state = day->multiState.Get();
        if (state == nullptr || state->CurrentState() != "ReadyToClaim") continue;
        // Its claim was tapped: the animation runs until the day shows Claimed.
        return Usable(day->ClaimButton());
    }
    for (engine::Button* button : window.GetSceneObject()->GetComponentsInChildren<engine::Button>())
        if (std::find(days.begin(), days.end(), button) == days.end() && Usable(button)) return button;
    return nullptr;
}

// The window's own close: a usable button that closes it, never one that buys.
template <class Window>
engine::Button* CloseOf(Window& window) {
    for (engine::Button* button : window.GetSceneObject()->template GetComponentsInChildren<engine::Button>())
        if (button->GetSceneObject()->template GetComponent<CloseWindowButton>() != nullptr && Usable(button))
            return button;
    return nullptr;
}

// The claim window's Collect once its rewards are shown; before that any other usable button but its
// double-reward video (the backdrop and the skip move the reveal on).
engine::Button* ClaimAnswer(ClaimWindowController& window) {
    if (engine::Button* collect = CloseOf(window)) return collect;
    for (engine::Button* button : window.GetSceneObject()->GetComponentsInChildren<engine::Button>()) {
        if (button->GetSceneObject()->GetComponent<VideoButton>() != nullptr) continue;
        if (Usable(button)) return button;
    }
    return nullptr;
}

// A timed chest's confirm window: its start, else its claim, else its open-now while it is cheap and
// the wallet pays for it, else its close.
engine::Button* ChestConfirmAnswer(ConfirmClaimExchangeWindowController& window) {
    if (auto* chest = dynamic_cast<QNTimedChestButton*>(window.ConfirmExchangeButton.Get())) {
        if (engine::Button* start = Usable(chest->StartOpening.Get())) return start;
        if (engine::Button* claim = Usable(chest->Claim.Get())) return claim;
        ICurrencyManager* currencies = Service<ICurrencyManager>();
        const auto* price = dynamic_cast<const CurrencyAmountInt*>(chest->Price().get());
        if (engine::Button* open = Usable(chest->ExchangeButton.Get());
            open != nullptr && currencies != nullptr && price != nullptr &&
            price->Value() <= ChestVisit::MostGemsToOpenNow && currencies->HasEnoughCurrency(price))
            return open;
    }
    return CloseOf(window);
}

// The offline earnings' claim while something can be claimed, else the window's close; never the prize's
// video.
engine::Button* OfflineAnswer(OfflineEarningsWindowController& window) {
    if (const AToggleableBehaviour* claimable = window.claimButtonToggle.Get(); claimable && claimable->State())
        if (engine::Button* claim = Usable(window.claimButton.Get())) return claim;
    return CloseOf(window);
}

// The after-level window's close, once its reward slots have been revealed: the player watches them
// come in (a tap during the reveal would only skip it).
template <class Window>
bool AnyShowingOf() {
    return AnyWindow<Window>([](const Window& window) {
        const WindowState state = window.State();
        return state == WindowState::Opening || state == WindowState::Opened || state == WindowState::Closing;
    });
}

// The after-event window's close, once its loot has been revealed.
engine::Button* AfterEventAnswer(AfterEventWindowController& window) {
    if (const auto* reveal = dynamic_cast<const RewardSummaryRevealController*>(window.revealController.Get()))
        if (!reveal->Revealed()) return nullptr;
    for (CloseWindowButton* close : window.GetSceneObject()->GetComponentsInChildren<CloseWindowButton>())
        if (engine::Button* button = Usable(close->GetSceneObject()->GetComponent<engine::Button>())) return button;
    return nullptr;
}

// A consent popup's answer: its decline when it offers one, else its accept.
engine::Button* ConsentAnswer(WindowAnswers::Memory& memory) {
    // The consent step runs before the screens load, so once they have been there no popup can be up
    // (a reboot loads them again), and the scene is not searched every frame.
    if (memory.screensSeen || Service<ScreenManager>() != nullptr) {
        memory.screensSeen = true;
        return nullptr;
    }
    for (ConsentController* popup : engine::SceneObject::FindObjectsOfType<ConsentController>()) {
        if (!popup->IsActiveAndEnabled() || !popup->IsComplete()) continue;
        if (engine::Button* no = Usable(popup->_RejectButton.Get())) return no;
        if (engine::Button* yes = Usable(popup->_AcceptButton.Get())) return yes;
    }
    return nullptr;
}

} // namespace

bool WindowAnswers::AdvertShowing() { return platform::sdk::ads::Mediation::Overlay() != nullptr; }

engine::Button* WindowAnswers::Find(const Options& options, Memory& memory) {
    // A window opened again is a new opening.
    if (!AnyShowingOf<AfterLevelWindowController>()) memory.videoTappedIn = nullptr;
    if (const platform::sdk::ads::AdvertOverlay* advert = platform::sdk::ads::Mediation::Overlay())
        return advert->ReachedEnd() ? Usable(advert->CloseButton()) : nullptr;
    if (engine::Button* consent = ConsentAnswer(memory)) return consent;
    if (engine::Button* card = FirstAnswer<LevelUpWindowController>(FirstCard)) return card;
    // The blessing's first skill, and the sacrifice taken (its window has no other way out).
    if (engine::Button* card = FirstAnswer<BlessingWindowController>([](BlessingWindowController& window) {
            const SkillDisplayController* first = window.firstSkill.Get();
            return first != nullptr ? Usable(first->Button()) : nullptr;
        }))
        return card;
    if (engine::Button* accept = FirstAnswer<SacrificeWindowController>(
            [](SacrificeWindowController& window) { return Usable(window.acceptButton.Get()); }))
        return accept;
    // The menus' questions: the interrupted run is resumed, the rating and the registration declined.
    if (engine::Button* yes = FirstAnswer<ResumeProgressWindowController>(
            [](ResumeProgressWindowController& window) { return Usable(window.ConfirmButton.Get()); }))
        return yes;
    if (engine::Button* send = FirstAnswer<RateWindowController>(
            [](RateWindowController& window) { return Usable(window.sendRatingButton.Get()); }))
        return send;
    if (engine::Button* notNow = FirstAnswer<BackendRegisterAndLinkWindowController>(
            [](BackendRegisterAndLinkWindowController& window) { return Usable(window.notNowButton.Get()); }))
        return notNow;
    if (engine::Button* close = FirstAnswer<NewChapterWindowController>(
            [](NewChapterWindowController& window) { return Usable(window.close.Get()); }))
        return close;
    if (engine::Button* energy = FirstAnswer<EnergyWindowController>(EnergyAnswer)) return energy;
    if (engine::Button* wheel = FirstAnswer<LuckyWheelWindowController>(WheelAnswer)) return wheel;
    if (engine::Button* daily = FirstAnswer<DailyRewardsWindowController>(DailyAnswer)) return daily;
    if (engine::Button* offline = FirstAnswer<OfflineEarningsWindowController>(OfflineAnswer)) return offline;
    if (engine::Button* claim = FirstAnswer<ClaimWindowController>(ClaimAnswer)) return claim;
    if (engine::Button* chest = FirstAnswer<ConfirmClaimExchangeWindowController>(ChestConfirmAnswer)) return chest;
    // The offers are closed without buying.
    if (engine::Button* close = FirstAnswer<BattlePassUnlockWindowController>(
            [](BattlePassUnlockWindowController& window) { return CloseOf(window); }))
        return close;
    if (engine::Button* close =
            FirstAnswer<SpecialOfferWindow>([](SpecialOfferWindow& window) { return CloseOf(window); }))
        return close;
    if (engine::Button* close =
            FirstAnswer<TimedPacksWindowController>([](TimedPacksWindowController& window) { return CloseOf(window); }))
        return close;
    if (engine::Button* close = FirstAnswer<ChapterPackPopupWindowController>(
            [](ChapterPackPopupWindowController& window) { return CloseOf(window); }))
        return close;
    if (engine::Button* no = FirstAnswer<ReinforcementWindowController>(Decline)) return no;
    if (options.declineRevive)
        if (engine::Button* no = FirstAnswer<ReviveWindowController>(
                [](ReviveWindowController& window) { return Usable(window._closeButton.Get()); }))
            return no;
    if (engine::Button* next = FirstAnswer<AfterEventWindowController>(AfterEventAnswer)) return next;
    return FirstAnswer<AfterLevelWindowController>([&](AfterLevelWindowController& window) -> engine::Button* {
        // Nothing until the reward slots have been revealed: the reveal starts the frame after the window
        // shows, and a tap during it would only skip it.
        if (const auto* reveal = dynamic_cast<const RewardSummaryRevealController*>(window.revealController.Get()))
            if (!reveal->Revealed()) return nullptr;
        // The video once: after a show that failed or was closed early the window is closed.
        if (options.watchAfterLevelVideo && memory.videoTappedIn != &window)
            if (const VideoButton* video = window.videoButton.Get())
                if (engine::Button* watch = Usable(video->Button())) {
                    memory.videoTappedIn = &window;
                    return watch;
                }
        // A watched video swaps the close for the continue button.
        if (engine::Button* close = Usable(window.closeButton.Get())) return close;
        return Usable(window.continueButton.Get());
    });
}

bool WindowAnswers::AnyShowing(Memory& memory) {
    return AdvertShowing() || ConsentAnswer(memory) != nullptr || AnyShowingOf<LevelUpWindowController>() ||
           AnyShowingOf<ReinforcementWindowController>() || AnyShowingOf<ReviveWindowController>() ||
           AnyShowingOf<AfterLevelWindowController>() || AnyShowingOf<AfterEventWindowController>() ||
           AnyShowingOf<ResumeProgressWindowController>() || AnyShowingOf<RateWindowController>() ||
           AnyShowingOf<BackendRegisterAndLinkWindowController>() || AnyShowingOf<NewChapterWindowController>() ||
           AnyShowingOf<EnergyWindowController>() || AnyShowingOf<LuckyWheelWindowController>() ||
           AnyShowingOf<DailyRewardsWindowController>() || AnyShowingOf<OfflineEarningsWindowController>() ||
           AnyShowingOf<BattlePassUnlockWindowController>() || AnyShowingOf<SpecialOfferWindow>() ||
           AnyShowingOf<ClaimWindowController>() || AnyShowingOf<TimedPacksWindowController>() ||
           AnyShowingOf<ConfirmClaimExchangeWindowController>() || AnyShowingOf<BlessingWindowController>() ||
           AnyShowingOf<SacrificeWindowController>() || AnyShowingOf<ChapterPackPopupWindowController>();
}

} // namespace quarnis::autoplay
