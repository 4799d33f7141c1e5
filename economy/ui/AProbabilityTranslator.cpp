/*
 * Splits the work in two: the subclass picks the term through GetTermForProbability, and the
 * shared code translates it with one fixed set of options, so all translators treat text alike.
 */
#include "economy/ui/AProbabilityTranslator.h"

#include "platform/localisation/Localisation.h"
#include "platform/localisation/TranslationOptions.h"

namespace quarnis {

std::string AProbabilityTranslator::GetTranslationForProbability(float normalizedProbability) const {
    platform::localisation::TranslationOptions options;
    options.FixRightToLeft = true;
    options.IgnoreNumbersInRightToLeft = true;
    options.ApplyParameters = false;
    return platform::localisation::Localisation::GetTranslation(GetTermForProbability(normalizedProbability), options);
}

} // namespace quarnis
