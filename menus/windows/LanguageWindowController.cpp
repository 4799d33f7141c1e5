/*
 * Fills the language list from Localisation and keeps its buttons in step with the current
 * language. Opening the window adds the missing buttons; a click goes through ChooseLanguage to
 * LanguagePreference, and both paths end in Refresh. The button and language vectors are parallel:
 * index i in both belongs to the same language.
 */
#include "menus/windows/LanguageWindowController.h"

#include "menus/windows/LanguagePreference.h"

#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/Localisation.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/Text.h"

#include <cstddef>

namespace quarnis {

ENGINE_REGISTER_TYPE(LanguageWindowController, "Quarnis.LanguageWindowController", "Quarnis", WindowControllerExtended);

using platform::localisation::Localisation;

void LanguageWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    const engine::Button* original = languageButtonTemplate.Get();
    engine::Transform* list = languageList.Get();
    if (original == nullptr || list == nullptr) return;
    // The buttons are made once; a language added since gets its own.
    const auto& languages = Localisation::Languages();
    // Starts after the buttons already made: with 3 buttons and 5 languages only indexes 3 and 4
    // are added.
    for (std::size_t i = _buttons.size(); i < languages.size(); ++i) {
        const std::string name = languages[i] ? languages[i]->LanguageName() : std::string();
        engine::Button* button = engine::Instantiate(original, list);
        button->GetSceneObject()->SetActive(true);
        if (auto* label = button->GetSceneObject()->GetComponentInChildren<engine::Text>()) label->SetText(name);
        // The name is captured by value because the local one is gone when the click comes.
        button->OnClick().AddListener(
            engine::PersistentEvent::Listener::FromLambda([this, name] { ChooseLanguage(name); }));
        _buttons.emplace_back(button);
        _languages.push_back(name);
    }
    Refresh();
}

void LanguageWindowController::ChooseLanguage(const std::string& language) {
    // The result is not needed: Refresh reads the language actually in force, even after a
    // refusal.
    LanguagePreference::Choose(language);
    Refresh();
}

void LanguageWindowController::Refresh() {
    const std::string current = Localisation::CurrentLanguage();
    for (std::size_t i = 0; i < _buttons.size(); ++i)
        if (engine::Button* button = _buttons[i].Get()) button->SetInteractable(_languages[i] != current);
}

} // namespace quarnis
