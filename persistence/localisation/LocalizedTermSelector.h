#pragma once
// A term a designer picks; its translation is shown as it is (corrected for right-to-left languages,
// numbers included, no parameters).

#include "persistence/localisation/LocalizationCalls.h"

#include <string>

namespace quarnis {

class LocalizedTermSelector {
public:
    std::string Term;

    LocalizedTermSelector() = default;
    virtual ~LocalizedTermSelector() = default;
    LocalizedTermSelector(const LocalizedTermSelector&) = default;
    LocalizedTermSelector& operator=(const LocalizedTermSelector&) = default;

    std::string GetTranslation() const { return LocalizationCalls::TranslateShown(Term); }

    template <class V>
    void Fields(V& v) {
        v("Term", Term);
    }
    template <class V>
    void JsonMembers(V& v) {
        v("Term", Term);
    }
};

} // namespace quarnis
