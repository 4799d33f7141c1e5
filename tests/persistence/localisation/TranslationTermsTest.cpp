/*
 * Checks the values that feed translated text: single parameters, parameter filling from a
 * dictionary, terms with a priority, and presets that produce terms. Names such as "Currency/Gold"
 * are resolved against the fixture translations, so the fixture sets the assets root before
 * anything is translated. The tests then compare the returned strings and fields directly, with no
 * label involved.
 */
#include "persistence/localisation/ColoredTermLocalizeParam.h"
#include "persistence/localisation/IntLocalizeParam.h"
#include "persistence/localisation/LocalizedStringExtensions.h"
#include "persistence/localisation/LocalizedTermSelector.h"
#include "persistence/localisation/StringLocalizeParam.h"
#include "persistence/localisation/TermLocalizeParam.h"
#include "persistence/localisation/UniversalTranslationPreset.h"
#include "persistence/localisation/UniversalTranslationTerm.h"

#include "engine/assets/Resources.h"
#include "platform/localisation/Localisation.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class TranslationTerms : public engine::test::EngineTest {
protected:
    TranslationTerms() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/persistence/localisation");
    }
};

TEST_F(TranslationTerms, ParametersGiveTheirValuesAndTermParametersTheirTranslations) {
    EXPECT_EQ(IntLocalizeParam("AMOUNT", -12).GetParamValue(), "-12");
    IntLocalizeParam later("AMOUNT", 1);
    later.SetValue(40);
    // The text follows the current value, not the one given at construction.
    EXPECT_EQ(later.GetParamValue(), "40");
    EXPECT_EQ(StringLocalizeParam("NAME", "Ann").GetParamValue(), "Ann");
    EXPECT_EQ(TermLocalizeParam("CURRENCY", "Currency/Gold").GetParamValue(), "Gold");
    const ColoredTermLocalizeParam colored("CURRENCY", "Currency/Gold", engine::Color(1, 0.5f, 0, 1));
    // The translation is made first and then wrapped in the colour; 0.5 becomes 80 in hex.
    EXPECT_EQ(colored.GetParamValue(), "<color=#FF8000>Gold</color>");
    EXPECT_TRUE(colored.IsRichText());
    EXPECT_FALSE(TermLocalizeParam("CURRENCY", "Currency/Gold").IsRichText());
}

TEST_F(TranslationTerms, ATranslationsParametersFillFromADictionaryTranslatingTermValues) {
    // The dictionary value is itself a term, so "Currency/Gold" is translated to "Gold" before it
    // goes into the place named PRICE.
    EXPECT_EQ(LocalizedStringExtensions::WithLocalizedParameters(platform::localisation::LocalizedString("Shop/Price"),
                                                                 {{"PRICE", "Currency/Gold"}}),
              "Price: Gold");
    // "1" is no known term and is used unchanged. B has no entry, so its place stays visible in
    // the result.
    EXPECT_EQ(LocalizedStringExtensions::WithLocalizedParameters("{[A]} and {[B]}", {{"A", "1"}}), "1 and {[B]}");
    LocalizedTermSelector selector;
    selector.Term = "Shop/Price";
    // A selector has no parameters to offer, so the place is left unfilled.
    EXPECT_EQ(selector.GetTranslation(), "Price: {[PRICE]}");
}

TEST_F(TranslationTerms, TermsOrderByPriorityAndAnswerZeroAgainstOtherThings) {
    const UniversalTranslationTerm low("Label/Name", 1, {});
    const UniversalTranslationTerm high("Label/Value", 5, {std::make_shared<IntLocalizeParam>("AMOUNT", 3)});
    EXPECT_LT(low.CompareTo(high), 0);
    EXPECT_GT(high.CompareTo(low), 0);
    // Only the priority counts: the terms differ, yet the result is 0. A zero therefore does not
    // mean that two terms are equal.
    EXPECT_EQ(low.CompareTo(UniversalTranslationTerm("x", 1, {})), 0);
    // Null also compares as 0; the cast selects the overload taking the general interface.
    EXPECT_EQ(low.CompareTo(static_cast<const IComparable<>*>(nullptr)), 0);
    EXPECT_EQ(high.ItemPriority(), 5);
    EXPECT_FALSE(low.ChangeColor);
    EXPECT_EQ(low.TextColor, engine::Color::White());
}

TEST_F(TranslationTerms, APresetTakesItsColourFromItsStyleWhenItHasOne) {
    auto preset = engine::Asset::CreateInstance<UniversalTranslationPreset>();
    preset->Term = "Label/Name";
    preset->Priority = 4;
    preset->ChangeColor = true;
    preset->TextColor = engine::Color(0, 1, 0, 1);
    // Without an argument the preset's own priority, 4, is used.
    UniversalTranslationTerm term = preset->GetUniversalTranslation();
    EXPECT_EQ(term.Term, "Label/Name");
    EXPECT_EQ(term.Priority, 4);
    EXPECT_TRUE(term.ChangeColor);
    EXPECT_EQ(term.TextColor, engine::Color(0, 1, 0, 1));
    EXPECT_TRUE(term.LocalizeParams.empty());
    auto style = engine::Asset::CreateInstance<ColorStylePreset>();
    style->Color = engine::Color(0, 0, 1, 1);
    preset->ColorStyle = style;
    // The argument replaces the preset's priority for this term. The style's blue wins over the
    // green still stored in TextColor.
    term = preset->GetUniversalTranslation(9);
    EXPECT_EQ(term.Priority, 9);
    EXPECT_EQ(term.TextColor, engine::Color(0, 0, 1, 1));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
