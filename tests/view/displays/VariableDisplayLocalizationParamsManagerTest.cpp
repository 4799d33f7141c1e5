/*
 * Checks a component that answers a localised label's parameter lookups from a list of named
 * variables and localises the label again when one of them changes. The fixture supplies a label
 * object and an integer variable holding 5, and each test attaches the manager with its own
 * entries. One test asks the manager for names directly, the other lets a localizer fill a term
 * and reads the label. Changes reach the label between OnShowView and OnHideView.
 */
#include "view/displays/VariableDisplayLocalizationParamsManager.h"

#include "core/variables/FloatVariable.h"
#include "core/variables/IntVariable.h"

#include "tests/engine/EngineTest.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/localisation/LabelLocalizer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Manager = VariableDisplayLocalizationParamsManager;

class VariableDisplayLocalizationParamsManagerTest : public engine::test::EngineTest {
protected:
    VariableDisplayLocalizationParamsManagerTest() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/platform/localisation");
        object = engine::SceneObject::CreateWith<engine::RectTransform>("Label");
        label = object->AddComponent<engine::RichTextLabel>();
        amount = engine::Asset::CreateInstance<IntVariable>();
        amount->SetValue(5);
    }
    // The batch stays open until the return, so the entries are in place before the component
    // wakes.
    Manager* AddManager(std::vector<Manager::ParamValue> entries) {
        engine::ConstructionBatch batch;
        auto* manager = object->AddComponent<Manager>();
        manager->paramValues = std::move(entries);
        return manager;
    }

    engine::SceneObject* object;
    engine::RichTextLabel* label;
    std::shared_ptr<IntVariable> amount;
};

TEST_F(VariableDisplayLocalizationParamsManagerTest, TheFirstEntryOfANameAnswersInItsFormat) {
    auto price = engine::Asset::CreateInstance<FloatVariable>();
    price->SetValue(2.25f);
    auto* manager = AddManager({{"SKIP", nullptr, ""},
                                {"PRICE", price, "0.0"},
                                {"AMOUNT", amount, ""},
                                {"AMOUNT", price, ""},
                                {"PLAIN", price, ""}});
    // AMOUNT is listed twice and gives 5, not 2.25, so the earlier entry wins. The format "0.0"
    // turns 2.25 into 2.3, while an empty one leaves 2.25. Names match by case, and an entry
    // without a variable answers nothing rather than an empty string.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"AMOUNT", "5"},          {"PRICE", "2.3"},          {"PLAIN", "2.25"},
        {"amount", std::nullopt}, {"MISSING", std::nullopt}, {"SKIP", std::nullopt}};
    for (const auto& [name, value] : cases) EXPECT_EQ(manager->GetParameterValue(name), value) << name;
}

TEST_F(VariableDisplayLocalizationParamsManagerTest, AChangeWhileShownLocalisesTheLabelAgain) {
    auto* manager = AddManager({{"AMOUNT", amount, ""}, {"SKIP", nullptr, ""}});
    object->AddComponent<platform::localisation::LabelLocalizer>()->SetTerm("Reward/Got");
    // CURRENCY has no entry, so its placeholder stays in the text as written.
    EXPECT_EQ(label->GetText(), "You got 5 {[CURRENCY]}!");

    manager->OnShowView(nullptr);
    manager->OnHideView(nullptr);
    manager->OnShowView(nullptr);
    EXPECT_EQ(amount->OnChanged().Count(), 1u);
    amount->SetValue(7);
    EXPECT_EQ(label->GetText(), "You got 7 {[CURRENCY]}!");

    manager->OnHideView(nullptr);
    EXPECT_EQ(amount->OnChanged().Count(), 0u);
    // The variable now holds 8, but the label keeps 7 because the hide removed the listener.
    amount->SetValue(8);
    EXPECT_EQ(label->GetText(), "You got 7 {[CURRENCY]}!");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
