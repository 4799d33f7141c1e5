/*
 * Builds the title and description of a material currency by reading the item type's name anew on
 * each call and handing it to the localised term as a parameter.
 */
#include "economy/currencies/MaterialCurrencySkin.h"

#include "persistence/localisation/LocalizedStringExtensions.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(MaterialCurrencySkin, "Quarnis.MaterialCurrencySkin", "Quarnis", CurrencySkin);

std::string MaterialCurrencySkin::ItemTypeNameLocalized() const {
    const IItemTypeNameLocalized* type = itemType.Value();
    // The fallback is plain text and not a localised term, so it reads the same in any language.
    return type != nullptr ? type->NameLocalized().ToString() : std::string("Undefined");
}

std::string MaterialCurrencySkin::CurrencyTitle() const {
    return LocalizedStringExtensions::WithLocalizedParameters(TitleTerm(), {{"ItemType", ItemTypeNameLocalized()}});
}

std::string MaterialCurrencySkin::CurrencyDescription() const {
    return LocalizedStringExtensions::WithLocalizedParameters(DescriptionTerm(),
                                                              {{"ItemType", ItemTypeNameLocalized()}});
}

} // namespace quarnis
