/*
 * Tests the component that writes a term's translation into the label on its own object. The term
 * is looked up in the current language, its placeholders are filled from parameter sources on the
 * object, and the result goes to the label. The label is added before the localizer in each test.
 */
#include "platform/localisation/LabelLocalizer.h"
#include "platform/localisation/IParameterSource.h"
#include "platform/localisation/Localisation.h"

#include "engine/assets/Resources.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace localisation_test {
namespace QUARNIS_FILE_SCOPE {

using platform::localisation::LabelLocalizer;
using platform::localisation::Localisation;

// Answers a single name. Returning nullopt for others is what leaves {[CURRENCY]} standing in the
// expected text.
class Amount : public engine::ScriptBehaviour, public platform::localisation::IParameterSource {
public:
    std::string value = "5";
    std::optional<std::string> GetParameterValue(std::string_view name) override {
        if (name != "AMOUNT") return std::nullopt;
        return value;
    }
};

class LabelLocalizerTest : public engine::test::EngineTest {
protected:
    LabelLocalizerTest() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/platform/localisation");
        object = engine::SceneObject::CreateWith<engine::RectTransform>("Label");
        label = object->AddComponent<engine::RichTextLabel>();
    }
    engine::SceneObject* object;
    engine::RichTextLabel* label;
};

TEST_F(LabelLocalizerTest, ATermIsShownWithItsParametersFromTheObjectsSources) {
    Amount* amount = object->AddComponent<Amount>();
    auto* localize = object->AddComponent<LabelLocalizer>();
    localize->SetTerm("Reward/Got");
    EXPECT_EQ(label->GetText(), "You got 5 {[CURRENCY]}!");
    amount->value = "7";
    // Assigning to the source's plain field notifies nobody, so the test asks for the refresh
    // itself to turn 5 into 7.
    localize->ForceLocalize();
    EXPECT_EQ(label->GetText(), "You got 7 {[CURRENCY]}!");
}

TEST_F(LabelLocalizerTest, ADisabledLocalizerLeavesItsLabelAndAnEmptyTermChangesNothing) {
    label->SetText("literal");
    auto* localize = object->AddComponent<LabelLocalizer>();
    localize->SetEnabled(false);
    localize->SetTerm("Shop/Title");
    EXPECT_EQ(label->GetText(), "literal");
    // The term is emptied before the component is enabled; otherwise enabling would be tried with
    // "Shop/Title" and not with the empty term.
    localize->SetTerm("");
    localize->SetEnabled(true);
    EXPECT_EQ(label->GetText(), "literal");
    localize->SetTerm("Shop/Title");
    EXPECT_EQ(label->GetText(), "Shop");
}

TEST_F(LabelLocalizerTest, EveryLabelFollowsALanguageChangeAndAPlainTextLabelIsServedToo) {
    auto* localize = object->AddComponent<LabelLocalizer>();
    localize->SetTerm("Shop/Title");
    engine::SceneObject* plainObject = engine::SceneObject::CreateWith<engine::RectTransform>("Plain");
    auto* plain = plainObject->AddComponent<engine::Text>();
    plainObject->AddComponent<LabelLocalizer>()->SetTerm("Shop/Title");
    EXPECT_EQ(plain->GetText(), "Shop");
    // Neither localizer is called here: the one language change must reach both objects, whichever
    // kind of label they carry.
    Localisation::SetCurrentLanguage("Arabic");
    EXPECT_EQ(label->GetText(), "matjar 12");
    EXPECT_EQ(plain->GetText(), "matjar 12");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace localisation_test
