#pragma once
// Composes several translations into one format text on a label. Each piece is a translation (its
// parameters through the parameter provider on this object, coloured when the term says so) or a
// single parameter's value; the format's placeholders receive the pieces in their order of appearance,
// whatever their names, and the empty text once the pieces run out. It composes again when its pieces
// are set and whenever the package localises everything anew.

#include "persistence/localisation/FormatParam.h"
#include "persistence/localisation/UniversalTranslationTerm.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/RichTextLabel.h"

#include <optional>
#include <string>
#include <vector>

namespace quarnis {

class UniversalParamProvider;

class FormatTranslations : public engine::ScriptBehaviour {
public:
    engine::Ref<engine::RichTextLabel> Text;
    std::string Format = "{[1]}: {[2]}";

    void SetTranslations(std::vector<FormatParam> translations);
    void SetTranslations(const std::vector<UniversalTranslationTerm>& translations);
    void Refresh();

    template <class V>
    void Fields(V& v) {
        v("Text", Text);
        v("Format", Format);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    UniversalParamProvider* Provider();
    std::string Piece(const FormatParam& param, UniversalParamProvider& provider);

    std::optional<std::vector<FormatParam>> _listOfTranslations;
    engine::Ref<UniversalParamProvider> _paramProvider;
};

} // namespace quarnis
