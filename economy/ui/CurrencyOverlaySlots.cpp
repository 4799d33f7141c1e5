/*
 * Connects the pockets of the configured currencies with the slots of an overlay. Create watches
 * the pockets, at once or when the currency service registers; a pocket's signals then find or add
 * a slot and start its chunk animations. A slot reports back through its state event, on which
 * hidden slots move from the active list to the idle one and the overlay's animation flags are
 * worked out again. The functions are static and keep their data in a State hung on each overlay,
 * while the timer listener pool is shared by all overlays. Destroy has to run before the overlay
 * goes, because the pocket listeners hold a plain pointer to it.
 */
#include "economy/ui/CurrencyOverlaySlots.h"

#include "economy/ui/DynamicCurrencyOverlayItem.h"

#include "economy/currencies/ACurrencyPocketOf.h"
#include "economy/currencies/CurrencyAnimatedChange.h"

#include "economy/currencies/ICurrencyManager.h"

#include "core/services/AGame.h"
#include "core/services/Services.h"

#include "economy/timers/TimerListener.h"

#include "base/runtime/Delegate.h"
#include "engine/core/Statics.h"
#include "engine/templates/Instantiate.h"
#include "platform/tween/CanvasGroupTweens.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace quarnis {

namespace {

CurrencyOverlaySlots s_slots;
// Runs during static initialisation for its side effect. It has to stay below s_slots, since
// objects of one source file are initialised in the order they are written.
const bool s_installed = (DynamicCurrencyOverlay::InstallSlots(&s_slots), true);

// Tags that tell apart the overlay's listeners on one pocket or slot.
const char kAnimateTag = 0;
const char kDisplayTag = 0;
const char kStateTag = 0;
const char kUpdatedTag = 0;
const char kServiceTag = 0;

// Built on first use. The registered callback calls this function again, so it must not run before
// the initialiser has returned: entering the initialisation of a local static a second time is
// undefined.
std::vector<std::shared_ptr<TimerListener>>& TimerListenerPool() {
    static std::vector<std::shared_ptr<TimerListener>> pool = [] {
        engine::Statics::Register("DynamicCurrencyOverlay.TimerListenerPool", [] { TimerListenerPool().clear(); });
        std::vector<std::shared_ptr<TimerListener>> made;
        made.reserve(CurrencyOverlaySlots::kMaxPoolSize);
        return made;
    }();
    return pool;
}

// Definitions are compared by pointer, not by UniqueID. A missing list counts as an empty one.
bool Contains(const ACurrencyOverlay::Currencies* list, const std::shared_ptr<ABaseCurrencyDefinition>& currency) {
    return list != nullptr && std::find(list->begin(), list->end(), currency) != list->end();
}

} // namespace

// The bookkeeping of one overlay. A slot is in active from AddSlot until Release and in idle after
// that. The entries are engine references whose slot may be gone, so each reader tests them first.
// Once set, watching stays set, which limits an overlay to one round of subscriptions.
struct CurrencyOverlaySlots::State {
    struct Watched {
        ACurrencyPocket* pocket = nullptr;
        // Kept so that a pocket its wallet dropped can still be unsubscribed from.
        std::shared_ptr<ACurrencyPocket> handle;
    };
    std::vector<engine::Ref<DynamicCurrencyOverlayItem>> active;
    std::vector<engine::Ref<DynamicCurrencyOverlayItem>> idle;
    std::vector<Watched> watched;
    bool watching = false;
};

// Makes the state on first access, even from a const query, hence the const_cast. The overlay
// stores it without its type, and this is the one place that casts it back.
CurrencyOverlaySlots::State& CurrencyOverlaySlots::StateOf(const Overlay& overlay) {
    auto& slot = const_cast<Overlay&>(overlay)._slotState;
    if (!slot) {
        auto made = std::make_shared<State>();
        made->idle.reserve(4);
        slot = made;
    }
    return *static_cast<State*>(slot.get());
}

// Returns a copy, so a caller can loop over it while Release erases entries from the active list.
std::vector<DynamicCurrencyOverlayItem*> CurrencyOverlaySlots::ActiveItems(const Overlay& overlay) {
    std::vector<DynamicCurrencyOverlayItem*> items;
    for (const auto& item : StateOf(overlay).active) {
        if (item) items.push_back(item.Get());
    }
    return items;
}

std::vector<DynamicCurrencyOverlayItem*> CurrencyOverlaySlots::IdleItems(const Overlay& overlay) {
    std::vector<DynamicCurrencyOverlayItem*> items;
    const auto& idle = StateOf(overlay).idle;
    // Walks backwards because AddSlot takes from the back: the first item returned is the next to
    // be reused.
    for (auto it = idle.rbegin(); it != idle.rend(); ++it) {
        if (*it) items.push_back(it->Get());
    }
    return items;
}

std::vector<ACurrencyPocket*> CurrencyOverlaySlots::WatchedPockets(const Overlay& overlay) {
    std::vector<ACurrencyPocket*> pockets;
    for (const State::Watched& watched : StateOf(overlay).watched) pockets.push_back(watched.pocket);
    return pockets;
}

std::size_t CurrencyOverlaySlots::IdleTimerListeners() { return TimerListenerPool().size(); }

// ---- watching the pockets ----

namespace {

using IntPocket = ACurrencyPocketOf<int>;
using DoublePocket = ACurrencyPocketOf<double>;

// The slot is looked up, and added if needed, before the chunks manager is tested, because the
// chunks need the slot's animation target to fly to.
void StartGain(DynamicCurrencyOverlay& overlay, const std::shared_ptr<ABaseCurrencyDefinition>& currency, int delta,
               std::optional<engine::Vector3> from, float delay) {
    DynamicCurrencyOverlayItem* slot = CurrencyOverlaySlots::FindOrAddSlot(overlay, currency);
    MultiCurrencyChunksManager* chunks = overlay.ChunksManager();
    if (slot == nullptr || chunks == nullptr) return;
    slot->AddAddedAnimation(chunks->AnimateCurrency(delta, slot->AnimationTarget(), currency, from, delay));
}

// Only a drop starts an animation. The lookup comes before the sign test, so a rise of the
// displayed value also brings the currency's slot up.
void StartSpend(DynamicCurrencyOverlay& overlay, const std::shared_ptr<ABaseCurrencyDefinition>& currency, int delta) {
    DynamicCurrencyOverlayItem* slot = CurrencyOverlaySlots::FindOrAddSlot(overlay, currency);
    MultiCurrencyChunksManager* chunks = overlay.ChunksManager();
    if (delta >= 0 || slot == nullptr || chunks == nullptr) return;
    slot->AddSpentAnimation(chunks->AnimateCurrencySpend(delta, slot->AnimationTarget(), currency));
}

// Adds or removes the overlay's two listeners on one pocket: the animate signal leads to
// StartGain, the display value signal to StartSpend. Adding and removing share this code so that
// both build the same identities.
template <class T>
void Subscribe(DynamicCurrencyOverlay& overlay, ACurrencyPocketOf<T>& pocket, bool subscribe) {
    using Pocket = ACurrencyPocketOf<T>;
    DynamicCurrencyOverlay* target = &overlay;
    // The identity is the overlay's address plus a tag's address. A removal builds a new lambda,
    // so only this pair can match it with the one added earlier.
    auto onAnimate = Pocket::AnimateSignal::Callback::FromLambda(
        base::runtime::DelegateIdentity(target, &kAnimateTag),
        [target](Pocket* from, CurrencyAnimatedChange<T> change) {
            StartGain(*target, from->Definition(), static_cast<int>(change.Change.ChangeDelta), change.FromPosition,
                      change.Delay);
        });
    auto onDisplay = Pocket::ChangeSignal::Callback::FromLambda(
        base::runtime::DelegateIdentity(target, &kDisplayTag), [target](Pocket* from, CurrencyChange<T> change) {
            // The cast drops the fraction of a double change: -2.7 becomes -2, while -0.5 becomes
            // 0 and starts no spend animation.
            StartSpend(*target, from->Definition(), static_cast<int>(change.ChangeDelta));
        });
    if (auto* animated = pocket.SignalOnCurrencyAnimateChange()) {
        if (subscribe) {
            animated->AddListener(onAnimate);
        } else {
            animated->RemoveListener(onAnimate);
        }
    }
    if (auto* displayed = pocket.SignalOnCurrencyDisplayValueChange()) {
        if (subscribe) {
            displayed->AddListener(onDisplay);
        } else {
            displayed->RemoveListener(onDisplay);
        }
    }
}

// Other pockets and none are ignored.
void Subscribe(DynamicCurrencyOverlay& overlay, ACurrencyPocket* pocket, bool subscribe) {
    if (auto* intPocket = dynamic_cast<IntPocket*>(pocket)) {
        Subscribe<int>(overlay, *intPocket, subscribe);
    } else if (auto* doublePocket = dynamic_cast<DoublePocket*>(pocket)) {
        Subscribe<double>(overlay, *doublePocket, subscribe);
    }
}

// The shared handle comes from the typed pocket classes, so the pocket has to be cast first. It
// must already be owned by a shared_ptr for shared_from_this to work.
std::shared_ptr<ACurrencyPocket> HandleOf(ACurrencyPocket* pocket) {
    if (auto* intPocket = dynamic_cast<IntPocket*>(pocket)) return intPocket->shared_from_this();
    if (auto* doublePocket = dynamic_cast<DoublePocket*>(pocket)) return doublePocket->shared_from_this();
    return nullptr;
}

} // namespace

void CurrencyOverlaySlots::Create(Overlay& overlay) {
    if (IsServiceRegistered<ICurrencyManager>()) {
        Watch(overlay);
        return;
    }
    // Made before the currency service: it watches once the service registers.
    Overlay* target = &overlay;
    AGame::WhenService<ICurrencyManager>()->Then(base::runtime::Delegate<void(ICurrencyManager*)>::FromLambda(
        base::runtime::DelegateIdentity(target, &kServiceTag), [target](ICurrencyManager*) { Watch(*target); }));
}

void CurrencyOverlaySlots::Watch(Overlay& overlay) {
    State& state = StateOf(overlay);
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    // Without the service this returns before the flag is set, so a later call can still do the
    // work.
    if (state.watching || currencies == nullptr) return;
    state.watching = true;
    state.watched.reserve(overlay.UpCurrencies.size() + overlay.DownCurrencies.size());
    for (const Currencies* row : {&overlay.UpCurrencies, &overlay.DownCurrencies}) {
        for (const std::shared_ptr<ABaseCurrencyDefinition>& currency : *row) {
            // Empty list entries and currencies without a pocket are passed over; they get no
            // entry in watched.
            ACurrencyPocket* pocket = currency ? currencies->GetCurrencyPocket(currency) : nullptr;
            if (pocket == nullptr) continue;
            state.watched.push_back({pocket, HandleOf(pocket)});
            Subscribe(overlay, pocket, true);
        }
    }
}

// An overlay without a state has nothing to undo, and the early return avoids making one here.
void CurrencyOverlaySlots::Destroy(Overlay& overlay) {
    if (!overlay._slotState) return;
    State& state = StateOf(overlay);
    // Unsubscribing comes before the clear, because the handles in watched may be the last owners
    // of their pockets.
    for (const State::Watched& watched : state.watched) Subscribe(overlay, watched.pocket, false);
    state.watched.clear();
    // Only active slots can still hold a lent timer listener; Release has already taken those of
    // the idle ones.
    for (const auto& item : state.active) {
        if (DynamicCurrencyOverlayItem* slot = item.Get()) GiveBack(slot->TakeTimerListener());
    }
}

// ---- slots ----

DynamicCurrencyOverlayItem*
CurrencyOverlaySlots::FindOrAddSlot(Overlay& overlay, const std::shared_ptr<ABaseCurrencyDefinition>& currency) {
    if (!currency) return nullptr;
    for (const auto& item : StateOf(overlay).active) {
        if (item && item->CurrencyDefinition() == currency) return item.Get();
    }
    // Up is tried first, so a currency configured in both rows gets its slot there. One configured
    // in neither gets no slot.
    if (Contains(&overlay.UpCurrencies, currency)) return AddSlot(overlay, currency, Overlay::Location::Up);
    if (Contains(&overlay.DownCurrencies, currency)) return AddSlot(overlay, currency, Overlay::Location::Down);
    return nullptr;
}

DynamicCurrencyOverlayItem* CurrencyOverlaySlots::AddSlot(Overlay& overlay,
                                                          const std::shared_ptr<ABaseCurrencyDefinition>& currency,
                                                          Overlay::Location location) {
    engine::Transform* parent = nullptr;
    if (location == Overlay::Location::Up) {
        parent = overlay.UpParentTransform.Get();
    } else if (location == Overlay::Location::Down) {
        parent = overlay.DownParentTransform.Get();
    } else {
        throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'location')");
    }
    State& state = StateOf(overlay);
    DynamicCurrencyOverlayItem* item = nullptr;
    // Idle entries whose slot has been destroyed are dropped on the way to the first live one.
    // When none is left, the template is instantiated instead.
    while (item == nullptr && !state.idle.empty()) {
        item = state.idle.back().Get();
        state.idle.pop_back();
    }
    if (item != nullptr) {
        engine::Transform* transform = item->GetTransform();
        if (transform->Parent() != parent) transform->SetParent(parent, false);
        item->GetSceneObject()->SetActive(true);
    } else {
        const engine::SceneObject* original = overlay.OverlayItemTemplate.Get();
        engine::SceneObject* made = original != nullptr ? engine::Instantiate(original, parent) : nullptr;
        item = made != nullptr ? made->GetComponent<DynamicCurrencyOverlayItem>() : nullptr;
        // A copy without the item component is useless as a slot, so it is destroyed instead of
        // being left in the row.
        if (item == nullptr) {
            if (made != nullptr) engine::Object::Destroy(made);
            return nullptr;
        }
        made->SetActive(true);
    }
    // Set before the listeners are attached, so events raised by this assignment do not reach the
    // overlay, and before SetUpTimer, which looks up the timer by the item's currency.
    item->SetCurrencyDefinition(currency);
    Overlay* target = &overlay;
    item->OnStateUpdatedEvent.AddListener(DynamicCurrencyOverlayItem::ItemSignal::Callback::FromLambda(
        base::runtime::DelegateIdentity(target, &kStateTag),
        [target](DynamicCurrencyOverlayItem* slot) { OnItemState(*target, slot); }));
    item->OnCurrencyUpdatedEvent.AddListener(DynamicCurrencyOverlayItem::ItemSignal::Callback::FromLambda(
        base::runtime::DelegateIdentity(target, &kUpdatedTag),
        [target](DynamicCurrencyOverlayItem* slot) { target->OnDisplayedCurrencyUpdatedEvent.Dispatch(slot); }));
    SetUpTimer(overlay, *item);
    // Appending keeps active in creation order. The order on screen is arranged separately, in
    // SetWindowCurrencies.
    state.active.emplace_back(item);
    return item;
}

// Takes a slot out of use, undoing what AddSlot attached: the two listeners, the timer listener
// and the place in active. The currency stays set until the slot is reused.
void CurrencyOverlaySlots::Release(Overlay& overlay, DynamicCurrencyOverlayItem& item) {
    platform::tween::Tweens::Complete(&item);
    Overlay* target = &overlay;
    // Empty lambdas are enough here, because the identity and not the body picks the listener to
    // remove.
    item.OnStateUpdatedEvent.RemoveListener(DynamicCurrencyOverlayItem::ItemSignal::Callback::FromLambda(
        base::runtime::DelegateIdentity(target, &kStateTag), [](DynamicCurrencyOverlayItem*) {}));
    item.OnCurrencyUpdatedEvent.RemoveListener(DynamicCurrencyOverlayItem::ItemSignal::Callback::FromLambda(
        base::runtime::DelegateIdentity(target, &kUpdatedTag), [](DynamicCurrencyOverlayItem*) {}));
    GiveBack(item.TakeTimerListener());
    State& state = StateOf(overlay);
    // References to slots destroyed meanwhile are swept out in the same pass.
    std::erase_if(state.active, [&item](const auto& ref) { return ref.Get() == &item || !ref; });
    state.idle.emplace_back(&item);
    // Deactivated last: with the state listener gone, an event raised by hiding the object cannot
    // lead back into Release.
    item.GetSceneObject()->SetActive(false);
}

void CurrencyOverlaySlots::OnItemState(Overlay& overlay, DynamicCurrencyOverlayItem* item) {
    if (item != nullptr && item->CurrentState() == DynamicCurrencyOverlayItem::State::Hidden) Release(overlay, *item);
    // Comes after the release, so that a slot just hidden no longer counts towards the flags.
    UpdateFlags(overlay);
}

// Each flag is true when at least one live active slot reports it. Both can be true together, and
// with no active slots both are false.
void CurrencyOverlaySlots::UpdateFlags(Overlay& overlay) {
    bool added = false;
    bool spent = false;
    for (const auto& item : StateOf(overlay).active) {
        if (!item) continue;
        added = added || item->IsAnimatingAddedChunks();
        spent = spent || item->IsAnimatingSpentChunks();
    }
    overlay.SetAnimatingChunks(added, spent);
}

// ---- requests ----

void CurrencyOverlaySlots::Unrequest(Overlay& overlay, const Currencies* windowCurrencies) {
    for (DynamicCurrencyOverlayItem* item : ActiveItems(overlay)) {
        // Slots of the listed currencies keep the request state they have; a missing list lets go
        // of every active slot.
        if (windowCurrencies == nullptr || !Contains(windowCurrencies, item->CurrencyDefinition()))
            item->SetIsRequested(false);
    }
}

void CurrencyOverlaySlots::SetWindowCurrencies(Overlay& overlay, const Currencies* windowCurrencies) {
    Unrequest(overlay, windowCurrencies);
    if (windowCurrencies == nullptr) return;
    for (const std::shared_ptr<ABaseCurrencyDefinition>& currency : *windowCurrencies) {
        if (DynamicCurrencyOverlayItem* item = FindOrAddSlot(overlay, currency)) item->SetIsRequested(true);
    }
    // Taken after the requests, so that slots added by them are sorted too.
    const std::vector<DynamicCurrencyOverlayItem*> active = ActiveItems(overlay);
    for (const Currencies* row : {&overlay.UpCurrencies, &overlay.DownCurrencies}) {
        for (const std::shared_ptr<ABaseCurrencyDefinition>& currency : *row) {
            auto found = std::find_if(active.begin(), active.end(), [&currency](DynamicCurrencyOverlayItem* item) {
                return item->CurrencyDefinition() == currency;
            });
            // Moving each slot to the end in configuration order leaves the row in that order.
            // With A, B, C configured and the slots standing as C, A, moving A gives C, A and
            // moving C gives A, C.
            if (found != active.end()) (*found)->GetTransform()->SetAsLastSibling();
        }
    }
}

// Only withdraws requests ahead of a window; slots for its currencies are requested in
// SetWindowCurrencies.
void CurrencyOverlaySlots::WillRequireCurrencies(Overlay& overlay, const Currencies* windowCurrencies) {
    Unrequest(overlay, windowCurrencies);
}

void CurrencyOverlaySlots::IndicateNotEnoughCurrency(Overlay& overlay,
                                                     const std::shared_ptr<ABaseCurrencyDefinition>& currency) {
    if (!currency) return;
    for (DynamicCurrencyOverlayItem* item : ActiveItems(overlay)) {
        const std::shared_ptr<ABaseCurrencyDefinition> own = item->CurrencyDefinition();
        // Matches by UniqueID, so another definition object with the same ID also counts. Only
        // active slots react; none is added for the currency.
        if (own && own->UniqueID() == currency->UniqueID()) item->PlayNotEnoughCurrency();
    }
}

void CurrencyOverlaySlots::AnimateIn(Overlay& overlay, float duration) {
    engine::CanvasGroup* group = overlay.Group.Get();
    if (group == nullptr) return;
    // Starting from a fixed alpha makes the fade run its full range even when an earlier one
    // stopped halfway, say at 0.4.
    group->SetAlpha(0.0f);
    platform::tween::CanvasGroupTweens::Fade(group, 1.0f, duration);
}

void CurrencyOverlaySlots::AnimateOut(Overlay& overlay, float duration) {
    engine::CanvasGroup* group = overlay.Group.Get();
    if (group == nullptr) return;
    group->SetAlpha(1.0f);
    platform::tween::CanvasGroupTweens::Fade(group, 0.0f, duration);
}

// ---- timer badges ----

void CurrencyOverlaySlots::SetUpTimer(Overlay& overlay, DynamicCurrencyOverlayItem& item) {
    // Whatever listener the item still holds goes back first, so that setting it up again does not
    // lose one.
    GiveBack(item.TakeTimerListener());
    const std::shared_ptr<ABaseCurrencyDefinition> currency = item.CurrencyDefinition();
    const auto entry =
        std::find_if(overlay.CurrencyFreeTimerIds.begin(), overlay.CurrencyFreeTimerIds.end(),
                     [&currency](const CurrencyFreeTimerID& id) { return id.CurrencyDefinition == currency; });
    // A currency without a timer entry, or with an empty ID, leaves the slot without a listener.
    if (entry == overlay.CurrencyFreeTimerIds.end() || entry->TimerID.empty()) return;
    auto& pool = TimerListenerPool();
    std::shared_ptr<TimerListener> listener;
    if (pool.empty()) {
        listener = std::make_shared<TimerListener>();
    } else {
        listener = std::move(pool.back());
        pool.pop_back();
    }
    // The listener is attached before it gets its ID, so the slot already holds it when the ID
    // takes effect.
    item.SetTimerListener(listener);
    listener->SetTimerID(entry->TimerID);
}

// Accepts none, so callers can pass on the result of TakeTimerListener unchecked.
void CurrencyOverlaySlots::GiveBack(std::shared_ptr<TimerListener> listener) {
    if (!listener) return;
    auto& pool = TimerListenerPool();
    // The limit counts idle listeners only, not those lent out. With two waiting, a returned one
    // becomes the third; the next to come back is disposed of instead.
    if (pool.size() >= kMaxPoolSize) {
        listener->Dispose();
        return;
    }
    listener->Disable();
    pool.push_back(std::move(listener));
}

} // namespace quarnis
