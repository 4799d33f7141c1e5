/*
 * Builds the pack's visible texts by putting the chapter's name into the translated terms, and
 * reads its last purchase time from the app save. The texts are composed anew on each call, so
 * nothing here has to be refreshed after a term or the chapter changes.
 */
#include "meta/shop/ChapterPackOfferDefinition.h"

#include "persistence/localisation/LocalizedStringExtensions.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "base/json/JsonTypeRegistration.h"
#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ChapterPackOfferDefinition, "Quarnis.ChapterPackOfferDefinition", "Quarnis", IAPOfferDefinition)
    .Extension(typeid(::base::json::JsonTypeHooks), &::base::json::JsonTypeHooksFor<ChapterPackOfferDefinition>::Table);

namespace {

// Must match the parameter name written in the translations of both terms.
constexpr const char* ChapterNameParameter = "ChapterName";

} // namespace

std::string ChapterPackOfferDefinition::ChapterNameLocalized() const {
    return chapter ? chapter->NameLocalized().ToString() : std::string("Undefined");
}

std::string ChapterPackOfferDefinition::OfferNameLocalized() const {
    return LocalizedStringExtensions::WithLocalizedParameters(offerNameLocalized.GetTranslation(),
                                                              {{ChapterNameParameter, ChapterNameLocalized()}});
}

std::string ChapterPackOfferDefinition::OfferDescriptionLocalized() const {
    return LocalizedStringExtensions::WithLocalizedParameters(offerDescriptionLocalized.GetTranslation(),
                                                              {{ChapterNameParameter, ChapterNameLocalized()}});
}

bool ChapterPackOfferDefinition::TryGetLastBoughtTimeStamp(base::runtime::DateTime& time) const {
    // Set first, so the caller gets a defined time even when no save is loaded and the lookup
    // below never runs.
    time = base::runtime::DateTime::MinValue;
    // The loaded check comes before AppData is asked for; a missing save then ends in false
    // through the null test.
    const AppDataSO* app = SaveData::IsLoaded() ? SaveData::AppData() : nullptr;
    return app != nullptr && app->TryGetConditionalOfferLastBoughtTimeStamp(_offerID, time);
}

} // namespace quarnis
