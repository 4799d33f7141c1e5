/*
 * Checks that the language window lists the registered languages, switches to the one clicked and
 * stores it for the next start. The fixture registers three languages with English current, and
 * wipes the preferences afterwards. The tests act through the window's buttons or
 * LanguagePreference and read the outcome from Localisation and Prefs.
 */
#include "menus/windows/LanguagePreference.h"
#include "menus/windows/LanguageWindowController.h"

#include "tests/menus/windows/MenuWindowFixture.h"

#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/Localisation.h"

#include "engine/assets/Asset.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::localisation::LanguageTerms;
using platform::localisation::Localisation;

class LanguageWindowTest : public MenuWindowFixture {
protected:
    LanguageWindowTest() {
        for (const char* name : {"English", "German", "French"}) {
            auto language = engine::Asset::CreateInstance<LanguageTerms>();
            language->SetLanguage(name, name, false);
            Localisation::AddLanguage(language);
        }
        Localisation::SetCurrentLanguage("English");
    }
    // The kept language lives in Prefs, outside the fixture, so it is wiped here before it can
    // reach the next test.
    ~LanguageWindowTest() override { engine::Prefs::DeleteAll(); }
};

TEST_F(LanguageWindowTest, TheWindowListsTheLanguagesOnceAndAClickMakesOneCurrentAndKeepsIt) {
    auto* window = OpenWindow<LanguageWindowController>("Language");
    ASSERT_NE(window, nullptr);
    Close();
    // The checks below still use the first pointer, so they rely on the window being reused;
    // buttons added twice would give six names.
    OpenWindow<LanguageWindowController>("Language");
    ASSERT_EQ(window->ButtonLanguages(), (std::vector<std::string>{"English", "German", "French"}));
    for (std::size_t i = 0; i < 3; ++i) {
        engine::Button* button = window->Buttons()[i].Get();
        EXPECT_EQ(button->GetSceneObject()->GetComponentInChildren<engine::Text>()->GetText(),
                  window->ButtonLanguages()[i]);
        // Only the current language's button is disabled: English has index 0, so 1 and 2 stay
        // clickable.
        EXPECT_EQ(button->Interactable(), i != 0);
    }
    window->Buttons()[1]->OnClick().Invoke();
    EXPECT_EQ(Localisation::CurrentLanguage(), "German");
    EXPECT_FALSE(window->Buttons()[1]->Interactable());
    EXPECT_TRUE(window->Buttons()[0]->Interactable());

    // Started again: the kept language is applied over the start language.
    engine::Prefs::ResetCache();
    // Puts the start language back, so that German below can only come from the stored preference.
    Localisation::SetCurrentLanguage("English");
    LanguagePreference::ApplySaved();
    EXPECT_EQ(Localisation::CurrentLanguage(), "German");
}

TEST_F(LanguageWindowTest, AnUnknownLanguageIsNeitherChosenNorKeptAndAKeptOneNoLongerKnownIsDropped) {
    EXPECT_FALSE(LanguagePreference::Choose("Klingon"));
    EXPECT_FALSE(engine::Prefs::HasKey(LanguagePreference::Key));
    // Written straight into Prefs, because Choose refuses the name and would store nothing.
    engine::Prefs::SetString(LanguagePreference::Key, "Klingon");
    LanguagePreference::ApplySaved();
    EXPECT_EQ(Localisation::CurrentLanguage(), "English");
    EXPECT_FALSE(engine::Prefs::HasKey(LanguagePreference::Key));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
