/*
 * Checks a component that ties a button, a boolean variable and a toggle display together: a click
 * flips the variable, and the variable's change is passed on to the display. The component
 * subscribes when enabled and lets go when disabled. The fixture owns the three parts, so the
 * tests can add the component with some of them unset.
 */
#include "view/displays/BoolVariableToggleButton.h"

#include "core/variables/BoolVariable.h"

#include "tests/engine/EngineTest.h"

#include "engine/assets/Asset.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Records every state it is asked to show.
class ShownStates : public AToggleableBehaviour {
public:
    std::vector<bool> shown;
    void UpdateState() override { shown.push_back(State()); }
};

class BoolVariableToggleButtonTest : public engine::test::EngineTest {
protected:
    BoolVariableToggleButtonTest() {
        object = engine::SceneObject::Create("Switch");
        button = object->AddComponent<engine::Button>();
        toggle = object->AddComponent<ShownStates>();
        variable = engine::Asset::CreateInstance<BoolVariable>();
    }
    BoolVariableToggleButton* AddSwitch(bool withVariable, bool withButton, bool withToggle) {
        // The fields are filled before the batch ends on return, because the component subscribes
        // to its parts as soon as it is enabled.
        engine::ConstructionBatch batch;
        auto* component = object->AddComponent<BoolVariableToggleButton>();
        if (withVariable) component->_BoolVariable = variable;
        if (withButton) component->_Button = button;
        if (withToggle) component->_Toggle = toggle;
        return component;
    }

    engine::SceneObject* object;
    engine::Button* button;
    ShownStates* toggle;
    std::shared_ptr<BoolVariable> variable;
};

TEST_F(BoolVariableToggleButtonTest, EnableCyclesLeaveOneClickSubscriptionSoAClickFlipsOnce) {
    auto* component = AddSwitch(true, true, true);
    EXPECT_EQ(component->Toggle(), toggle);
    // Enabling alone makes the display update twice, both times with the variable's false.
    EXPECT_EQ(toggle->shown, (std::vector<bool>{false, false}));
    for (int i = 0; i < 3; ++i) {
        component->SetEnabled(false);
        component->SetEnabled(true);
    }
    toggle->shown.clear();
    // The component has been enabled four times by now. If each had left a subscription, one click
    // would flip the variable four times and end at false.
    button->OnClick().Invoke();
    EXPECT_TRUE(variable->Value());
    EXPECT_EQ(toggle->shown, std::vector<bool>{true});

    // Disabled: neither clicks nor changes reach it.
    component->SetEnabled(false);
    button->OnClick().Invoke();
    variable->SetValue(false);
    EXPECT_EQ(toggle->shown, std::vector<bool>{true});
    EXPECT_EQ(button->OnClick().ListenerCount(), 0u);
}

TEST_F(BoolVariableToggleButtonTest, AnUnsetPartIsSkipped) {
    struct Case {
        const char* name;
        bool withVariable, withButton, withToggle;
        bool flipped;
        std::size_t shown;
    };
    // The two updates without a button come from enabling; the click adds none. Without a toggle
    // the click still flips the variable.
    const Case cases[] = {
        {"no variable", false, true, true, false, 0},
        {"no button", true, false, true, false, 2},
        {"no toggle", true, true, false, true, 0},
    };
    for (const Case& c : cases) {
        // Puts back what a flipped row leaves behind, and clears the list before the component is
        // added so that the updates from enabling are counted.
        variable->SetValue(false);
        toggle->shown.clear();
        auto* component = AddSwitch(c.withVariable, c.withButton, c.withToggle);
        button->OnClick().Invoke();
        EXPECT_EQ(variable->Value(), c.flipped) << c.name;
        EXPECT_EQ(toggle->shown.size(), c.shown) << c.name;
        // The button is shared by all rows, so a component left on it would answer the next row's
        // click as well.
        engine::Object::DestroyImmediate(component);
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
