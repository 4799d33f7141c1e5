/*
 * Fetches a remote pack list and swaps it in for the designer's own. UpdateOffers starts the
 * request, and its callback hands the answer to ApplyRemotePacks, which decides whether the list
 * changes.
 */
#include "meta/shop/ChapterPackOfferGenerator.h"

#include "economy/records/IRewardDefinition.h"

#include "persistence/conditions/ICondition.h"
#include "persistence/storage/TypeAllowList.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(ChapterPackOfferGenerator, "Quarnis.ChapterPackOfferGenerator", "Quarnis", AIAPOfferGenerator);

bool ChapterPackOfferGenerator::ApplyRemotePacks(const PackList& remotePacks, RemoteUpdateResolveResult result) {
    if (result != RemoteUpdateResolveResult::Success) return false;
    // Replaces the vector that ChapterPacksManager::GetAllOffers returns by reference, so
    // iterators into the old list must not be kept across an update.
    chapterPacks = remotePacks;
    return true;
}

void ChapterPackOfferGenerator::UpdateOffers() {
    // An empty or blank remote id means no remote list is set up: no request and no warning.
    if (packsRemoteUpdater.RemoteId.find_first_not_of(" \t\r\n\v\f") == std::string::npos) return;
    packsRemoteUpdater.UpdateValue<PackList>(
        [self = engine::Ref<ChapterPackOfferGenerator>(this)](const PackList& remotePacks,
                                                              RemoteUpdateResolveResult result) {
            // The answer may arrive after the generator is gone, so it is reached through the Ref
            // and checked.
            ChapterPackOfferGenerator* generator = self.Get();
            if (generator == nullptr || generator->ApplyRemotePacks(remotePacks, result)) return;
            engine::Log::Warning("[ChapterPackOfferGenerator] The remote packs of " + generator->Name() +
                                     " are not applied; it keeps its own",
                                 generator);
        },
        TypeAllowList::Of<IRewardDefinition, ICondition>());
}

} // namespace quarnis
