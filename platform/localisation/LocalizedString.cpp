/*
 * Copies the two switches into TranslationOptions and names no language, which selects the current
 * one; each call looks the term up afresh, so no text outlives a language change.
 */
#include "platform/localisation/LocalizedString.h"

#include "platform/localisation/Localisation.h"
#include "platform/localisation/TranslationOptions.h"

namespace platform::localisation {

std::string LocalizedString::ToString() const {
    TranslationOptions options;
    options.FixRightToLeft = _fixRightToLeft;
    options.IgnoreNumbersInRightToLeft = _ignoreNumbersInRightToLeft;
    options.ApplyParameters = false;
    return Localisation::GetTranslation(_term, options);
}

} // namespace platform::localisation
