/*
 * Looks up the current language in the authored pairs each time the view is shown and puts the
 * matching flag on the target image.
 */
#include "visuals/scripts/LanguageImageSwitcher.h"

#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/Localisation.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(LanguageImageSwitcher, "Quarnis.LanguageImageSwitcher", "Quarnis", AViewBehaviour);

std::vector<LanguageSpritePair> LanguageImageSwitcher::GetLanguages() {
    std::vector<LanguageSpritePair> pairs;
    for (const auto& language : platform::localisation::Localisation::Languages()) {
        // Empty entries are skipped; the pairs come back with a language and no flag yet.
        if (language) pairs.emplace_back(language->LanguageName());
    }
    return pairs;
}

void LanguageImageSwitcher::OnShow() {
    AViewBehaviour::OnShow();
    const std::string current = platform::localisation::Localisation::CurrentLanguage();
    engine::Image* image = target.Get();
    if (!image) return;
    for (const LanguageSpritePair& pair : definitions) {
        // The match is on exact text, and the first one ends the search, so later duplicates are
        // never used.
        if (pair.language != current) continue;
        image->SetSprite(pair.flag);
        return;
    }
}

} // namespace quarnis
