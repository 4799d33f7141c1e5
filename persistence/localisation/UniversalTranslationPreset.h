#pragma once
// A universal translation authored as an asset: term, colour (from a shared colour style when one is
// set), priority; it produces the term without parameters.

#include "persistence/localisation/UniversalTranslationTerm.h"

#include "core/platform/ColorStylePreset.h"

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"

#include <memory>
#include <string>

namespace quarnis {

class UniversalTranslationPreset : public engine::Asset {
public:
    std::string Term;
    bool ChangeColor = false;
    std::shared_ptr<ColorStylePreset> ColorStyle;
    engine::Color TextColor = engine::Color::White();
    int Priority = 0;

    UniversalTranslationTerm GetUniversalTranslation() const { return GetUniversalTranslation(Priority); }
    UniversalTranslationTerm GetUniversalTranslation(int overridePriority) const {
        UniversalTranslationTerm term(Term, overridePriority, {});
        term.ChangeColor = ChangeColor;
        term.TextColor = ColorStyle ? ColorStyle->Color : TextColor;
        return term;
    }

    template <class V>
    void Fields(V& v) {
        v("Term", Term);
        v("ChangeColor", ChangeColor);
        v("ColorStyle", ColorStyle);
        v("TextColor", TextColor);
        v("Priority", Priority);
    }
};

} // namespace quarnis
