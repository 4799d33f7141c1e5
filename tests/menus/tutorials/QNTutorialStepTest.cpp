/*
 * Checks the texts a tutorial step gives its bubble. The term is handed out as it stands, while
 * the message is looked up in English even when another language is current, so the message does
 * not change with the player's language. An empty term yields neither.
 */
#include "menus/tutorials/QNTutorialStep.h"

#include "tests/engine/EngineTest.h"

#include "engine/render/Sprite.h"
#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/Localisation.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::localisation::LanguageTerms;
using platform::localisation::Localisation;

class QNTutorialStepTest : public engine::test::EngineTest {
protected:
    // Each language gets its own translation of the one term, so the returned text tells which
    // language was read.
    static void AddLanguage(const std::string& name, const std::string& code, const std::string& translation) {
        auto language = engine::Asset::CreateInstance<LanguageTerms>();
        language->SetLanguage(name, code, false);
        language->SetTerm("Tutorial/Equip", translation);
        Localisation::AddLanguage(language);
    }
};

TEST_F(QNTutorialStepTest, TheBubbleMessageIsTheEnglishTextWhateverThePlayersLanguage) {
    AddLanguage("English (United States)", "en-US", "Equip your sword");
    AddLanguage("German", "de", "Schwert anlegen");
    ASSERT_TRUE(Localisation::SetCurrentLanguage("German"));
    QNTutorialStep step;
    step.BubbleTerm = "Tutorial/Equip";
    EXPECT_EQ(step.GetBubbleTerm(), std::optional<std::string>("Tutorial/Equip"));
    EXPECT_EQ(step.GetBubbleMessage(), "Equip your sword");

    // The sprite starts out non-null so that the check proves the call clears it and does not
    // merely leave it alone.
    auto sprite = engine::Asset::CreateInstance<engine::Sprite>();
    EXPECT_FALSE(step.TryToGetBubbleSprite(sprite));
    EXPECT_EQ(sprite, nullptr) << "no sprite is handed out";
}

TEST_F(QNTutorialStepTest, AnEmptyTermGivesNoTermAndNoMessage) {
    AddLanguage("English (United States)", "en-US", "Equip your sword");
    QNTutorialStep step;
    // The term is absent, not an optional holding an empty string; the message, a plain string, is
    // empty instead.
    EXPECT_EQ(step.GetBubbleTerm(), std::nullopt);
    EXPECT_EQ(step.GetBubbleMessage(), "");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
