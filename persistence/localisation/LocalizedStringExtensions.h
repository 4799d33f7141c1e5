#pragma once
// A localized string's translation, or an already translated text, with its "{[name]}" parameters
// filled from a name-to-text dictionary (a value that is itself a term is translated).

#include "platform/localisation/LocalizedString.h"

#include <string>
#include <unordered_map>

namespace quarnis {

class LocalizedStringExtensions {
public:
    using Parameters = std::unordered_map<std::string, std::string>;

    static std::string WithLocalizedParameters(const platform::localisation::LocalizedString& localizedString,
                                               const Parameters& parameters);
    static std::string WithLocalizedParameters(std::string translation, const Parameters& parameters);
};

} // namespace quarnis
