#pragma once
// A pack of offer pools, lowest first: one current offer at a time, on the timer uniqueID + "Timer".
// Remote configuration may replace the pools as a whole.

#include "meta/offers/pooled/SpecialOfferPool.h"
#include "meta/offers/pooled/SpecialOfferPooledHolder.h"

#include "meta/records/SpecialOfferPoolPackData.h"

#include "persistence/remote/IRemoteConfigUpdatable.h"
#include "persistence/remote/RemoteConfigValueUpdater.h"

#include "core/platform/EnhancedAsset.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnis {

class SpecialOfferPoolPack : public EnhancedAsset, public IRemoteConfigUpdatable {
public:
    std::string uniqueID;
    std::vector<SpecialOfferPool> pools;
    RemoteConfigValueUpdater remotePoolsDefinition;

    std::string TimerID() const { return uniqueID + "Timer"; }
    // The saved position; (none, none, 0) before the saves load or without one.
    SpecialOfferPoolPackData CurrentData() const;
    // Written in the offers save, which is marked dirty.
    void SetCurrentData(SpecialOfferPoolPackData data) const;
    // The offer of the pools with that save id; none for no id or one the pools do not hold.
    std::shared_ptr<SpecialOfferPooledHolder> FindOffer(const std::optional<std::string>& saveID) const;

    // The first pool of that id; none without one.
    const SpecialOfferPool* TryGetPool(const std::string& poolID) const;
    // The offer after currentOffer in that pool (wrapping), or its first when currentOffer is not in it;
    // false without a pool id or offer, for an unknown pool id or an empty pool.
    bool TryGetNextOffer(const std::string& poolID, const std::shared_ptr<SpecialOfferPooledHolder>& currentOffer,
                         std::shared_ptr<SpecialOfferPooledHolder>& nextOffer) const;
    // The pool below the one of that id (which has offers); the first pool otherwise. None without pools.
    const SpecialOfferPool* GetLowerPool(const std::string& poolID) const;
    // The pool above the one of that id (which has offers); the last pool for the last or an unknown id.
    const SpecialOfferPool* GetHigherPool(const std::string& poolID) const;

    // A remote pool list that resolves replaces pools, unless its first pool has no first offer.
    void OnRemoteUpdate() override;
    // Takes the pools unless the first has no first offer (the rotation starts there); false and a
    // warning then.
    bool TryReplacePools(std::vector<SpecialOfferPool> remotePools);

    template <class V>
    void Fields(V& v) {
        EnhancedAsset::Fields(v);
        v("uniqueID", uniqueID);
        v("pools", pools);
        v("remotePoolsDefinition", remotePoolsDefinition);
    }
};

} // namespace quarnis
