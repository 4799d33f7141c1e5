#pragma once
// The timed packs' generator: the daily and the limited-time pack lists, each drawn by weight and each
// extended by a remote list of packs whose ids it does not hold yet.

#include "meta/offers/timed/TimedOfferPack.h"

#include "economy/offers/AIAPOfferGenerator.h"

#include "persistence/remote/RemoteConfigValueUpdater.h"
#include "persistence/remote/RemoteUpdateResolveResult.h"

#include "base/runtime/SystemRandom.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class TimedPackOfferGenerator : public AIAPOfferGenerator {
public:
    using PackList = std::vector<std::shared_ptr<TimedOfferPack>>;

    PackList dailyPacks;
    PackList limitedTimePacks;
    RemoteConfigValueUpdater dailyPacksRemoteUpdater;
    RemoteConfigValueUpdater limitedTimePacksRemoteUpdater;

    // Every offer of the daily packs, then of the limited-time packs, in list order.
    IAPOfferList RealCurrencyOffers() override;
    // None for an empty list. A pack of weight 0 (or less) is drawn only when no pack weighs more.
    std::shared_ptr<TimedOfferPack> GenerateRandomDailyPack() { return Draw(dailyPacks); }
    std::shared_ptr<TimedOfferPack> GenerateRandomLimitedTimePack() { return Draw(limitedTimePacks); }
    bool GetDailyPack(const std::string& id, std::shared_ptr<TimedOfferPack>& pack) const {
        return Find(dailyPacks, id, pack);
    }
    bool GetLimitedTimePack(const std::string& id, std::shared_ptr<TimedOfferPack>& pack) const {
        return Find(limitedTimePacks, id, pack);
    }
    // Asks both remote lists (a blank remote id asks nothing) and merges each one that arrives.
    void UpdateOffers() override;
    // Local packs first, then the remote packs of ids not yet present, in remote order; the local pack
    // of an id wins. A failed result, or an error while merging, leaves the list as it was.
    static void MergeRemotePacks(PackList& local, const PackList& remote, RemoteUpdateResolveResult result);
    // Makes the draws repeatable.
    void SeedDraws(std::int32_t seed) { _random = base::runtime::SystemRandom(seed); }

    template <class V>
    void Fields(V& v) {
        AIAPOfferGenerator::Fields(v);
        v("dailyPacks", dailyPacks);
        v("limitedTimePacks", limitedTimePacks);
        v("dailyPacksRemoteUpdater", dailyPacksRemoteUpdater);
        v("limitedTimePacksRemoteUpdater", limitedTimePacksRemoteUpdater);
    }

private:
    std::shared_ptr<TimedOfferPack> Draw(const PackList& packs);
    static bool Find(const PackList& packs, const std::string& id, std::shared_ptr<TimedOfferPack>& pack);
    void AskRemote(RemoteConfigValueUpdater& updater, PackList TimedPackOfferGenerator::*packs);

    base::runtime::SystemRandom _random;
};

} // namespace quarnis
