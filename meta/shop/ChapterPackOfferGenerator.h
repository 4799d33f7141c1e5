#pragma once
// The generator of the chapter packs: designer packs that a remote list replaces whole (an empty one
// included); a failed answer keeps them.

#include "meta/shop/ChapterPackOfferDefinition.h"

#include "economy/offers/AIAPOfferGenerator.h"

#include "persistence/remote/RemoteConfigValueUpdater.h"
#include "persistence/remote/RemoteUpdateResolveResult.h"

#include <memory>
#include <vector>

namespace quarnis {

class ChapterPackOfferGenerator : public AIAPOfferGenerator {
public:
    using PackList = std::vector<std::shared_ptr<ChapterPackOfferDefinition>>;

    PackList chapterPacks;
    RemoteConfigValueUpdater packsRemoteUpdater;

    PackList& ChapterPacks() { return chapterPacks; }
    void UpdateOffers() override;
    // A new list of the packs.
    IAPOfferList RealCurrencyOffers() override { return IAPOfferList(chapterPacks.begin(), chapterPacks.end()); }
    // The rule of the remote answer: success replaces the packs whole; true when it did.
    bool ApplyRemotePacks(const PackList& remotePacks, RemoteUpdateResolveResult result);

    template <class V>
    void Fields(V& v) {
        AIAPOfferGenerator::Fields(v);
        v("chapterPacks", chapterPacks);
        v("packsRemoteUpdater", packsRemoteUpdater);
    }
};

} // namespace quarnis
