#pragma once
// The three ways the helpers translate a term:
//  A  designer terms shown as they are: corrected for right-to-left languages, numbers included, no
//     parameters;
//  B  terms used as parameter values: corrected, numbers left out, no parameters;
//  C  terms composed into a format: corrected, numbers left out, parameters filled from the sources on
//     the composing component's scene object.

#include "platform/localisation/Localisation.h"
#include "platform/localisation/TranslationOptions.h"

#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace quarnis {

struct LocalizationCalls {
    static std::string TranslateShown(std::string_view term) {
        platform::localisation::TranslationOptions options;
        options.FixRightToLeft = platform::localisation::Localisation::IsRightToLeft();
        options.IgnoreNumbersInRightToLeft = false;
        options.ApplyParameters = false;
        return platform::localisation::Localisation::GetTranslation(term, options);
    }
    static std::string TranslateAsParameter(std::string_view term) {
        platform::localisation::TranslationOptions options;
        options.ApplyParameters = false;
        return platform::localisation::Localisation::GetTranslation(term, options);
    }
    static std::string TranslateComposed(std::string_view term, const engine::SceneObject* sources) {
        platform::localisation::TranslationOptions options;
        options.ParametersRoot = sources;
        return platform::localisation::Localisation::GetTranslation(term, options);
    }
};

} // namespace quarnis
