#pragma once
// Shows a universal translation term on a label: the term's colour (or the label's colour from when
// the component was created), its parameters through a parameter provider on the localize
// component's object, and the term through the localize component.

#include "persistence/localisation/ILocalizeParam.h"
#include "persistence/localisation/UniversalTranslationTerm.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/localisation/LabelLocalizer.h"

#include <memory>
#include <vector>

namespace quarnis {

class UniversalParamProvider;

class UniversalTranslationBehaviour : public engine::ScriptBehaviour {
public:
    engine::Ref<engine::RichTextLabel> Text;
    engine::Ref<platform::localisation::LabelLocalizer> Localize;

    void SetTranslation(const UniversalTranslationTerm& term);
    // With parameters, gives them to the provider (added on the localize component's object when
    // missing); with none, clears an existing provider's list.
    void SetParams(const std::vector<std::shared_ptr<ILocalizeParam>>& params);

    engine::Color DefaultColor() const { return _defaultColor; }

    template <class V>
    void Fields(V& v) {
        v("Text", Text);
        v("Localize", Localize);
    }

protected:
    void Awake() override;

private:
    engine::Ref<UniversalParamProvider> _paramProvider;
    engine::Color _defaultColor = engine::Color::White();
};

} // namespace quarnis
