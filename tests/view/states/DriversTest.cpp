/*
 * Checks two components that drive a toggle from outside: one follows a bool variable asset, the
 * other a UI toggle control. The holder object stays inactive while it is wired, so the driver
 * finds its references complete when it is activated. The variable's driver then sets the toggle
 * at once, the control's driver only at the next step. From there on a change of the source
 * reaches the toggle once, until the driver is destroyed.
 */
#include "view/states/ToggleBehaviour.h"
#include "view/states/ToggleByBoolVariable.h"
#include "view/states/ToggleByUIToggle.h"

#include "tests/view/states/StatesTest.h"

#include "core/variables/BoolVariable.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Counts its updates, so a test sees how often a driver set it.
class CountingToggle : public AToggleableBehaviour {
public:
    // Counts calls and not changes of state, so a doubled update shows even where the final state
    // is right.
    void UpdateState() override { ++updates; }
    int updates = 0;
};

class Drivers : public StatesTest {};

TEST_F(Drivers, ABoolVariableSetsTheToggleAtCreationAndOnEveryChangeUntilDestroyed) {
    auto variable = engine::Asset::CreateInstance<BoolVariable>();
    variable->SetValue(true);
    engine::SceneObject* holder = engine::SceneObject::Create("Holder");
    holder->SetActive(false);
    auto* toggle = holder->AddComponent<CountingToggle>();
    auto* byVariable = holder->AddComponent<ToggleByBoolVariable>();
    byVariable->VariableToggle = variable;
    byVariable->ToggleableBehaviour = toggle;
    EXPECT_EQ(toggle->updates, 0);

    holder->SetActive(true); // created now
    EXPECT_TRUE(toggle->State());
    EXPECT_EQ(toggle->updates, 1);
    variable->SetValue(false);
    EXPECT_FALSE(toggle->State());
    variable->SetValue(true);
    // One update at creation, one for false and one for true.
    EXPECT_EQ(toggle->updates, 3);

    engine::Object::DestroyImmediate(byVariable);
    // The toggle is on at this point, so a driver still listening would turn it off.
    variable->SetValue(false);
    EXPECT_TRUE(toggle->State());
    EXPECT_EQ(variable->OnValueChangedEvent().Count(), 0u);
}

TEST_F(Drivers, ABoolVariableWithoutAToggleOrAToggleWithoutAVariableDoesNothing) {
    auto variable = engine::Asset::CreateInstance<BoolVariable>();
    Add<ToggleByBoolVariable>("NoToggle")->VariableToggle = variable;
    auto* holder = engine::SceneObject::Create("Late");
    holder->SetActive(false);
    // This driver has its variable before it is created, while "NoToggle" above gets it only
    // afterwards. Both orders must cope with the empty toggle.
    holder->AddComponent<ToggleByBoolVariable>()->VariableToggle = variable;
    holder->SetActive(true);
    EXPECT_NO_THROW(variable->SetValue(true));
    EXPECT_NO_THROW(Add<ToggleByBoolVariable>("NoVariable"));
}

TEST_F(Drivers, AUIToggleSetsTheToggleAtStartAndOnEveryChangeUntilDestroyed) {
    engine::SceneObject* holder = engine::SceneObject::Create("Holder");
    holder->SetActive(false);
    auto* control = holder->AddComponent<engine::Toggle>();
    control->SetIsOnWithoutNotify(true);
    auto* toggle = holder->AddComponent<CountingToggle>();
    auto* byControl = holder->AddComponent<ToggleByUIToggle>();
    byControl->_Toggle = control;
    byControl->_ToggleableBehaviour = toggle;
    holder->SetActive(true);
    EXPECT_EQ(toggle->updates, 0); // not before its start
    driver.Step();
    EXPECT_TRUE(toggle->State());
    EXPECT_EQ(toggle->updates, 1);

    control->SetIsOn(false);
    EXPECT_FALSE(toggle->State());
    EXPECT_EQ(toggle->updates, 2);

    engine::Object::DestroyImmediate(byControl);
    EXPECT_EQ(control->OnValueChanged().ListenerCount(), 0u);
    // The toggle was left off by the last change, so turning the control on would show if the
    // destroyed driver still passed it on.
    control->SetIsOn(true);
    EXPECT_FALSE(toggle->State());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
