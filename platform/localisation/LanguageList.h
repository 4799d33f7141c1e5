#pragma once
// The languages the game ships, as the data asset "localisation/Languages": the language assets in
// order and the name of the one to start with (the first when none is named).

#include "platform/localisation/LanguageTerms.h"

#include "engine/assets/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::localisation {

class LanguageList : public engine::Asset {
public:
    const std::vector<std::shared_ptr<LanguageTerms>>& Languages() const { return _Languages; }
    const std::string& StartLanguage() const { return _StartLanguage; }

    template <class V>
    void Fields(V& v) {
        v("Languages", _Languages);
        v("StartLanguage", _StartLanguage);
    }

private:
    std::vector<std::shared_ptr<LanguageTerms>> _Languages;
    std::string _StartLanguage;
};

} // namespace platform::localisation
