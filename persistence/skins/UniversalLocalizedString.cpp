#include "persistence/skins/UniversalLocalizedString.h"

#include "persistence/skins/GameFactorySkin.h"

namespace quarnis {

platform::localisation::LocalizedString UniversalLocalizedString::LocalizedString() const {
    // Both the switch and a reference are needed; with the switch on but no reference set, the own
    // string is used.
    if (switchByGameFactorySkin && localizedStringReference) return localizedStringReference->Current();
    return localizedString;
}

void UniversalLocalizedString::SetTerm(const std::string& term) {
    // Without clearing the switch, a set reference would keep hiding the new term.
    switchByGameFactorySkin = false;
    localizedString = platform::localisation::LocalizedString(term);
}

} // namespace quarnis
