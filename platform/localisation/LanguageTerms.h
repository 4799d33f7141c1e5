#pragma once
// One language's terms as a data asset: its name ("English (United States)"), code, right-to-left
// flag, and a list of terms with their translations. A term listed twice keeps its first translation
// and the repeat is reported with the file and the entry.

#include "engine/assets/Asset.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::localisation {

struct TermEntry {
    std::string Term;
    std::string Translation;

    template <class V>
    void Fields(V& v) {
        v("Term", Term);
        v("Translation", Translation);
    }
};

class LanguageTerms : public engine::Asset {
public:
    const std::string& LanguageName() const { return _LanguageName; }
    const std::string& LanguageCode() const { return _LanguageCode; }
    bool RightToLeft() const { return _RightToLeft; }
    const std::vector<TermEntry>& Terms() const { return _Terms; }

    void SetLanguage(std::string name, std::string code, bool rightToLeft);
    // Adds the term or replaces its translation.
    void SetTerm(const std::string& term, std::string translation);

    // The translation of the term; null when the language does not have it.
    const std::string* Find(std::string_view term) const;
    std::size_t Count() const { return _index.size(); }

    template <class V>
    void Fields(V& v) {
        v("LanguageName", _LanguageName);
        v("LanguageCode", _LanguageCode);
        v("RightToLeft", _RightToLeft);
        v("Terms", _Terms);
    }
    void OnAfterDeserialize() { _indexBuilt = false; }

protected:
    void Awake() override { BuildIndex(); }

private:
    void BuildIndex() const;

    std::string _LanguageName;
    std::string _LanguageCode;
    bool _RightToLeft = false;
    std::vector<TermEntry> _Terms;

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    // Term to its position in the list.
    mutable std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> _index;
    mutable bool _indexBuilt = false;
};

} // namespace platform::localisation
