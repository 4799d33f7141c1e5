#include "persistence/localisation/FormatTranslations.h"

#include "persistence/localisation/LocalizationCalls.h"
#include "persistence/localisation/RichTextBuilder.h"
#include "persistence/localisation/UniversalParamProvider.h"

#include "core/data/TempList.h"

#include "base/runtime/Delegate.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "platform/localisation/Localisation.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(FormatTranslations, "Vanto.Localisation.FormatTranslations", "Vanto", engine::ScriptBehaviour);

using platform::localisation::Localisation;

void FormatTranslations::Awake() {
    Localisation::OnLocalizeAll().AddListener(
        base::runtime::Delegate<void()>::Bind(this, &FormatTranslations::Refresh));
    Provider();
}

void FormatTranslations::OnDestroy() {
    Localisation::OnLocalizeAll().RemoveListener(
        base::runtime::Delegate<void()>::Bind(this, &FormatTranslations::Refresh));
}

UniversalParamProvider* FormatTranslations::Provider() {
    if (!_paramProvider) _paramProvider = GetSceneObject()->GetOrAddComponent<UniversalParamProvider>();
    return _paramProvider.Get();
}

void FormatTranslations::SetTranslations(std::vector<FormatParam> translations) {
    _listOfTranslations = std::move(translations);
    Refresh();
}

void FormatTranslations::SetTranslations(const std::vector<UniversalTranslationTerm>& translations) {
    std::vector<FormatParam> params;
    params.reserve(translations.size());
    for (const UniversalTranslationTerm& term : translations) params.emplace_back(term);
    SetTranslations(std::move(params));
}

std::string FormatTranslations::Piece(const FormatParam& param, UniversalParamProvider& provider) {
    if (param.HasTranslation) {
        provider.Params = param.Translation.LocalizeParams;
        std::string text = LocalizationCalls::TranslateComposed(param.Translation.Term, GetSceneObject());
        if (!param.Translation.ChangeColor) return text;
        std::string colored = "<color=#";
        RichTextBuilder::AppendHexRGB(colored, param.Translation.TextColor);
        colored.push_back('>');
        colored += text;
        colored += "</color>";
        return colored;
    }
    if (!param.LocalizeParam) return std::string();
    std::string text = std::string(Localisation::PARAMETER_OPEN) + param.LocalizeParam->ParamName() +
                       std::string(Localisation::PARAMETER_CLOSE);
    provider.Params = {param.LocalizeParam};
    Localisation::ApplyParameters(text, GetSceneObject(), true);
    return text;
}

void FormatTranslations::Refresh() {
    UniversalParamProvider* provider = Provider();
    if (!_listOfTranslations || !provider) return;
    auto pieces = TempList<std::string>::Get();
    for (const FormatParam& param : *_listOfTranslations) pieces->Add(Piece(param, *provider));

    std::string text = Format;
    std::size_t next = 0;
    const std::vector<std::string>& items = pieces->Items();
    Localisation::ApplyParameters(
        text,
        [&](std::string_view) -> std::optional<std::string> {
            return next < items.size() ? items[next++] : std::string();
        },
        false);
    if (engine::RichTextLabel* label = Text.Get()) label->SetText(std::move(text));
}

} // namespace quarnis
