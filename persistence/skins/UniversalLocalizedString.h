#pragma once
// A localized-string field that a designer can switch to a skin reference: then its value is the
// reference's value in the current skin (the empty localized string when the skin has none), else its
// own localized string. Setting a term switches it back to its own, made from that term.

#include "persistence/skins/GameFactoryLocalizedStringReference.h"

#include "platform/localisation/LocalizedString.h"

#include <memory>
#include <string>

namespace quarnis {

struct UniversalLocalizedString {
    bool switchByGameFactorySkin = false;
    platform::localisation::LocalizedString localizedString;
    std::shared_ptr<GameFactoryLocalizedStringReference> localizedStringReference;

    platform::localisation::LocalizedString LocalizedString() const;
    std::string Term() const { return LocalizedString().Term(); }
    void SetTerm(const std::string& term);
    // The translation of LocalizedString in the current language.
    std::string ToString() const { return LocalizedString().ToString(); }
    operator platform::localisation::LocalizedString() const { return LocalizedString(); }

    template <class V>
    void Fields(V& v) {
        v("switchByGameFactorySkin", switchByGameFactorySkin);
        v("localizedString", localizedString);
        v("localizedStringReference", localizedStringReference);
    }
};

} // namespace quarnis
