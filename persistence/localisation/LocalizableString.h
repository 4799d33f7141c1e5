#pragma once
// Either a term or a literal text, as a designer sets it. Applied to a label, a term goes to the
// label's localize component (enabled), a literal straight into the label (the component disabled).

#include "persistence/localisation/LocalizationCalls.h"

#include <string>

namespace engine {
class RichTextLabel;
}
namespace platform::localisation {
class LabelLocalizer;
}

namespace quarnis {

class LocalizableTarget;

class LocalizableString {
public:
    LocalizableString() = default;
    static LocalizableString FromTerm(std::string term) {
        LocalizableString value;
        value._isTerm = true;
        value._term = std::move(term);
        return value;
    }
    static LocalizableString FromText(std::string text) {
        LocalizableString value;
        value._stringValue = std::move(text);
        return value;
    }

    bool IsTerm() const { return _isTerm; }
    const std::string& TermValue() const { return _term; }
    const std::string& StringValue() const { return _stringValue; }

    // The term shown as it is (corrected for right-to-left languages, numbers included), or the literal.
    std::string GetTranslation() const { return _isTerm ? LocalizationCalls::TranslateShown(_term) : _stringValue; }
    std::string ToString() const { return GetTranslation(); }

    void ApplyTo(const LocalizableTarget& target) const;
    void ApplyTo(engine::RichTextLabel* textField, platform::localisation::LabelLocalizer* localize) const;

    template <class V>
    void Fields(V& v) {
        v("_isTerm", _isTerm);
        v("_term", _term);
        v("_stringValue", _stringValue);
    }

private:
    bool _isTerm = false;
    std::string _term;
    std::string _stringValue;
};

} // namespace quarnis
