#pragma once
// Rotates every pool pack of the global data: each pack has one current offer on the timer of the pack;
// when that timer stops running the pack moves to the next offer of its pool and, once the pool has
// been shown through, to the first offer of the pool below. Positions are kept in the offers save.

#include "meta/offers/pooled/SpecialOfferPoolPack.h"
#include "meta/offers/pooled/SpecialOfferPooledHolder.h"

#include "economy/timers/ITimerManager.h"
#include "economy/timers/TimerListener.h"
#include "economy/timers/TimerState.h"

#include "core/services/AServiceManager.h"

#include "base/runtime/SystemRandom.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace quarnis {

class SpecialOfferManager : public AServiceManager<SpecialOfferManager> {
public:
    // Moves the pack to the pool above: to one of the current offer's higher offers held by that pool,
    // else to any offer of it; in the top pool already, to the next offer of that pool.
    void TryUpgradeOfferPool(const std::shared_ptr<SpecialOfferPoolPack>& poolPack);
    // The pool-timer rule's step: the next offer, the first of the lower pool once the pool is shown
    // through, or the first pool's first offer when the position does not lead anywhere.
    void TryStartNextOfferFromPool(const std::shared_ptr<SpecialOfferPoolPack>& poolPack);
    // The packs rotated, in global-data order; packs without offers in their first pool are left out.
    std::vector<std::shared_ptr<SpecialOfferPoolPack>> Packs() const;
    // Makes the upgrade's choice repeatable.
    void SeedChoices(std::int32_t seed) { _random = base::runtime::SystemRandom(seed); }

    template <class V>
    void Fields(V& v) {
        AServiceManager<SpecialOfferManager>::Fields(v);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct PackFollower {
        SpecialOfferManager* manager = nullptr;
        std::shared_ptr<SpecialOfferPoolPack> pack;
        TimerListener listener;
        bool attached = false;
        void OnState(TimerState state);
        void Attach();
        void Detach();
    };

    void OnTimerService(ITimerManager* timers);
    void StartOffer(PackFollower& follower, const std::shared_ptr<SpecialOfferPooledHolder>& offer);
    PackFollower* FollowerOf(const std::shared_ptr<SpecialOfferPoolPack>& poolPack);

    std::vector<std::unique_ptr<PackFollower>> _timerListeners;
    ITimerManager* _timerManager = nullptr;
    base::runtime::SystemRandom _random;
};

} // namespace quarnis
