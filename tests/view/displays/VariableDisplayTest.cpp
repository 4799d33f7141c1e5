/*
 * Checks that a display component writes a variable's value into the label on its object, with
 * optional prefix, suffix and number format. Each test builds a display through AddDisplay, which
 * sets the variable before the component wakes, then toggles it or changes the variable and reads
 * the label. The display listens to the variable while it is enabled, which the tests follow
 * through the listener count of the variable's change signal.
 */
#include "view/displays/VariableDisplay.h"

#include "core/variables/FloatVariable.h"
#include "core/variables/IntVariable.h"

#include "tests/engine/EngineTest.h"

#include "engine/assets/Asset.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class VariableDisplayTest : public engine::test::EngineTest {
protected:
    VariableDisplayTest() {
        object = engine::SceneObject::CreateWith<engine::RectTransform>("Label");
        label = object->AddComponent<engine::RichTextLabel>();
    }
    // Filled in before it wakes, as designer data would be.
    VariableDisplay* AddDisplay(std::shared_ptr<AVariable<>> variable, bool withLabel = true) {
        engine::ConstructionBatch batch;
        auto* display = object->AddComponent<VariableDisplay>();
        // Reset is the step that gives the display its label, so leaving it out produces the
        // unlabelled display.
        if (withLabel) display->Reset();
        display->PropertyToDisplay = std::move(variable);
        return display;
    }
    template <class T, class V>
    static std::shared_ptr<T> Variable(V value) {
        auto variable = engine::Asset::CreateInstance<T>();
        variable->SetValue(value);
        return variable;
    }

    engine::SceneObject* object;
    engine::RichTextLabel* label;
};

TEST_F(VariableDisplayTest, TheLabelShowsTheValueWithItsAdditionsAndFormat) {
    struct Case {
        const char* name;
        std::shared_ptr<AVariable<>> variable;
        bool additions;
        const char* prefix;
        const char* suffix;
        const char* format;
        const char* shown;
    };
    // The third case has additions switched off, so its prefix and suffix are ignored. A float
    // without a format shows two decimals, 1.50, and the format "0" rounds 1.5 up to 2.
    const Case cases[] = {
        {"prefix", Variable<IntVariable>(5), true, "x", "", "", "x5"},
        {"both", Variable<IntVariable>(5), true, "x", " left", "", "x5 left"},
        {"additions off", Variable<IntVariable>(5), false, "x", "y", "", "5"},
        {"float default", Variable<FloatVariable>(1.5f), false, "", "", "", "1.50"},
        {"float whole", Variable<FloatVariable>(1.5f), false, "", "", "0", "2"},
    };
    for (const Case& c : cases) {
        // The object is inactive while the fields are set, so the text is first checked after an
        // activation that sees all of them.
        object->SetActive(false);
        auto* display = AddDisplay(c.variable);
        display->UseTextAdditions = c.additions;
        display->Prefix = c.prefix;
        display->Suffix = c.suffix;
        display->FormatString = c.format;
        object->SetActive(true);
        EXPECT_EQ(label->GetText(), c.shown) << c.name;
        // The cases share one object and label, so each display has to be gone before the next one
        // is added.
        engine::Object::DestroyImmediate(display);
    }
}

TEST_F(VariableDisplayTest, EnableCyclesLeaveOneSubscriptionAndChangesRefreshWhileEnabled) {
    auto coins = Variable<IntVariable>(1);
    auto* display = AddDisplay(coins);
    // The display starts out enabled and then goes through three more cycles. If disabling left
    // its listener behind, the count below could climb to 4.
    for (int i = 0; i < 3; ++i) {
        display->SetEnabled(false);
        display->SetEnabled(true);
    }
    EXPECT_EQ(coins->OnChanged().Count(), 1u);
    coins->SetValue(7);
    EXPECT_EQ(label->GetText(), "7");

    display->SetEnabled(false);
    EXPECT_EQ(coins->OnChanged().Count(), 0u);
    // With no listener left, the label keeps the 7 it last showed.
    coins->SetValue(8);
    EXPECT_EQ(label->GetText(), "7");
}

TEST_F(VariableDisplayTest, WithoutVariableOrLabelItDoesNothing) {
    auto* empty = AddDisplay(nullptr);
    empty->SetEnabled(false);
    empty->SetEnabled(true);
    EXPECT_EQ(label->GetText(), "");

    auto coins = Variable<IntVariable>(3);
    // This display has a variable but no label, so enabling it, a change to 4 and a direct SetText
    // must all pass without touching the label on the same object.
    auto* unlabelled = AddDisplay(coins, false);
    unlabelled->SetEnabled(false);
    unlabelled->SetEnabled(true);
    coins->SetValue(4);
    unlabelled->SetText("ignored");
    EXPECT_EQ(label->GetText(), "");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
