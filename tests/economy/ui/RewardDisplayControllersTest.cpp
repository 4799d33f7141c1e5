/*
 * Runs reward display controllers on scene objects and checks what reaches the display wired into
 * them. A controller receives a reward and hands it to the display held in its field, while a
 * tester component on the controller's own object feeds it entries from a list by index. Each case
 * therefore builds the controller, wires a display to it, and reads the outcome back from that
 * display.
 */
#include "economy/ui/CurrencyRIDisplayController.h"
#include "economy/ui/RandomRewardDefinitionDisplay.h"
#include "economy/ui/RewardDefinitionDisplayTester.h"
#include "economy/ui/RewardInstanceDisplayTester.h"
#include "economy/ui/SingleRDDisplayController.h"

#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/rewards/RandomMode.h"

#include "economy/records/ICurrencyAmountOf.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"

#include "tests/economy/rewards/RewardDoubles.h"
#include "tests/economy/ui/RewardDisplayTest.h"

#include "base/runtime/Delegate.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class RewardDisplayControllersTest : public RewardDisplayTest {
protected:
    std::shared_ptr<CurrencyIntRewardDefinition> Gold(int value, RandomMode mode = RandomMode::WithoutRandom,
                                                      float probability = 1.0f) {
        return std::make_shared<CurrencyIntRewardDefinition>(gold, value, mode, probability);
    }
};

TEST_F(RewardDisplayControllersTest, TheSingleControllerShowsAndActivatesItsDisplayOnlyWhenItCanShowTheReward) {
    auto* controller = NewView<SingleRDDisplayController>("Single");
    // No display is wired yet, so both calls must cope with an empty display field.
    controller->SetRewardDefinition(Gold(1).get());
    controller->Hide();

    engine::SceneObject* object = NewObject("Display", controller->GetTransform());
    auto* display = object->AddComponent<RandomRewardDefinitionDisplay>();
    display->ProbabilityText = AddLabel(display, "Chance");
    controller->RewardDefinitionDisplay = display;
    int changes = 0;
    display->OnDisplayChanged().Add(ABaseRewardDefinitionDisplay::DisplayChangedEvent::DelegateType::FromLambda(
        [&changes](ABaseRewardDefinitionDisplay&) { ++changes; }));
    // Starting inactive lets the later check prove that the controller itself switched the object
    // on.
    object->SetActive(false);

    controller->SetRewardDefinition(nullptr);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(changes, 0);

    // A weight of 2 over a total of 0 divides to positive infinity, so the label has to carry the
    // culture's infinity symbol.
    controller->SetRewardDefinition(Gold(1, RandomMode::WeightedChance, 2.0f).get());
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_GT(changes, 0);
    // Shown with total weight 0.
    EXPECT_EQ(display->ProbabilityText->GetText(),
              base::runtime::CultureInfo::Current().PositiveInfinitySymbol() + " %");

    controller->Hide();
    EXPECT_FALSE(object->ActiveSelf());
    // The display was wired in rather than created by the controller, so cleaning must leave it
    // under its parent.
    controller->CleanDisplay();
    EXPECT_EQ(controller->GetTransform()->ChildCount(), 1u);
}

TEST_F(RewardDisplayControllersTest, TestersPassTheListedRewardAtAnIndexInsideTheList) {
    auto* slots = NewView<CurrencyRIDisplayController>("Slots");
    CurrencyRewardInstanceDisplays slot;
    auto* shown = NewObject("Amount", slots->GetTransform())->AddComponent<CurrencyDisplay>();
    slot.CurrencyDisplay = shown;
    slots->RewardDisplays.push_back(slot);
    auto* tester = slots->GetSceneObject()->AddComponent<RewardInstanceDisplayTester>();
    tester->RewardInstances = {std::make_shared<CurrencyIntRewardInstance>(gold, 4)};
    tester->RewardDefinitions = {Gold(9)};
    // Gives -1 when no int amount is shown, which cannot be confused with the 4 and 9 used below.
    const auto shownGold = [shown] {
        const auto* amount = dynamic_cast<const ICurrencyAmountOf<int>*>(shown->CurrentAmount().get());
        return amount ? amount->Value() : -1;
    };

    const int before = shownGold();
    // Both lists hold one entry, so -1 and 1 are the nearest indexes outside on either side.
    for (int outside : {-1, 1}) {
        tester->TestReward(outside);
        tester->TestRewardFromDefinition(outside);
    }
    EXPECT_EQ(shownGold(), before);
    // The lists hold different amounts, so 4 proves the instance list was read and 9 the
    // definition list.
    tester->TestReward(0);
    EXPECT_EQ(shownGold(), 4);
    tester->TestRewardFromDefinition(0);
    EXPECT_EQ(shownGold(), 9);

    auto* single = NewView<SingleRDDisplayController>("Single");
    auto* display = NewObject("Display", single->GetTransform())->AddComponent<RandomRewardDefinitionDisplay>();
    single->RewardDefinitionDisplay = display;
    auto* definitionTester = single->GetSceneObject()->AddComponent<RewardDefinitionDisplayTester>();
    definitionTester->RewardDefinitions = {Gold(1, RandomMode::PercentChance, 40.0f)};
    // Index 1 equals the list size and is ignored, leaving the probability at its initial 1. Index
    // 0 then turns 40 percent into 0.4.
    definitionTester->TestReward(1);
    EXPECT_FLOAT_EQ(display->NormalizedProbability(), 1.0f);
    definitionTester->TestReward(0);
    EXPECT_FLOAT_EQ(display->NormalizedProbability(), 0.4f);

    // Without a controller on its object a tester does nothing.
    auto* alone = NewView<RewardDefinitionDisplayTester>("Alone");
    alone->RewardDefinitions = {Gold(1)};
    alone->TestReward(0);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
