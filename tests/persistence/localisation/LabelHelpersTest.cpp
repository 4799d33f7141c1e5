/*
 * Checks the components that put translated text on a label: terms and their parameters go in, a
 * localizer resolves them against the fixture translations, and the result is read back from the
 * label. The fixture supplies one scene object with a rich text label, and each test adds the
 * components it needs to that object. Parameter sources on the object are asked by name and answer
 * with text, or with nullopt when the name is not theirs. Giving a source a new value refreshes
 * the label without a separate call.
 */
#include "persistence/localisation/ColoredLocalizedTermSelector.h"
#include "persistence/localisation/FormatTranslations.h"
#include "persistence/localisation/IntLocalizeParam.h"
#include "persistence/localisation/LocalizableString.h"
#include "persistence/localisation/LocalizableTarget.h"
#include "persistence/localisation/LocalizedCurrencyParam.h"
#include "persistence/localisation/LocalizedSingleIntParam.h"
#include "persistence/localisation/LocalizedSingleStringParam.h"
#include "persistence/localisation/StringLocalizeParam.h"
#include "persistence/localisation/UniversalParamProvider.h"
#include "persistence/localisation/UniversalTranslationBehaviour.h"

#include "economy/records/CurrencyAmountInt.h"
#include "tests/economy/records/TestCurrencyDefinition.h"

#include "engine/assets/Resources.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "platform/localisation/LabelLocalizer.h"
#include "platform/localisation/Localisation.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::localisation::LabelLocalizer;

class LabelHelpers : public engine::test::EngineTest {
protected:
    // The assets root comes first because the terms used by the tests are resolved from this
    // folder.
    LabelHelpers() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/persistence/localisation");
        object = engine::SceneObject::CreateWith<engine::RectTransform>("Label");
        label = object->AddComponent<engine::RichTextLabel>();
    }
    // Raw pointers that the fixture never deletes.
    engine::SceneObject* object;
    engine::RichTextLabel* label;
};

TEST_F(LabelHelpers, TheFormatReceivesThePiecesInOrderAndEmptyTextOnceTheyRunOut) {
    auto* format = object->AddComponent<FormatTranslations>();
    // The target label is assigned before SetTranslations, which writes the finished text straight
    // to it.
    format->Text = label;
    // Three pieces meet a default format with two places, so the third piece is dropped.
    format->SetTranslations(std::vector<UniversalTranslationTerm>{
        UniversalTranslationTerm("Label/Name", 0, {}),
        UniversalTranslationTerm("Label/Value", 0, {std::make_shared<IntLocalizeParam>("AMOUNT", 3)}),
        UniversalTranslationTerm("Label/Third", 0, {})});
    EXPECT_EQ(label->GetText(), "Name: 3 left");
    // Pieces from the earlier call are not kept: the second place becomes empty instead of still
    // showing "3 left".
    format->SetTranslations(std::vector<UniversalTranslationTerm>{UniversalTranslationTerm("Label/Name", 0, {})});
    EXPECT_EQ(label->GetText(), "Name: ");
    // Names only mark positions.
    format->Format = "{[2]} / {[1]}";
    // Places are filled from left to right, whatever they are called: "a" goes into {[2]} because
    // it is written first. Matching by number would give "b / a".
    format->SetTranslations(std::vector<FormatParam>{FormatParam(std::make_shared<StringLocalizeParam>("X", "a")),
                                                     FormatParam(std::make_shared<StringLocalizeParam>("Y", "b"))});
    EXPECT_EQ(label->GetText(), "a / b");
    // The test never adds this provider itself; it came with the use of FormatTranslations.
    EXPECT_NE(object->GetComponent<UniversalParamProvider>(), nullptr);
}

TEST_F(LabelHelpers, AColouredPieceIsWrappedInItsColourAndAllPiecesFollowALanguageChange) {
    auto* format = object->AddComponent<FormatTranslations>();
    format->Text = label;
    UniversalTranslationTerm name("Label/Name", 0, {});
    name.ChangeColor = true;
    name.TextColor = engine::Color(1, 0, 0, 1);
    format->SetTranslations(std::vector<UniversalTranslationTerm>{name});
    // The tags enclose only the piece, and the ": " of the format stays outside them.
    EXPECT_EQ(label->GetText(), "<color=#FF0000>Name</color>: ");
    // Overwrites the text so that the next check can pass only if LocalizeAll really writes the
    // label again.
    label->SetText("changed");
    platform::localisation::Localisation::LocalizeAll();
    EXPECT_EQ(label->GetText(), "<color=#FF0000>Name</color>: ");
}

TEST_F(LabelHelpers, AStringSourceChecksItsNameOnlyWhenAsked) {
    auto* source = object->AddComponent<LocalizedSingleStringParam>();
    source->SetValue("gold");
    // With the check off, the source answers to any name.
    EXPECT_EQ(source->GetParameterValue("ANY"), "gold");
    source->CheckParamName = true;
    source->ParamName = "CURRENCY";
    // nullopt means that the name is not this source's, which differs from answering with an empty
    // text.
    EXPECT_EQ(source->GetParameterValue("ANY"), std::nullopt);
    EXPECT_EQ(source->GetParameterValue("CURRENCY"), "gold");
    auto* number = object->AddComponent<LocalizedSingleIntParam>();
    number->SetValue(-4);
    EXPECT_EQ(number->GetParameterValue("WHATEVER"), "-4");
}

TEST_F(LabelHelpers, TheProviderAnswersWithTheFirstParameterOfAName) {
    auto* provider = object->AddComponent<UniversalParamProvider>();
    EXPECT_EQ(provider->GetParameterValue("A"), std::nullopt);
    // Duplicate names are allowed in the list; the earlier one wins, so order matters.
    provider->Params = {std::make_shared<StringLocalizeParam>("A", "first"),
                        std::make_shared<StringLocalizeParam>("A", "second")};
    EXPECT_EQ(provider->GetParameterValue("A"), "first");
    EXPECT_EQ(provider->GetParameterValue("B"), std::nullopt);
}

TEST_F(LabelHelpers, SettingASourcesValueShowsTheLabelsTermAgain) {
    auto* source = object->AddComponent<LocalizedSingleIntParam>();
    auto* localize = object->AddComponent<LabelLocalizer>();
    localize->SetTerm("Label/Value");
    // The source has been given no value yet, so its initial 0 fills the place in the term.
    EXPECT_EQ(label->GetText(), "0 left");
    // Setting the value is enough; no LocalizeAll is needed for the label to change.
    source->SetValue(9);
    EXPECT_EQ(label->GetText(), "9 left");
}

TEST_F(LabelHelpers, ATermWithoutItsOwnColourRestoresTheLabelsColourFromCreation) {
    label->SetColor(engine::Color(0, 1, 0, 1));
    auto* localize = object->AddComponent<LabelLocalizer>();
    // The behaviour is added while the object is inactive, so that Text and Localize are already
    // assigned when it is activated.
    object->SetActive(false);
    auto* behaviour = object->AddComponent<UniversalTranslationBehaviour>();
    behaviour->Text = label;
    behaviour->Localize = localize;
    object->SetActive(true);
    UniversalTranslationTerm red("Label/Value", 0, {std::make_shared<IntLocalizeParam>("AMOUNT", 2)});
    // The term's colour reaches the label only with this flag on; the plain term further down
    // leaves it off.
    red.ChangeColor = true;
    red.TextColor = engine::Color(1, 0, 0, 1);
    behaviour->SetTranslation(red);
    EXPECT_EQ(label->GetColor(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(label->GetText(), "2 left");
    behaviour->SetTranslation(UniversalTranslationTerm("Label/Name", 0, {}));
    // The label returns to the green set at the start, not to the red of the previous term nor to
    // a term's default white.
    EXPECT_EQ(label->GetColor(), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(label->GetText(), "Name");
    // The parameters of the previous term are removed too, so no old AMOUNT can fill a place in a
    // later term.
    EXPECT_TRUE(object->GetComponent<UniversalParamProvider>()->Params.empty());
}

TEST_F(LabelHelpers, TheSecondaryColourReachesAPlainTextsOutlineButNeverARichTextLabels) {
    // Red is the main colour and blue the secondary one, each preceded by the flag that turns it
    // on.
    const ColoredLocalizedTermSelector selector(true, engine::Color(1, 0, 0, 1), true, engine::Color(0, 0, 1, 1));
    auto* labelOutline = object->AddComponent<engine::Outline>();
    // Read beforehand, so the check does not depend on what an outline's default colour is.
    const engine::Color untouched = labelOutline->EffectColor();
    selector.UpdateColor(label);
    EXPECT_EQ(label->GetColor(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(labelOutline->EffectColor(), untouched);

    engine::SceneObject* plainObject = engine::SceneObject::CreateWith<engine::RectTransform>("Plain");
    auto* plain = plainObject->AddComponent<engine::Text>();
    auto* outline = plainObject->AddComponent<engine::Outline>();
    selector.UpdateColor(plain);
    EXPECT_EQ(plain->GetColor(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(outline->EffectColor(), engine::Color(0, 0, 1, 1));
    // A null label is accepted without effect; the cast selects the overload for plain text.
    selector.UpdateColor(static_cast<engine::Text*>(nullptr));
}

TEST_F(LabelHelpers, NoValueLeavesAnEmptyLabelWhoseLocalizerIsOff) {
    auto* localize = object->AddComponent<LabelLocalizer>();
    LocalizableTarget target;
    target.SetTargetLocalize(localize);
    // The text field is found through the localizer; the target is never given the label directly.
    EXPECT_EQ(target.TargetTextField(), label);
    const LocalizableString term = LocalizableString::FromTerm("Label/Name");
    target.ApplyLocalizableString(&term);
    EXPECT_TRUE(localize->Enabled());
    EXPECT_EQ(label->GetText(), "Name");
    // Null clears the text and also turns the localizer off, so the label does not keep the
    // earlier "Name".
    target.ApplyLocalizableString(nullptr);
    EXPECT_FALSE(localize->Enabled());
    EXPECT_EQ(label->GetText(), "");
    const LocalizableString literal = LocalizableString::FromText("Literal");
    target.ApplyLocalizableString(&literal);
    // Literal text is written as it stands, with the localizer off; applying a term turns it on,
    // as seen above.
    EXPECT_FALSE(localize->Enabled());
    EXPECT_EQ(label->GetText(), "Literal");
    EXPECT_EQ(literal.GetTranslation(), "Literal");
    // ToString gives the translation, not the term's key.
    EXPECT_EQ(term.ToString(), "Name");
}

TEST_F(LabelHelpers, ACurrencySourceAnswersItsFormattedAmountKeptBetweenRequests) {
    auto gold = engine::Asset::CreateInstance<test::TestCurrencyDefinition>();
    gold->SetUniqueID("Gold");
    auto* source = object->AddComponent<LocalizedCurrencyParam>();
    source->DisplayPreset = engine::Asset::CreateInstance<UTCurrencyAmountParamSOPreset>();
    // The sign option is set before the amount is given, because the source keeps the formatted
    // text between requests.
    source->DisplayPreset->SetShowNumberSign(true);
    auto* localize = object->AddComponent<LabelLocalizer>();
    localize->SetTerm("Shop/Price");
    // The label already shows the term, so this call both formats 30 as "+30" and refreshes the
    // text.
    source->SetCurrencyAmount(std::make_shared<CurrencyAmountInt>(gold, 30));
    EXPECT_EQ(label->GetText(), "Price: +30");
    source->CheckParamName = true;
    source->ParamName = "OTHER";
    // PRICE was answered above while the check was off; from here on only the name in ParamName
    // gets the amount.
    EXPECT_EQ(source->GetParameterValue("PRICE"), std::nullopt);
    EXPECT_EQ(source->GetParameterValue("OTHER"), "+30");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
