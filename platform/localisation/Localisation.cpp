/*
 * Keeps one process-wide State and answers lookups and translations from it. Calls that need a
 * language go through Loaded(), which reads the shipped list once and feeds it to AddLanguage and
 * SetCurrentLanguage; the correction and the event use S() directly and load nothing. A
 * translation picks its language, copies the term's text, fills the placeholders and then corrects
 * the direction. The other two ApplyParameters overloads wrap their source in a callback and leave
 * the scanning to the callback overload.
 */
#include "platform/localisation/Localisation.h"

#include "platform/localisation/IParameterSource.h"
#include "platform/localisation/LanguageList.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"

#include <algorithm>
#include <utility>

namespace platform::localisation {

namespace {

struct State {
    bool loaded = false;
    std::vector<std::shared_ptr<LanguageTerms>> languages;
    std::shared_ptr<LanguageTerms> current;
    Localisation::RightToLeftCorrection correction = nullptr;
    base::signals::Signal<> onLocalizeAll;
};

// Never freed: assets released while the process exits may still reach it.
State& S() {
    static State* state = [] {
        // The callback empties the state in place and keeps the object, so references from S()
        // stay valid. With loaded back to false, the next call to Loaded() reads the list again.
        engine::Statics::Register("platform.Localisation", [] {
            // Taken out first: releasing a language may reach this state again.
            std::vector<std::shared_ptr<LanguageTerms>> languages = std::move(state->languages);
            std::shared_ptr<LanguageTerms> current = std::move(state->current);
            state->languages.clear();
            state->loaded = false;
            state->correction = nullptr;
            state->onLocalizeAll.RemoveAllListeners();
        });
        return new State();
    }();
    return *state;
}

// The shipped languages, once.
State& Loaded() {
    State& state = S();
    if (state.loaded) return state;
    // Set before the work because AddLanguage and SetCurrentLanguage call Loaded() again and would
    // otherwise recurse without end. It also means that a missing list is reported once and not
    // retried until the state is reset.
    state.loaded = true;
    std::shared_ptr<LanguageList> list = engine::Resources::Load<LanguageList>(Localisation::LANGUAGES_PATH);
    if (!list) {
        engine::Log::Error(std::string("[Localisation] no language list at '") + Localisation::LANGUAGES_PATH +
                           "'; no language is loaded");
        return state;
    }
    for (const std::shared_ptr<LanguageTerms>& language : list->Languages()) {
        if (language) Localisation::AddLanguage(language);
    }
    // Runs after the languages are added, since the name is looked up among them. An unknown name
    // leaves the current language as it was, normally the first in the list. A start language
    // other than the current one raises the localise event during loading.
    if (!list->StartLanguage().empty() && !Localisation::SetCurrentLanguage(list->StartLanguage())) {
        engine::Log::Error("[Localisation] " + list->Path() + ": the start language '" + list->StartLanguage() +
                           "' is not in its list");
    }
    return state;
}

// An empty name means the current language, which may be null; an unknown name gives null. Names
// are compared exactly, including case.
std::shared_ptr<LanguageTerms> LanguageNamed(std::string_view name) {
    State& state = Loaded();
    if (name.empty()) return state.current;
    for (const auto& language : state.languages) {
        if (language->LanguageName() == name) return language;
    }
    return nullptr;
}

// Leaves the value alone when it is no term of the current language. The current language is used
// even while a text from another, named language is being filled.
void TranslateTermValue(std::string& value, bool translateTermValues) {
    if (!translateTermValues || value.empty()) return;
    State& state = Loaded();
    if (!state.current) return;
    if (const std::string* translation = state.current->Find(value)) value = *translation;
}

} // namespace

const std::vector<std::shared_ptr<LanguageTerms>>& Localisation::Languages() { return Loaded().languages; }

// A replacement keeps the old language's place in the list. Neither adding nor replacing raises
// the localise event; callers that need texts refreshed call LocalizeAll.
void Localisation::AddLanguage(std::shared_ptr<LanguageTerms> language) {
    if (!language) return;
    // The shipped languages first, so that this one replaces theirs and not the other way round.
    State& state = Loaded();
    auto same = std::find_if(state.languages.begin(), state.languages.end(),
                             [&](const auto& known) { return known->LanguageName() == language->LanguageName(); });
    if (same != state.languages.end()) {
        // Compared before the slot is overwritten; afterwards the old pointer would be gone and
        // the current language would keep pointing at the replaced object.
        if (state.current == *same) state.current = language;
        *same = std::move(language);
        return;
    }
    state.languages.push_back(language);
    if (!state.current) state.current = std::move(language);
}

// Unlike LanguageNamed, an empty name finds nothing here, so SetCurrentLanguage refuses it instead
// of selecting the language already current.
std::shared_ptr<LanguageTerms> Localisation::FindLanguage(std::string_view name) {
    return name.empty() ? nullptr : LanguageNamed(name);
}

std::string Localisation::CurrentLanguage() {
    const std::shared_ptr<LanguageTerms>& current = Loaded().current;
    return current ? current->LanguageName() : std::string();
}

bool Localisation::SetCurrentLanguage(std::string_view name) {
    std::shared_ptr<LanguageTerms> language = FindLanguage(name);
    if (!language) return false;
    State& state = S();
    // Selecting the current language again succeeds without raising the event.
    if (state.current == language) return true;
    state.current = std::move(language);
    // Comes after the assignment so that listeners asking for translations already get the new
    // language.
    LocalizeAll();
    return true;
}

bool Localisation::IsRightToLeft() {
    const std::shared_ptr<LanguageTerms>& current = Loaded().current;
    return current && current->RightToLeft();
}

const std::string* Localisation::FindTerm(std::string_view term) {
    const std::shared_ptr<LanguageTerms>& current = Loaded().current;
    return current ? current->Find(term) : nullptr;
}

// On failure the translation is left empty, whatever it held before. The language's own direction
// decides on the correction, not that of the current language.
bool Localisation::TryGetTranslation(std::string_view term, std::string& translation, const TranslationOptions& options,
                                     std::string_view language) {
    translation.clear();
    std::shared_ptr<LanguageTerms> terms = LanguageNamed(language);
    const std::string* found = terms ? terms->Find(term) : nullptr;
    if (!found) return false;
    translation = *found;
    // Filled before the correction, so that the inserted values are corrected with the rest and
    // the placeholder marks are still intact when searched for.
    if (options.ApplyParameters && options.ParametersRoot) ApplyParameters(translation, options.ParametersRoot);
    if (options.FixRightToLeft && terms->RightToLeft())
        translation = FixRightToLeft(translation, options.IgnoreNumbersInRightToLeft);
    return true;
}

// The result flag is dropped, so a term whose translation is empty looks the same as an unknown
// one; TryGetTranslation tells them apart.
std::string Localisation::GetTranslation(std::string_view term, const TranslationOptions& options,
                                         std::string_view language) {
    std::string translation;
    TryGetTranslation(term, translation, options, language);
    return translation;
}

std::string Localisation::FixRightToLeft(std::string_view text, bool ignoreNumbers) {
    RightToLeftCorrection correction = S().correction;
    return correction ? correction(text, ignoreNumbers) : std::string(text);
}

void Localisation::SetRightToLeftCorrection(RightToLeftCorrection correction) { S().correction = correction; }

// Works left to right in place. In "Hi {[a]}!" the mark opens at 3, the name starts at 5 and
// closes at 6; the answer "Bob" replaces five characters from 3, giving "Hi Bob!", and the search
// resumes at 6.
void Localisation::ApplyParameters(std::string& text, ParameterCallback answer, bool translateTermValues) {
    std::size_t from = 0;
    while (true) {
        const std::size_t open = text.find(PARAMETER_OPEN, from);
        if (open == std::string::npos) return;
        const std::size_t nameStart = open + PARAMETER_OPEN.size();
        const std::size_t close = text.find(PARAMETER_CLOSE, nameStart);
        // With no closing mark left, no later placeholder can be complete either, so the remaining
        // text stays as it is.
        if (close == std::string::npos) return;
        const std::string name = text.substr(nameStart, close - nameStart);
        std::optional<std::string> value = answer(name);
        if (!value) {
            from = close + PARAMETER_CLOSE.size();
            continue;
        }
        TranslateTermValue(*value, translateTermValues);
        text.replace(open, close + PARAMETER_CLOSE.size() - open, *value);
        // Resuming behind the inserted value keeps marks inside it from being expanded, so a value
        // that contains its own placeholder cannot loop forever.
        from = open + value->size();
    }
}

void Localisation::ApplyParameters(std::string& text, const std::unordered_map<std::string, std::string>& parameters,
                                   bool translateTermValues) {
    ApplyParameters(
        text,
        [&parameters](std::string_view name) -> std::optional<std::string> {
            // The map's default hash takes only std::string keys, hence the copy of the name.
            auto it = parameters.find(std::string(name));
            if (it == parameters.end()) return std::nullopt;
            return it->second;
        },
        translateTermValues);
}

void Localisation::ApplyParameters(std::string& text, const engine::SceneObject* root, bool translateTermValues) {
    // A text without an opening mark returns before the object's components are gathered.
    if (!engine::IsAlive(root) || text.find(PARAMETER_OPEN) == std::string::npos) return;
    std::vector<IParameterSource*> sources = root->GetComponents<IParameterSource>();
    if (sources.empty()) return;
    ApplyParameters(
        text,
        [&sources](std::string_view name) -> std::optional<std::string> {
            // The first source with an answer wins, even if that answer is an empty string; later
            // sources are not asked.
            for (IParameterSource* source : sources) {
                if (std::optional<std::string> value = source->GetParameterValue(name)) return value;
            }
            return std::nullopt;
        },
        translateTermValues);
}

base::signals::Signal<>& Localisation::OnLocalizeAll() { return S().onLocalizeAll; }

void Localisation::LocalizeAll() { S().onLocalizeAll.Dispatch(); }

} // namespace platform::localisation
