/*
 * Puts the translation of a term into the label on the same object, both on request and whenever
 * the package localises everything. The component listens from Awake to OnDestroy, so events also
 * reach it while disabled; OnLocalize ignores those, and OnEnable forces a new pass to catch up.
 */
#include "platform/localisation/LabelLocalizer.h"

#include "platform/localisation/Localisation.h"

#include "base/runtime/Delegate.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"

namespace platform::localisation {

ENGINE_REGISTER_TYPE(LabelLocalizer, "Localisation.LabelLocalizer", "Localisation", engine::Behaviour);

void LabelLocalizer::Awake() {
    Localisation::OnLocalizeAll().AddListener(
        base::runtime::Delegate<void()>::Bind(this, &LabelLocalizer::OnLocalizeAll));
}

void LabelLocalizer::OnDestroy() {
    // Binds the same object and method as Awake did, to name the listener being removed.
    Localisation::OnLocalizeAll().RemoveListener(
        base::runtime::Delegate<void()>::Bind(this, &LabelLocalizer::OnLocalizeAll));
}

void LabelLocalizer::SetTerm(std::string term) {
    _term = std::move(term);
    OnLocalize(true);
}

void LabelLocalizer::OnLocalize(bool force) {
    if (!IsActiveAndEnabled() || _term.empty()) return;
    // Only the term is compared, not the text, so a changed parameter value or language shows only
    // with force.
    if (!force && _term == _lastShownTerm) return;
    TranslationOptions options;
    options.ParametersRoot = GetSceneObject();
    const std::string text = Localisation::GetTranslation(_term, options);
    _lastShownTerm = _term;
    // The rich-text label wins when the object has both kinds.
    if (auto* label = GetComponent<engine::RichTextLabel>()) {
        label->SetText(text);
    } else if (auto* plain = GetComponent<engine::Text>()) {
        plain->SetText(text);
    }
}

} // namespace platform::localisation
