/*
 * Draws timed packs by weight, finds them by id and extends both pack lists with remote ones.
 * UpdateOffers starts a request for each list, and each answer ends in MergeRemotePacks. Draws and
 * lookups read the same two lists, so a merged pack can be drawn and found from then on. Both
 * kinds of draw share one random source, so the order of draws is part of a repeatable result.
 */
#include "meta/offers/timed/TimedPackOfferGenerator.h"

#include "economy/records/IRewardDefinition.h"

#include "persistence/storage/TypeAllowList.h"

#include "core/random/WeightedRandomBag.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <exception>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

namespace quarnis {

namespace {
constexpr const char* kLog = "[TimedPackOfferGenerator] ";
} // namespace

TimedPackOfferGenerator::IAPOfferList TimedPackOfferGenerator::RealCurrencyOffers() {
    IAPOfferList offers;
    for (const PackList* list : {&dailyPacks, &limitedTimePacks})
        for (const std::shared_ptr<TimedOfferPack>& pack : *list)
            if (pack)
                for (const std::shared_ptr<TimedOfferDefinition>& offer : pack->offers) offers.push_back(offer);
    return offers;
}

// Each call takes one number from _random to seed its bag, even for an empty list, so such a call
// also advances the sequence.
std::shared_ptr<TimedOfferPack> TimedPackOfferGenerator::Draw(const PackList& packs) {
    using Bag = Vanto::Utils::Helpers::Random::WeightedRandomBag<std::shared_ptr<TimedOfferPack>>;
    bool anyPositive = false;
    for (const auto& pack : packs) anyPositive = anyPositive || (pack && pack->CalculateWeight() > 0.0f);
    // A draw of exactly 0 would land on a weightless first pack; such packs stay out while any weighs.
    Bag bag(std::make_unique<base::runtime::SystemRandom>(_random.Next()));
    // Weights 0, 3 and 1 put only the last two packs in the bag; weights 0 and 0 put both in, and
    // the first one is then returned without a roll.
    for (const auto& pack : packs)
        if (pack && (!anyPositive || pack->CalculateWeight() > 0.0f)) bag.AddEntry(pack, pack->CalculateWeight());
    if (bag.Count() == 0) return nullptr;
    if (!anyPositive) return bag.Entries().front().Item;
    return bag.GetRandom();
}

bool TimedPackOfferGenerator::Find(const PackList& packs, const std::string& id,
                                   std::shared_ptr<TimedOfferPack>& pack) {
    for (const auto& candidate : packs) {
        if (candidate && candidate->offerPackID == id) {
            pack = candidate;
            return true;
        }
    }
    pack = nullptr;
    return false;
}

void TimedPackOfferGenerator::MergeRemotePacks(PackList& local, const PackList& remote,
                                               RemoteUpdateResolveResult result) {
    if (result != RemoteUpdateResolveResult::Success) return;
    try {
        PackList merged;
        std::set<std::string> ids;
        for (const auto& pack : local) {
            // Null packs and repeats of an id are dropped from the local list too; the first pack
            // of an id stays.
            if (!pack || !ids.insert(pack->offerPackID).second) continue;
            merged.push_back(pack);
        }
        for (const auto& pack : remote) {
            // One null pack gives up the whole merge. The local list is untouched at that point,
            // because it is assigned only after both loops.
            if (!pack) throw std::invalid_argument("a remote pack is null");
            if (ids.insert(pack->offerPackID).second) merged.push_back(pack);
        }
        // Local a, b with remote b, c gives a, b, c, with b still the local pack.
        local = std::move(merged);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string(kLog) + "The remote packs are not merged: " + error.what());
    }
}

// The list is passed as a member pointer and looked up when the answer arrives, through a Ref that
// is tested first, so a generator that is gone by then is not touched.
void TimedPackOfferGenerator::AskRemote(RemoteConfigValueUpdater& updater, PackList TimedPackOfferGenerator::*packs) {
    if (updater.RemoteId.find_first_not_of(" \t\r\n\v\f") == std::string::npos) return;
    updater.UpdateValue<PackList>(
        [self = engine::Ref<TimedPackOfferGenerator>(this), packs](const PackList& remote,
                                                                   RemoteUpdateResolveResult result) {
            if (TimedPackOfferGenerator* generator = self.Get()) MergeRemotePacks(generator->*packs, remote, result);
        },
        TypeAllowList::Of<IRewardDefinition>());
}

void TimedPackOfferGenerator::UpdateOffers() {
    AIAPOfferGenerator::UpdateOffers();
    AskRemote(dailyPacksRemoteUpdater, &TimedPackOfferGenerator::dailyPacks);
    AskRemote(limitedTimePacksRemoteUpdater, &TimedPackOfferGenerator::limitedTimePacks);
}

} // namespace quarnis
