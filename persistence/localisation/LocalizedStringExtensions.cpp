#include "persistence/localisation/LocalizedStringExtensions.h"

#include "platform/localisation/Localisation.h"

namespace quarnis {

std::string
LocalizedStringExtensions::WithLocalizedParameters(const platform::localisation::LocalizedString& localizedString,
                                                   const Parameters& parameters) {
    return WithLocalizedParameters(localizedString.ToString(), parameters);
}

std::string LocalizedStringExtensions::WithLocalizedParameters(std::string translation, const Parameters& parameters) {
    platform::localisation::Localisation::ApplyParameters(translation, parameters, true);
    return translation;
}

} // namespace quarnis
