/*
 * Both methods hand the language name to Localisation first and change the preferences only on its
 * answer, so a name is stored only after Localisation has accepted it.
 */
#include "menus/windows/LanguagePreference.h"

#include "platform/localisation/Localisation.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace quarnis {

using platform::localisation::Localisation;

void LanguagePreference::ApplySaved() {
    const std::string kept = engine::Prefs::GetString(Key);
    // With nothing kept, the check ends before Localisation is asked.
    if (kept.empty() || Localisation::SetCurrentLanguage(kept)) return;
    engine::Log::Warning("[LanguagePreference] the kept language '" + kept + "' is not known; it is dropped");
    engine::Prefs::DeleteKey(Key);
    engine::Prefs::Save();
}

bool LanguagePreference::Choose(const std::string& language) {
    if (!Localisation::SetCurrentLanguage(language)) return false;
    engine::Prefs::SetString(Key, language);
    engine::Prefs::Save();
    return true;
}

} // namespace quarnis
