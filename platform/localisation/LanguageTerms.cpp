/*
 * Stores one language's terms in a list and finds them through a lazily built hash index of
 * positions. Lookups and edits call BuildIndex first, which does nothing until deserialisation
 * marks the index stale again.
 */
#include "platform/localisation/LanguageTerms.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

namespace platform::localisation {

ENGINE_REGISTER_TYPE(LanguageTerms, "Localisation.LanguageTerms", "Localisation", engine::Asset);

void LanguageTerms::SetLanguage(std::string name, std::string code, bool rightToLeft) {
    _LanguageName = std::move(name);
    _LanguageCode = std::move(code);
    _RightToLeft = rightToLeft;
}

void LanguageTerms::SetTerm(const std::string& term, std::string translation) {
    // Without the index, a term already in the list would look new and be appended twice.
    BuildIndex();
    if (auto it = _index.find(term); it != _index.end()) {
        _Terms[it->second].Translation = std::move(translation);
        return;
    }
    // The size before the append is the new entry's position: with three entries, the term maps to
    // 3.
    _index.emplace(term, _Terms.size());
    _Terms.push_back(TermEntry{term, std::move(translation)});
}

const std::string* LanguageTerms::Find(std::string_view term) const {
    BuildIndex();
    auto it = _index.find(term);
    return it == _index.end() ? nullptr : &_Terms[it->second].Translation;
}

void LanguageTerms::BuildIndex() const {
    if (_indexBuilt) return;
    _indexBuilt = true;
    _index.clear();
    _index.reserve(_Terms.size());
    for (std::size_t i = 0; i < _Terms.size(); ++i) {
        // emplace refuses a key it already holds, so a repeated entry stays in the list but Find
        // cannot reach it.
        if (_index.emplace(_Terms[i].Term, i).second) continue;
        engine::Log::Error("[Localisation] " + (Path().empty() ? Name() : Path()) + ": Terms[" + std::to_string(i) +
                               "] repeats the term '" + _Terms[i].Term + "'; the first translation is kept",
                           this);
    }
}

} // namespace platform::localisation
