/*
 * Pushes a term to a label in a fixed order: colour, then parameters, then the term itself. The
 * parameters travel through a provider component that is looked up on the localize component,
 * added only when needed, and kept for later calls.
 */
#include "persistence/localisation/UniversalTranslationBehaviour.h"

#include "persistence/localisation/UniversalParamProvider.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(UniversalTranslationBehaviour, "Vanto.Localisation.UniversalTranslationBehaviour", "Vanto",
                     engine::ScriptBehaviour);

void UniversalTranslationBehaviour::Awake() {
    // Captured once, before terms recolour the label; without a label the default stays white.
    if (engine::RichTextLabel* label = Text.Get()) _defaultColor = label->GetColor();
}

void UniversalTranslationBehaviour::SetTranslation(const UniversalTranslationTerm& term) {
    // A term without its own colour restores the default, so the previous term's colour does not
    // linger.
    if (engine::RichTextLabel* label = Text.Get()) label->SetColor(term.ChangeColor ? term.TextColor : _defaultColor);
    // The provider must hold the new parameters before SetTerm, or the term could be shown with
    // the old ones.
    SetParams(term.LocalizeParams);
    if (platform::localisation::LabelLocalizer* localize = Localize.Get()) localize->SetTerm(term.Term);
}

void UniversalTranslationBehaviour::SetParams(const std::vector<std::shared_ptr<ILocalizeParam>>& params) {
    platform::localisation::LabelLocalizer* localize = Localize.Get();
    // Looked up even for an empty list, so that a provider already on the object is cleared too.
    if (!_paramProvider && localize) _paramProvider = localize->GetComponent<UniversalParamProvider>();
    if (params.empty()) {
        if (UniversalParamProvider* provider = _paramProvider.Get()) provider->Params.clear();
        return;
    }
    if (!_paramProvider && localize)
        _paramProvider = localize->GetSceneObject()->AddComponent<UniversalParamProvider>();
    // Copies the list but shares the parameter objects with the term; it does not itself refresh
    // the label.
    if (UniversalParamProvider* provider = _paramProvider.Get()) provider->Params = params;
}

} // namespace quarnis
