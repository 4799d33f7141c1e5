/*
 * Answers where a pack stands and what comes next, without moving it. The position is read from
 * and written to the offers save under the pack's uniqueID, while the pools themselves are asset
 * data that a remote value may replace. The manager combines these queries: FindOffer turns the
 * saved id into a holder, TryGetNextOffer steps within a pool, and GetLowerPool and GetHigherPool
 * step between pools. The saved position and the pools can therefore disagree, and the lookups
 * answer that with null, false or an end pool.
 */
#include "meta/offers/pooled/SpecialOfferPoolPack.h"

#include "meta/offers/pooled/SpecialOfferHolderDefinitions.h"

#include "meta/records/OfferDataSO.h"
#include "persistence/remote/RemoteUpdateResolveResult.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/storage/TypeAllowList.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(SpecialOfferPoolPack, "Quarnis.SpecialOfferPoolPack", "Quarnis", EnhancedAsset,
                     IRemoteConfigUpdatable);
ENGINE_REGISTER_TYPE(SpecialOfferPooledHolder, "Quarnis.SpecialOfferPooledHolder", "Quarnis", ASavedDefinition);
ENGINE_REGISTER_TYPE(SpecialOfferHolderDefinitions, "Quarnis.SpecialOfferHolderDefinitions", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(pooled::SpecialOfferDefinition, "Quarnis.SpecialOfferDefinition", "Quarnis", IAPOfferDefinition);

SpecialOfferPoolPackData SpecialOfferPoolPack::CurrentData() const {
    return SaveData::IsLoaded() ? SaveData::OfferData()->GetDataForSpecialOfferPoolPack(uniqueID)
                                : SpecialOfferPoolPackData{};
}

void SpecialOfferPoolPack::SetCurrentData(SpecialOfferPoolPackData data) const {
    // Before the saves are loaded the position is dropped, and CurrentData goes on returning the
    // empty one.
    if (SaveData::IsLoaded()) SaveData::OfferData()->SetDataForSpecialOfferPoolPack(uniqueID, std::move(data));
}

std::shared_ptr<SpecialOfferPooledHolder>
SpecialOfferPoolPack::FindOffer(const std::optional<std::string>& saveID) const {
    if (!saveID) return nullptr;
    // Searches all pools, not just the saved one, so the holder found may belong to a pool other
    // than the saved pool id names. If several offers share an id, the first in pool order wins.
    for (const SpecialOfferPool& pool : pools)
        for (const std::shared_ptr<SpecialOfferPooledHolder>& offer : pool.offers)
            if (offer && offer->SaveID() == *saveID) return offer;
    return nullptr;
}

const SpecialOfferPool* SpecialOfferPoolPack::TryGetPool(const std::string& poolID) const {
    const auto it = std::find_if(pools.begin(), pools.end(),
                                 [&poolID](const SpecialOfferPool& pool) { return pool.uniqueID == poolID; });
    // Points into pools, so the result must not be kept across a replacement of the pools.
    return it != pools.end() ? &*it : nullptr;
}

bool SpecialOfferPoolPack::TryGetNextOffer(const std::string& poolID,
                                           const std::shared_ptr<SpecialOfferPooledHolder>& currentOffer,
                                           std::shared_ptr<SpecialOfferPooledHolder>& nextOffer) const {
    nextOffer = nullptr;
    if (poolID.empty() || !currentOffer) return false;
    const SpecialOfferPool* pool = TryGetPool(poolID);
    if (pool == nullptr || pool->offers.empty()) return false;
    // Compares holder pointers. In a pool of a, b, c the offer after b is c, and after c it is a
    // again; an offer found in another pool leads to a.
    const auto it = std::find(pool->offers.begin(), pool->offers.end(), currentOffer);
    if (it == pool->offers.end() || std::next(it) == pool->offers.end())
        nextOffer = pool->offers.front();
    else
        nextOffer = *std::next(it);
    return true;
}

const SpecialOfferPool* SpecialOfferPoolPack::GetLowerPool(const std::string& poolID) const {
    if (pools.empty()) return nullptr;
    // Stops at index 1 because the first pool has nothing below it, which also keeps the unsigned
    // index from running below zero. With pools A, B, C: C gives B, B gives A, and A or an unknown
    // id gives A.
    for (std::size_t i = pools.size() - 1; i >= 1; --i)
        if (pools[i].uniqueID == poolID && !pools[i].offers.empty()) return &pools[i - 1];
    return &pools.front();
}

const SpecialOfferPool* SpecialOfferPoolPack::GetHigherPool(const std::string& poolID) const {
    if (pools.empty()) return nullptr;
    // With pools A, B, C: A gives B, B gives C, and C or an unknown id gives C. A pool without
    // offers is not matched, so its id also leads to the last pool.
    for (std::size_t i = 0; i + 1 < pools.size(); ++i)
        if (pools[i].uniqueID == poolID && !pools[i].offers.empty()) return &pools[i + 1];
    return &pools.back();
}

void SpecialOfferPoolPack::OnRemoteUpdate() {
    using Pools = std::vector<SpecialOfferPool>;
    // The answer may come after the remote fetch, when the asset may be gone.
    std::weak_ptr<SpecialOfferPoolPack> weak = std::static_pointer_cast<SpecialOfferPoolPack>(shared_from_this());
    // The offers are named by their save ids and looked up among the existing holders: no "$type" is
    // allowed, nothing is built from the remote text.
    remotePoolsDefinition.UpdateValue<Pools>(
        [weak](const Pools& remotePools, RemoteUpdateResolveResult result) {
            // The lock holds the asset alive until the replacement is done. Any result but Success
            // leaves the pools untouched.
            std::shared_ptr<SpecialOfferPoolPack> self = weak.lock();
            if (self && result == RemoteUpdateResolveResult::Success) self->TryReplacePools(remotePools);
        },
        TypeAllowList{}, true);
}

bool SpecialOfferPoolPack::TryReplacePools(std::vector<SpecialOfferPool> remotePools) {
    // The manager falls back to this first offer without checking it, so a list lacking it is
    // refused as a whole. Later pools may be empty, as the pool steps check for that.
    if (remotePools.empty() || remotePools.front().offers.empty() || !remotePools.front().offers.front()) {
        engine::Log::Warning("[SpecialOfferPoolPack] The remote pools of '" + uniqueID +
                                 "' have no offer in their first pool; the pools stay",
                             this);
        return false;
    }
    // Neither the saved position nor the running timer is touched. When that timer ends, the saved
    // ids are looked up in the new pools; if they lead nowhere, the pack begins again at the first
    // pool.
    pools = std::move(remotePools);
    return true;
}

} // namespace quarnis
