/*
 * Covers translation lookup, the current language, placeholder filling and the reports made when
 * language data is faulty. Localisation is used through static calls, so its languages, current
 * language, correction and listeners are shared state and not members of the fixture. Each test
 * settles the assets root before its first Localisation call, and those interested in loading
 * reports open a LogCapture before it too. Placeholders have the form {[NAME]} and are answered by
 * a map, a scene object's components or a callback.
 */
#include "platform/localisation/Localisation.h"
#include "platform/localisation/IParameterSource.h"
#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/LocalizedString.h"

#include "base/runtime/Delegate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/ScriptBehaviour.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace localisation_test {
namespace QUARNIS_FILE_SCOPE {

using platform::localisation::Localisation;
using platform::localisation::LocalizedString;
using platform::localisation::TranslationOptions;

// Answers the names it holds.
class Source : public engine::ScriptBehaviour, public platform::localisation::IParameterSource {
public:
    // The transparent comparator std::less<> lets find take the string_view directly, without
    // building a std::string for each lookup.
    std::map<std::string, std::string, std::less<>> values;
    std::optional<std::string> GetParameterValue(std::string_view name) override {
        auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
};

// Marks what the correction was asked to do.
std::string Marked(std::string_view text, bool ignoreNumbers) {
    // The mark in front shows in the result both that the correction ran and which value of the
    // switch it was given.
    return std::string(ignoreNumbers ? "<rtl-n>" : "<rtl>") + std::string(text);
}

class LocalisationTest : public engine::test::EngineTest {
protected:
    LocalisationTest() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/platform/localisation");
    }

public:
    // These are public because the test bodies belong to derived classes, where
    // &LocalisationTest::CountRelocalise would not compile if the method were protected.
    int relocalised = 0;
    void CountRelocalise() { ++relocalised; }
};

TEST_F(LocalisationTest, TheShippedLanguagesLoadWithTheStartLanguageCurrent) {
    engine::LogCapture log;
    ASSERT_EQ(Localisation::Languages().size(), 2u);
    // The streamed message is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
    EXPECT_EQ(Localisation::CurrentLanguage(), "English (United States)");
    EXPECT_FALSE(Localisation::IsRightToLeft());
    EXPECT_EQ(Localisation::GetTranslation("Shop/Title"), "Shop");
    // Naming a language translates into it for this one call, whatever language is current.
    EXPECT_EQ(Localisation::GetTranslation("Shop/Title", {}, "Arabic"), "matjar 12");
    // The old text proves that a failed lookup empties the output string and does not leave it
    // untouched.
    std::string translation = "stale";
    EXPECT_FALSE(Localisation::TryGetTranslation("No/Such", translation));
    EXPECT_EQ(translation, "");
    EXPECT_FALSE(Localisation::TryGetTranslation("Shop/Title", translation, {}, "Klingon"));
    EXPECT_TRUE(Localisation::HasTerm("Currency/Gold"));
}

TEST_F(LocalisationTest, AStartLanguageMissingFromItsListIsReportedWithTheFile) {
    // Replaces the root set by the fixture's constructor, and must do so before the first
    // Localisation call.
    engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/platform/localisation-bad-start");
    engine::LogCapture log;
    // One bad start language leaves no languages at all, even those the list does name.
    EXPECT_TRUE(Localisation::Languages().empty());
    ASSERT_EQ(log.Entries().size(), 1u);
    const std::string& message = log.Entries().front().message;
    EXPECT_NE(message.find("the start language 'Klingon' is not in its list"), std::string::npos) << message;
    EXPECT_NE(message.find("Languages"), std::string::npos) << message;
}

TEST_F(LocalisationTest, ChangingTheLanguageLocalisesEverythingAnewOnlyOnARealChange) {
    Localisation::OnLocalizeAll().AddListener(
        base::runtime::Delegate<void()>::Bind(this, &LocalisationTest::CountRelocalise));
    EXPECT_FALSE(Localisation::SetCurrentLanguage("Klingon"));
    // The result tells whether the language is available, not whether anything changed: choosing
    // the current one returns true, yet the counter stays at 0. The move to Arabic raises it to 1.
    EXPECT_TRUE(Localisation::SetCurrentLanguage("English (United States)"));
    EXPECT_EQ(relocalised, 0);
    EXPECT_TRUE(Localisation::SetCurrentLanguage("Arabic"));
    EXPECT_EQ(relocalised, 1);
    EXPECT_TRUE(Localisation::IsRightToLeft());
    EXPECT_EQ(Localisation::GetTranslation("Shop/Title"), "matjar 12");
}

TEST_F(LocalisationTest, TheRightToLeftCorrectionRunsForRightToLeftLanguagesWithTheNumbersSwitch) {
    Localisation::SetRightToLeftCorrection(&Marked);
    // The default options ignore numbers, as the "<rtl-n>" result for empty options shows, so this
    // switch has to be turned off to get the other mark.
    TranslationOptions keepNumbers;
    keepNumbers.IgnoreNumbersInRightToLeft = false;
    TranslationOptions noFix;
    noFix.FixRightToLeft = false;
    EXPECT_EQ(Localisation::GetTranslation("Shop/Title"), "Shop");
    EXPECT_EQ(Localisation::GetTranslation("Shop/Title", {}, "Arabic"), "<rtl-n>matjar 12");
    EXPECT_EQ(Localisation::GetTranslation("Shop/Title", keepNumbers, "Arabic"), "<rtl>matjar 12");
    EXPECT_EQ(Localisation::GetTranslation("Shop/Title", noFix, "Arabic"), "matjar 12");
    Localisation::SetCurrentLanguage("Arabic");
    // A LocalizedString takes no language here; it follows the current one and gets the same
    // correction.
    EXPECT_EQ(LocalizedString("Shop/Title").ToString(), "<rtl-n>matjar 12");
}

TEST_F(LocalisationTest, DictionaryParametersFillByNameAndTermValuesMayBeTranslated) {
    // The value for AMOUNT looks like a placeholder itself, and the value for CURRENCY is a term.
    // In "You got {[AMOUNT]} {[CURRENCY]}!" the first is inserted as it stands and the second
    // becomes "Gold".
    const std::unordered_map<std::string, std::string> values{{"AMOUNT", "{[CURRENCY]}"},
                                                              {"CURRENCY", "Currency/Gold"}};
    std::string text = Localisation::GetTranslation("Reward/Got");
    Localisation::ApplyParameters(text, values);
    // An inserted value is not searched again.
    EXPECT_EQ(text, "You got {[CURRENCY]} Gold!");
    text = "{[CURRENCY]} {[MISSING]} {[open";
    // With false, values are inserted without being translated, so the term name itself appears.
    // An unknown name and a placeholder that is never closed stay in the text.
    Localisation::ApplyParameters(text, values, false);
    EXPECT_EQ(text, "Currency/Gold {[MISSING]} {[open");
}

TEST_F(LocalisationTest, SceneObjectSourcesAnswerInComponentOrderAndUnansweredPlaceholdersStay) {
    engine::SceneObject* label = engine::SceneObject::Create("Label");
    Source* first = label->AddComponent<Source>();
    Source* second = label->AddComponent<Source>();
    // Both sources know AMOUNT, and the component added first wins with 5, so the 9 is not used.
    // It has no answer for CURRENCY, which therefore falls to the second source.
    first->values = {{"AMOUNT", "5"}};
    second->values = {{"AMOUNT", "9"}, {"CURRENCY", "Currency/Gold"}};
    std::string text = Localisation::GetTranslation("Reward/Got");
    Localisation::ApplyParameters(text, label);
    EXPECT_EQ(text, "You got 5 Gold!");

    TranslationOptions options;
    options.ParametersRoot = label;
    EXPECT_EQ(Localisation::GetTranslation("Reward/Got", options), "You got 5 Gold!");
    // The root is still set, so this shows that the switch alone keeps the placeholders unfilled.
    options.ApplyParameters = false;
    EXPECT_EQ(Localisation::GetTranslation("Reward/Got", options), "You got {[AMOUNT]} {[CURRENCY]}!");
    text = "{[OTHER]}";
    Localisation::ApplyParameters(text, label);
    EXPECT_EQ(text, "{[OTHER]}");
}

TEST_F(LocalisationTest, ACallbackIsAskedOncePerPlaceholderInOrderOfAppearance) {
    std::vector<std::string> asked;
    std::string text = "{[2]}, {[1]} and {[2]}";
    int next = 0;
    // Answers are not remembered by name: "2" is asked for twice, gets "first" the first time and
    // nothing the second, so its last placeholder stays. The comparison uses next before it is
    // raised, giving "first" at 0 and "second" at 1.
    Localisation::ApplyParameters(text, [&](std::string_view name) -> std::optional<std::string> {
        asked.emplace_back(name);
        if (next == 2) return std::nullopt;
        return std::string(next++ == 0 ? "first" : "second");
    });
    EXPECT_EQ(asked, (std::vector<std::string>{"2", "1", "2"}));
    EXPECT_EQ(text, "first, second and {[2]}");
}

TEST_F(LocalisationTest, ARepeatedTermKeepsItsFirstTranslationAndIsReportedWithItsFileAndEntry) {
    engine::LogCapture log;
    auto repeats = engine::Resources::Load<platform::localisation::LanguageTerms>("localisation/Repeats");
    ASSERT_NE(repeats, nullptr);
    EXPECT_EQ(*repeats->Find("A"), "first");
    EXPECT_EQ(repeats->Count(), 1u);
    // Entries are counted from zero, so Terms[1] is the second entry, the one that is dropped.
    EXPECT_TRUE(log.Contains("localisation/Repeats: Terms[1] repeats the term 'A'"));
}

TEST_F(LocalisationTest, LanguagesAddedInCodeReplaceOnesOfTheSameName) {
    auto english = engine::Asset::CreateInstance<platform::localisation::LanguageTerms>();
    // The name is what matches an already loaded language. With the same name the count stays at 2
    // and "Store" takes the place of "Shop"; another name would make a third language.
    english->SetLanguage("English (United States)", "en-US", false);
    english->SetTerm("Shop/Title", "Store");
    Localisation::AddLanguage(english);
    EXPECT_EQ(Localisation::Languages().size(), 2u);
    EXPECT_EQ(Localisation::GetTranslation("Shop/Title"), "Store");
}

TEST_F(LocalisationTest, WithoutALanguageListNothingTranslatesAndTheGapIsReportedOnce) {
    engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/platform");
    engine::LogCapture log;
    EXPECT_EQ(Localisation::GetTranslation("Shop/Title"), "");
    EXPECT_EQ(Localisation::CurrentLanguage(), "");
    // Two calls came before this check, so a count of one shows that the failed load is not
    // reported again on the next use.
    EXPECT_EQ(log.Count("[Localisation] no language list at 'localisation/Languages'; no language is loaded"), 1u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace localisation_test
