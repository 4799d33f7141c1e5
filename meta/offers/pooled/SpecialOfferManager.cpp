/*
 * Drives each pool pack through its offers with one timer per pack. Awake builds a follower for
 * each usable pack, and OnTimerService later enables their listeners and starts what is not
 * running. From then on a timer state change reaches PackFollower::OnState, which asks for the
 * next offer; that step saves the new position and calls StartOffer to replace the timer. Upgrades
 * enter from outside and end in the same two calls. The position lives in the save rather than
 * here, so every step reads it anew through the pack.
 */
#include "meta/offers/pooled/SpecialOfferManager.h"

#include "meta/offers/pooled/SpecialOffersGlobalData.h"

#include "persistence/globaldata/GlobalData.h"

#include "core/services/AGame.h"

#include "base/runtime/Delegate.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(SpecialOffersGlobalData, "Quarnis.SpecialOffersGlobalData", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(SpecialOfferManager, "Quarnis.SpecialOfferManager", "Quarnis", engine::ScriptBehaviour);

namespace {

constexpr const char* kLog = "[SpecialOfferManager] ";
constexpr double kMinimumOfferSeconds = 60.0;
using TimersCallback = base::runtime::Delegate<void(ITimerManager*)>;

} // namespace

void SpecialOfferManager::PackFollower::OnState(TimerState state) {
    // Only these two states are ignored; any other one counts as the end of the current offer and
    // moves the pack on.
    if (state == TimerState::Undefined || state == TimerState::Running) return;
    manager->TryStartNextOfferFromPool(pack);
}

void SpecialOfferManager::PackFollower::Attach() {
    // Keeps at most one subscription per follower, so that one expiry moves the pack by one offer
    // and not by several.
    if (attached) return;
    listener.SignalOnTimerStateChange().AddListener(
        TimerListener::StateSignal::Callback::Bind(this, &PackFollower::OnState));
    attached = true;
}

void SpecialOfferManager::PackFollower::Detach() {
    if (!attached) return;
    // Removal has to bind the same object and method as Attach did, because that pair identifies
    // the listener.
    if (listener.HasStateSignal())
        listener.SignalOnTimerStateChange().RemoveListener(
            TimerListener::StateSignal::Callback::Bind(this, &PackFollower::OnState));
    attached = false;
}

void SpecialOfferManager::Awake() {
    AServiceManager<SpecialOfferManager>::Awake();
    const std::shared_ptr<SpecialOffersGlobalData> data = GlobalData::Get<SpecialOffersGlobalData>();
    if (!data) return;
    for (const std::shared_ptr<SpecialOfferPoolPack>& pack : data->PoolPacks()) {
        if (!pack) continue;
        // Such a pack has no offer to start from: the rotation would read past its lists.
        if (pack->pools.empty() || pack->pools.front().offers.empty() || !pack->pools.front().offers.front()) {
            engine::Log::Error(std::string(kLog) + "The pool pack '" + pack->uniqueID +
                                   "' has no offer in its first pool; it is not rotated",
                               this);
            continue;
        }
        // Each follower is allocated on its own because its address is bound into the timer
        // signal; growth of the vector moves the pointers, not the followers.
        auto follower = std::make_unique<PackFollower>();
        follower->manager = this;
        follower->pack = pack;
        follower->listener._timerID = pack->TimerID();
        _timerListeners.push_back(std::move(follower));
    }
    // Comes after the loop because OnTimerService walks the followers, which must all exist by the
    // time it is called.
    AGame::WhenService<ITimerManager>()->Then(TimersCallback::Bind(this, &SpecialOfferManager::OnTimerService));
}

void SpecialOfferManager::OnTimerService(ITimerManager* timers) {
    // The first timer service is kept; a repeated call must not enable the listeners or advance
    // the offers again.
    if (_timerManager != nullptr) return;
    // Set before the loop, since StartOffer creates a timer only when this pointer is there.
    _timerManager = timers;
    for (const std::unique_ptr<PackFollower>& follower : _timerListeners) {
        follower->listener.Enable();
        follower->Attach();
        const SpecialOfferPoolPackData position = follower->pack->CurrentData();
        // A saved offer whose timer ran out while the app was closed moves on now: its expiry came
        // before anything listened.
        if (!follower->pack->FindOffer(position.currentOffer) || !follower->listener.IsActive())
            TryStartNextOfferFromPool(follower->pack);
    }
}

SpecialOfferManager::PackFollower*
SpecialOfferManager::FollowerOf(const std::shared_ptr<SpecialOfferPoolPack>& poolPack) {
    // Packs are matched by pointer, not by uniqueID. A pack that Awake left out has no follower,
    // so the public calls do nothing for it.
    for (const std::unique_ptr<PackFollower>& follower : _timerListeners)
        if (follower->pack == poolPack) return follower.get();
    return nullptr;
}

std::vector<std::shared_ptr<SpecialOfferPoolPack>> SpecialOfferManager::Packs() const {
    std::vector<std::shared_ptr<SpecialOfferPoolPack>> packs;
    for (const std::unique_ptr<PackFollower>& follower : _timerListeners) packs.push_back(follower->pack);
    return packs;
}

// Advances by one offer from the saved position. With pools A (lowest) and B, where B holds three
// offers, the pack shows B's three offers, then A's first one, and afterwards stays in A, wrapping
// round its list.
void SpecialOfferManager::TryStartNextOfferFromPool(const std::shared_ptr<SpecialOfferPoolPack>& poolPack) {
    PackFollower* follower = FollowerOf(poolPack);
    if (follower == nullptr) return;
    const SpecialOfferPoolPackData position = poolPack->CurrentData();
    const std::string poolID = position.currentPoolID.value_or(std::string());
    std::shared_ptr<SpecialOfferPooledHolder> next;
    SpecialOfferPoolPackData started;
    // Fails when the saved pool id is empty or unknown, the pool is empty or the saved offer is in
    // no pool, as for a pack without a saved position.
    if (poolPack->TryGetNextOffer(poolID, poolPack->FindOffer(position.currentOffer), next)) {
        if (!next) return;
        const SpecialOfferPool* current = poolPack->TryGetPool(poolID);
        const SpecialOfferPool* lower = poolPack->GetLowerPool(poolID);
        // displayedOffers includes the offer now ending, as a pool is entered with 1. In a pool of
        // three the counts are 1, 2, 3, and the step taken at 3 leaves the pool.
        const bool shownThrough =
            current != nullptr && position.displayedOffers >= static_cast<int>(current->offers.size());
        // For the first pool GetLowerPool returns that same pool, so lower equals current and the
        // rotation continues there while the count keeps growing past the pool's size.
        if (shownThrough && lower != current && lower != nullptr && !lower->offers.empty() && lower->offers.front()) {
            next = lower->offers.front();
            started = {lower->uniqueID, next->SaveID(), 1};
        } else {
            started = {poolID, next->SaveID(), position.displayedOffers + 1};
        }
    } else {
        // The unchecked front() calls rely on the first pool having a first offer, which Awake
        // demands of a pack and TryReplacePools of a remote list.
        const SpecialOfferPool& first = poolPack->pools.front();
        next = first.offers.front();
        started = {first.uniqueID, next->SaveID(), 1};
    }
    poolPack->SetCurrentData(started);
    StartOffer(*follower, next);
}

// Does nothing when the target pool has no usable offer, which leaves the position and the running
// timer as they are.
void SpecialOfferManager::TryUpgradeOfferPool(const std::shared_ptr<SpecialOfferPoolPack>& poolPack) {
    PackFollower* follower = FollowerOf(poolPack);
    if (follower == nullptr) return;
    const SpecialOfferPoolPackData position = poolPack->CurrentData();
    const std::string poolID = position.currentPoolID.value_or(std::string());
    const SpecialOfferPool* target = poolPack->GetHigherPool(poolID);
    if (target == nullptr || target->offers.empty()) return;
    const std::shared_ptr<SpecialOfferPooledHolder> current = poolPack->FindOffer(position.currentOffer);
    std::vector<std::shared_ptr<SpecialOfferPooledHolder>> candidates;
    // Preferred offers count only if the target pool holds the very same holder object, so the
    // saved pool id and offer id always belong together.
    if (current)
        for (const auto& higher : current->possibleHigherOffers)
            if (higher && std::find(target->offers.begin(), target->offers.end(), higher) != target->offers.end())
                candidates.push_back(higher);
    // Without a current offer, or with no preferred one in the target pool, every non-null offer
    // of that pool may be drawn.
    if (candidates.empty())
        for (const auto& offer : target->offers)
            if (offer) candidates.push_back(offer);
    if (candidates.empty()) return;
    const auto pick = [&] {
        return candidates[static_cast<std::size_t>(_random.Next(static_cast<int>(candidates.size())))];
    };
    std::shared_ptr<SpecialOfferPooledHolder> offer;
    // True when the pack really changes pool. In the top pool GetHigherPool returns that pool
    // itself, and the offer after the current one is taken instead of a random one. The pointer
    // comparison also tells apart two pools that share an id.
    if (target->uniqueID != poolID || poolPack->TryGetPool(poolID) != target) {
        offer = pick();
    } else if (!poolPack->TryGetNextOffer(poolID, current, offer) || !offer) {
        // Still in the top pool, but no next offer could be found, for example because the saved
        // offer is no longer in any pool.
        offer = pick();
    }
    // The count restarts at 1 even when the pack stays in the top pool, so the pool has to be
    // shown through again before the pack drops.
    poolPack->SetCurrentData({target->uniqueID, offer->SaveID(), 1});
    StartOffer(*follower, offer);
}

void SpecialOfferManager::StartOffer(PackFollower& follower, const std::shared_ptr<SpecialOfferPooledHolder>& offer) {
    // Must precede ExpireActiveTimer: with the listener attached, expiring the old timer would
    // reach OnState and start yet another offer from within this call.
    follower.Detach();
    if (_timerManager != nullptr) {
        const std::string id = follower.pack->TimerID();
        _timerManager->ExpireActiveTimer(id, true, true);
        const double seconds = offer && offer->offerDefinition
                                   ? base::runtime::TimeSpan(offer->offerDefinition->duration).TotalSeconds()
                                   : 0.0;
        // A duration under a minute is raised to 60 seconds: 0 or a missing definition gives 60,
        // while 90 stays 90. This keeps a pack from racing through its offers.
        _timerManager->CreateTimer(id, static_cast<float>(std::max(seconds, kMinimumOfferSeconds)));
    }
    // Listens again only once the new timer exists, so the next end heard is that of the new
    // offer.
    follower.Attach();
}

void SpecialOfferManager::OnDestroy() {
    // Withdraws the request made in Awake, so that a timer service arriving later does not call
    // into a destroyed manager.
    AGame::WhenService<ITimerManager>()->RemoveListener(
        TimersCallback::Bind(this, &SpecialOfferManager::OnTimerService));
    for (const std::unique_ptr<PackFollower>& follower : _timerListeners) {
        follower->Detach();
        follower->listener.Disable();
    }
    AServiceManager<SpecialOfferManager>::OnDestroy();
}

} // namespace quarnis
