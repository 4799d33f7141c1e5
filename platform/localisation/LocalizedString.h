#pragma once
// A term with its right-to-left options, as designers set it on a field. Its text is the term's
// translation in the current language, with the correction applied when the language is
// right-to-left and the string asks for it; parameters are left in place.

#include <string>

namespace platform::localisation {

class LocalizedString {
public:
    LocalizedString() = default;
    // The given term with the default options (corrected, numbers left out).
    explicit LocalizedString(std::string term) : _term(std::move(term)) {}

    const std::string& Term() const { return _term; }
    void SetTerm(std::string term) { _term = std::move(term); }
    bool FixRightToLeft() const { return _fixRightToLeft; }
    void SetFixRightToLeft(bool value) { _fixRightToLeft = value; }
    bool IgnoreNumbersInRightToLeft() const { return _ignoreNumbersInRightToLeft; }
    void SetIgnoreNumbersInRightToLeft(bool value) { _ignoreNumbersInRightToLeft = value; }
    bool IsEmpty() const { return _term.empty(); }

    // The translation in the current language; empty for an empty or unknown term.
    std::string ToString() const;

    friend bool operator==(const LocalizedString&, const LocalizedString&) = default;

    template <class V>
    void Fields(V& v) {
        v("Term", _term);
        v("FixRightToLeft", _fixRightToLeft);
        v("IgnoreNumbersInRightToLeft", _ignoreNumbersInRightToLeft);
    }

private:
    std::string _term;
    bool _fixRightToLeft = true;
    bool _ignoreNumbersInRightToLeft = true;
};

} // namespace platform::localisation
