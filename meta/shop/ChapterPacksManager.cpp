/*
 * Serves the chapter packs to the shop, the popup and the conditions, and keeps the popup's
 * triggers up to date. Packs are not stored here: each query goes through the offer service to the
 * generator, so a remote replacement shows at the next call. Once loaded, the manager counts
 * deaths from finished runs into the app save and asks for the remote popup settings, which
 * ChapterPackPopup reads.
 */
#include "meta/shop/ChapterPacksManager.h"

#include "combat/units/IGameLevelManager.h"

#include "economy/offers/IOfferManager.h"

#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <exception>

namespace quarnis {

ENGINE_REGISTER_TYPE(ChapterPacksManager, "Quarnis.ChapterPacksManager", "Quarnis", engine::ScriptBehaviour);

namespace {

constexpr const char* kLog = "[ChapterPacksManager] ";

using FinishedSignal = base::signals::Signal<RunResultType>;

} // namespace

int ChapterPacksManager::PopupDeathCounter() const {
    return SaveData::IsLoaded() ? SaveData::AppData()->ChapterPackPopupDeathCounter() : 0;
}

void ChapterPacksManager::SetPopupDeathCounter(int value) {
    if (SaveData::IsLoaded()) SaveData::AppData()->SetChapterPackPopupDeathCounter(value);
}

void ChapterPacksManager::RegisterService() {
    AServiceManager<ChapterPacksManager>::RegisterService();
    // Registered a second time under the interface, so that code knowing only IChapterPacksService
    // finds it. UnregisterService must undo both.
    ABaseServiceOf<ChapterPacksManager>::RegisterService<IChapterPacksService>();
}

void ChapterPacksManager::UnregisterService() {
    AServiceManager<ChapterPacksManager>::UnregisterService();
    ABaseServiceOf<ChapterPacksManager>::UnregisterService<IChapterPacksService>();
}

void ChapterPacksManager::OnLoaded() {
    AServiceManager<ChapterPacksManager>::OnLoaded();
    // The level manager is remembered so that OnDestroy can unsubscribe from the same object.
    // Without one, deaths are not counted.
    if ((_levels = Service<IGameLevelManager>()))
        _levels->RunFinished().AddListener(FinishedSignal::Callback::Bind(this, &ChapterPacksManager::OnRunFinished));
    // The answer can come after this manager is destroyed, hence the Ref. An answer without a
    // value leaves both settings unset, and the popup stays shut.
    RemoteConfigFetcher::GetValue(PopupConfigID,
                                  [self = engine::Ref<ChapterPacksManager>(this)](const RemoteDataValue& value) {
                                      if (ChapterPacksManager* manager = self.Get(); manager && value.HasValue())
                                          manager->ApplyPopupConfig(value);
                                  });
}

void ChapterPacksManager::OnDestroy() {
    // The stored pointer is only compared until the service lookup confirms it: a level manager
    // that has gone or been replaced must not be dereferenced.
    if (_levels != nullptr && Service<IGameLevelManager>() == _levels)
        _levels->RunFinished().RemoveListener(
            FinishedSignal::Callback::Bind(this, &ChapterPacksManager::OnRunFinished));
    _levels = nullptr;
    AServiceManager<ChapterPacksManager>::OnDestroy();
}

void ChapterPacksManager::OnRunFinished(RunResultType result) {
    // While no save is loaded the counter reads 0 and the write is dropped, so such a death is
    // lost.
    if (result == RunResultType::Died) SetPopupDeathCounter(PopupDeathCounter() + 1);
}

// Handles the two settings independently: a bad value is warned about and leaves its setting as it
// was, without stopping the other.
void ChapterPacksManager::ApplyPopupConfig(const RemoteDataValue& value) {
    const auto warn = [this](const char* key, const std::string& why) {
        engine::Log::Warning(std::string(kLog) + "The remote value '" + key + "' is not applied: " + why, this);
    };
    RemoteDataValue child;
    if (value.TryGetChildValue(DeathCooldownID, child, false)) {
        // Reading the number may throw; catching it here lets the time setting below still be
        // read.
        try {
            const int deaths = child.IntValue();
            // 0 is accepted and makes the popup's death trigger hold on every pass; -1 is refused.
            if (deaths < 0)
                warn(DeathCooldownID, "below 0");
            else
                PopupDeathCooldown = deaths;
        } catch (const std::exception& error) {
            warn(DeathCooldownID, error.what());
        }
    }
    if (value.TryGetChildValue(TimeCoolDownID, child, false)) {
        // The saved form {"_timeSpan": "hh:mm:ss"} or the bare text.
        RemoteDataValue text = child;
        RemoteDataValue inner;
        // The brace tells the two forms apart. {"_timeSpan": "01:30:00"} and a bare 01:30:00 both
        // give 90 minutes, which the popup turns into a timer of 5400 seconds. An object without
        // that key keeps its whole text, fails to parse and is warned about.
        if (child.StringValue().find('{') != std::string::npos && child.TryGetChildValue("_timeSpan", inner, false))
            text = inner;
        // Parsed into a local first, so a failed parse cannot disturb the current setting.
        base::runtime::TimeSpan span;
        if (base::runtime::TimeSpan::TryParse(text.StringValue(), span))
            PopuptTimeCoolDown = span;
        else
            warn(TimeCoolDownID, "not a time span");
    }
}

// Looked up on each call and null while there is no offer service or it has no such generator.
std::shared_ptr<ChapterPackOfferGenerator> ChapterPacksManager::Generator() const {
    IOfferManager* offers = Service<IOfferManager>();
    return offers ? offers->GetOfferGenerator<ChapterPackOfferGenerator>() : nullptr;
}

const ChapterPacksManager::PackList& ChapterPacksManager::GetAllOffers() const {
    // Static, because the function returns a reference that must outlive the call. The other
    // result points into the generator, so it should be used at once and not stored.
    static const PackList none;
    const std::shared_ptr<ChapterPackOfferGenerator> generator = Generator();
    return generator ? generator->chapterPacks : none;
}

// A separate list sharing the packs, so it remains usable if the generator's list is replaced
// meanwhile. Availability is judged at the time of the call.
ChapterPacksManager::PackList ChapterPacksManager::GetAllAvailableOffers() const {
    PackList available;
    for (const auto& offer : GetAllOffers())
        if (offer && offer->CheckAvailability()) available.push_back(offer);
    return available;
}

bool ChapterPacksManager::HasAnyAvailableOffers() {
    for (const auto& offer : GetAllOffers())
        if (offer && offer->CheckAvailability()) return true;
    return false;
}

bool ChapterPacksManager::TryGetOffer(const std::string& id, std::shared_ptr<ChapterPackOfferDefinition>& offer) const {
    // Empty entries are skipped, and of two packs with the same id the first wins.
    for (const auto& candidate : GetAllOffers()) {
        if (candidate && candidate->OfferID() == id) {
            offer = candidate;
            return true;
        }
    }
    // Clears the caller's pointer on a miss, so a pack from an earlier lookup is not mistaken for
    // the result.
    offer = nullptr;
    return false;
}

bool ChapterPacksManager::HasOffer(const std::string& offerId) {
    std::shared_ptr<ChapterPackOfferDefinition> offer;
    return TryGetOffer(offerId, offer);
}

// Answers only for packs in the current list: once a remote list drops a pack, the result is false
// even if the save still holds its purchase time.
bool ChapterPacksManager::TryGetLastBoughtTimeStamp(const std::string& offerId, base::runtime::DateTime& date) {
    std::shared_ptr<ChapterPackOfferDefinition> offer;
    if (TryGetOffer(offerId, offer)) return offer->TryGetLastBoughtTimeStamp(date);
    // An unknown id gives the same answer as a pack never bought: false with the minimum time.
    date = base::runtime::DateTime::MinValue;
    return false;
}

} // namespace quarnis
