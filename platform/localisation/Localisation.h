#pragma once
// The localisation package: the languages with their terms, the current language, translation with
// the three switches of TranslationOptions (in the current or a named language), the filling of
// "{[name]}" parameters, and the event raised whenever every text is localised anew (as when the
// language changes).
//
// The languages come from the data asset "localisation/Languages" (LanguageList), loaded on first use;
// code may add more. Parameters are filled from a dictionary, from the parameter sources on a scene
// object (IParameterSource, asked in component order), or from a callback asked once per placeholder
// in order of appearance. A placeholder that gets no answer stays as it is; inserted values are not
// searched again. With translateTermValues, a value that is a term of the current language is replaced
// by its translation.
//
// Main thread only.

#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/TranslationOptions.h"

#include "base/signals/Signal.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {
class SceneObject;
}

namespace platform::localisation {

// A callback that answers a placeholder's name with its value or none; borrowed for one call.
class ParameterCallback {
public:
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, ParameterCallback> &&
                 std::is_invocable_r_v<std::optional<std::string>, F&, std::string_view>)
    ParameterCallback(F&& callback) // NOLINT(google-explicit-constructor): passed like a lambda
        : _object(const_cast<void*>(static_cast<const void*>(&callback))),
          _call([](void* object, std::string_view name) -> std::optional<std::string> {
              return (*static_cast<std::remove_reference_t<F>*>(object))(name);
          }) {}

    std::optional<std::string> operator()(std::string_view name) const { return _call(_object, name); }

private:
    void* _object;
    std::optional<std::string> (*_call)(void*, std::string_view);
};

class Localisation {
public:
    static constexpr const char* LANGUAGES_PATH = "localisation/Languages";
    static constexpr std::string_view PARAMETER_OPEN = "{[";
    static constexpr std::string_view PARAMETER_CLOSE = "]}";

    using RightToLeftCorrection = std::string (*)(std::string_view text, bool ignoreNumbers);

    static const std::vector<std::shared_ptr<LanguageTerms>>& Languages();
    // Adds a language, replacing one of the same name; the first language becomes the current one.
    static void AddLanguage(std::shared_ptr<LanguageTerms> language);
    static std::shared_ptr<LanguageTerms> FindLanguage(std::string_view name);

    // The current language's name; empty when there is none.
    static std::string CurrentLanguage();
    // False (and no change) for a language that is not known; a change localises everything anew.
    static bool SetCurrentLanguage(std::string_view name);
    static bool IsRightToLeft();

    // The term's translation in the current language, or in the named one.
    static bool TryGetTranslation(std::string_view term, std::string& translation,
                                  const TranslationOptions& options = {}, std::string_view language = {});
    // Empty for an unknown term or language.
    static std::string GetTranslation(std::string_view term, const TranslationOptions& options = {},
                                      std::string_view language = {});
    static bool HasTerm(std::string_view term) { return FindTerm(term) != nullptr; }

    // The right-to-left correction of a text (the identity unless one is installed; none restores it).
    static std::string FixRightToLeft(std::string_view text, bool ignoreNumbers);
    static void SetRightToLeftCorrection(RightToLeftCorrection correction);

    static void ApplyParameters(std::string& text, const std::unordered_map<std::string, std::string>& parameters,
                                bool translateTermValues = true);
    static void ApplyParameters(std::string& text, const engine::SceneObject* root, bool translateTermValues = true);
    static void ApplyParameters(std::string& text, ParameterCallback answer, bool translateTermValues = true);

    // Raised by LocalizeAll: every localize component shows its term again.
    static base::signals::Signal<>& OnLocalizeAll();
    static void LocalizeAll();

private:
    static const std::string* FindTerm(std::string_view term);
};

} // namespace platform::localisation
