#pragma once
// The language window: one button per language of the localisation, made from a template under the
// list; a click makes that language current and keeps it. The current language's button is not
// interactable.

#include "view/game/WindowControllerExtended.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

#include <string>
#include <vector>

namespace quarnis {

class LanguageWindowController : public WindowControllerExtended {
public:
    // Designer settings: an inactive button with a text below it, and where the buttons go.
    engine::Ref<engine::Button> languageButtonTemplate;
    engine::Ref<engine::Transform> languageList;

    void PrepareToOpenWindow(const ObjectValue& context) override;
    void ChooseLanguage(const std::string& language);

    // The buttons made, in the localisation's order, with their languages.
    const std::vector<engine::Ref<engine::Button>>& Buttons() const { return _buttons; }
    const std::vector<std::string>& ButtonLanguages() const { return _languages; }

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("languageButtonTemplate", languageButtonTemplate);
        v("languageList", languageList);
    }

private:
    void Refresh();

    std::vector<engine::Ref<engine::Button>> _buttons;
    std::vector<std::string> _languages;
};

} // namespace quarnis
