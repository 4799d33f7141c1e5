#pragma once
// The pool packs that the pooled offer service rotates, found through the global data.

#include "meta/offers/pooled/SpecialOfferPoolPack.h"

#include "engine/assets/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class SpecialOffersGlobalData : public engine::Asset {
public:
    using PackList = std::vector<std::shared_ptr<SpecialOfferPoolPack>>;

    PackList poolPacks;

    const PackList& PoolPacks() const { return poolPacks; }
    void SetPoolPacks(PackList packs) { poolPacks = std::move(packs); }
    // The first pack with that id; false and none without one.
    bool TryGetPoolPack(const std::string& id, std::shared_ptr<SpecialOfferPoolPack>& pack) const {
        for (const auto& candidate : poolPacks) {
            if (candidate && candidate->uniqueID == id) {
                pack = candidate;
                return true;
            }
        }
        pack = nullptr;
        return false;
    }

    template <class V>
    void Fields(V& v) {
        v("poolPacks", poolPacks);
    }
};

} // namespace quarnis
