/*
 * Covers two ways to show a reward instance: filling a fixed row of slots, and copying templates
 * into a container. In both, helpers turn what is displayed into a list of ints, so one comparison
 * checks amounts, order and count together. The build fixture derives from the slot fixture to
 * reuse its reward makers and ShownGold, and adds a leaf template of its own. Rewards reach the
 * controllers as raw pointers, so the shared pointer made by the test has to live at least until
 * the call returns.
 */
#include "economy/ui/CurrencyRIDisplayController.h"
#include "economy/ui/CurrencyRewardInstanceDisplay.h"
#include "economy/ui/MultiRewardInstanceDisplay.h"

#include "economy/records/ICurrencyAmountOf.h"
#include "economy/records/MultiRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"

#include "tests/economy/rewards/RewardDoubles.h"
#include "tests/economy/ui/RewardDisplayTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class RewardInstanceDisplaysTest : public RewardDisplayTest {
protected:
    std::shared_ptr<CurrencyIntRewardInstance> Gold(int value) {
        return std::make_shared<CurrencyIntRewardInstance>(gold, value);
    }
    // The list is filled from the vector's shared pointers, so the new reward shares its parts
    // with the caller. Nesting calls builds trees: Multi({Multi({Gold(6)})}) is one leaf two
    // levels down.
    static std::shared_ptr<MultiRewardInstance> Multi(std::vector<std::shared_ptr<IRewardInstance>> rewards) {
        return std::make_shared<MultiRewardInstance>(
            std::make_shared<RewardInstanceList>(rewards.begin(), rewards.end()));
    }
    // The cast gives null both for a display without an amount and for an amount that is not an
    // int, and both read as -1. The tests use positive amounts, so -1 cannot be mistaken for a
    // real one.
    static int ShownGold(const CurrencyDisplay* display) {
        const auto* amount = dynamic_cast<const ICurrencyAmountOf<int>*>(display->CurrentAmount().get());
        return amount ? amount->Value() : -1;
    }

    // A controller with slots in a list; each slot's root holds its three displays and its toggle.
    CurrencyRIDisplayController* NewSlots(int count) {
        auto* controller = NewView<CurrencyRIDisplayController>("Slots");
        engine::Transform* list = AddChild(controller, "List");
        for (int i = 0; i < count; ++i) {
            // The slot roots share one parent, "List", and their names carry their index, so a
            // test can read the sibling order by name.
            engine::Transform* slotRoot = AddChild(list, "Slot" + std::to_string(i));
            CurrencyRewardInstanceDisplays slot;
            slot.RootTransform = slotRoot;
            slot.CurrencyDisplay = NewObject("Amount", slotRoot)->AddComponent<CurrencyDisplay>();
            slot.CurrencyValueDisplay = NewObject("Value", slotRoot)->AddComponent<CurrencyDisplay>();
            slot.VisibilityToggle = AddToggle(slotRoot, "Visible");
            // The slot is stored as a copy, so its fields have to be set before this line.
            controller->RewardDisplays.push_back(slot);
        }
        return controller;
    }
    // The shown gold of each slot that is switched on, in list order.
    static std::vector<int> VisibleSlots(const CurrencyRIDisplayController& controller) {
        std::vector<int> shown;
        // The list is found through the first slot, so the controller needs at least one slot with
        // a root.
        const engine::Transform* list = controller.RewardDisplays.front().RootTransform->Parent();
        // The outer loop goes over the children and the inner one over the slots, so the result
        // follows the order on screen and not the order in RewardDisplays. With children Slot2,
        // Slot0, Slot1, the amount of Slot2 would come first if it were on.
        for (std::size_t i = 0; i < list->ChildCount(); ++i) {
            for (const auto& slot : controller.RewardDisplays) {
                if (slot.RootTransform.Get() == list->GetChild(i) && slot.VisibilityToggle->State())
                    shown.push_back(ShownGold(slot.CurrencyDisplay.Get()));
            }
        }
        return shown;
    }
};

TEST_F(RewardInstanceDisplaysTest, SlotsFillInRewardOrderAndReportWhenRewardsAreLeftOver) {
    struct Case {
        std::string name;
        std::shared_ptr<IRewardInstance> reward;
        bool allShown;
        std::vector<int> visible;
    };
    // With two slots, "three into two" shows 1 and 2 and has no place for 3, so the result is
    // false. The sword has no currency to show, which also gives false, yet it takes up no slot
    // and 4 lands in the first one. In the nested case 5 comes before the 6 two levels down, and
    // both fit.
    const std::vector<Case> cases{
        {"three into two", Multi({Gold(1), Gold(2), Gold(3)}), false, {1, 2}},
        {"item and currency", Multi({std::make_shared<TestLeaf>("Sword"), Gold(4)}), false, {4}},
        {"nested depth first", Multi({Gold(5), Multi({Multi({Gold(6)})})}), true, {5, 6}},
        {"a single leaf", Gold(7), true, {7}},
    };
    for (const Case& c : cases) {
        CurrencyRIDisplayController* controller = NewSlots(2);
        const bool shownAll = controller->TryDisplayReward(c.reward.get());
        // The same reward is set again after the first call, and the slots must be filled from the
        // start. For the single leaf the index has to be 1 after both calls; counting on from the
        // first call would give 2.
        controller->SetRewardInstance(c.reward.get());
        EXPECT_EQ(shownAll, c.allShown) << c.name;
        EXPECT_EQ(VisibleSlots(*controller), c.visible) << c.name;
        // After a reward is set, the index equals the number of slots filled, which makes it the
        // position of the next free slot.
        EXPECT_EQ(controller->CurrencyDisplayIndex, static_cast<int>(c.visible.size())) << c.name;
    }
}

TEST_F(RewardInstanceDisplaysTest, ASmallerRewardAfterALargerOneHidesTheSlotsItDoesNotUse) {
    CurrencyRIDisplayController* controller = NewSlots(3);
    // The reward's owner is a temporary that ends with this statement, so the checks below depend
    // on what the displays took over and not on the reward.
    controller->SetRewardInstance(Multi({Gold(1), Gold(2), Gold(3)}).get());
    EXPECT_EQ(VisibleSlots(*controller), (std::vector<int>{1, 2, 3}));
    // A slot has two currency displays, and the second one must receive the same amount as the
    // first.
    EXPECT_EQ(ShownGold(controller->RewardDisplays[0].CurrencyValueDisplay.Get()), 1);

    controller->Hide();
    EXPECT_FALSE(controller->GetSceneObject()->ActiveSelf());
    // Setting a reward must also switch the hidden controller back on. One amount after three
    // leaves the second and third slots over, and they must be off instead of still showing 2 and
    // 3.
    controller->SetRewardInstance(Multi({Gold(8)}).get());
    EXPECT_TRUE(controller->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(VisibleSlots(*controller), (std::vector<int>{8}));
}

TEST_F(RewardInstanceDisplaysTest, EachFilledSlotsRootBecomesTheLastChildOfItsParent) {
    CurrencyRIDisplayController* controller = NewSlots(3);
    const engine::Transform* list = controller->RewardDisplays[0].RootTransform->Parent();
    // The designer placed the slots in reverse order.
    controller->RewardDisplays[2].RootTransform->SetAsFirstSibling();
    // The children now stand as Slot2, Slot1, Slot0.
    controller->RewardDisplays[0].RootTransform->SetAsLastSibling();
    ASSERT_EQ(list->GetChild(0)->GetSceneObject()->Name(), "Slot2");

    // Filling slot 0 moves it to the end, where it already is; filling slot 1 then moves that one
    // behind it. The order becomes Slot2, Slot0, Slot1: the unused slot stays in front and the
    // filled ones follow in reward order.
    controller->SetRewardInstance(Multi({Gold(1), Gold(2)}).get());
    std::vector<std::string> order;
    for (std::size_t i = 0; i < list->ChildCount(); ++i) order.push_back(list->GetChild(i)->GetSceneObject()->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"Slot2", "Slot0", "Slot1"}));
}

TEST_F(RewardInstanceDisplaysTest, ListControllersWithoutSlotsOrFieldsDoNothing) {
    auto* empty = NewView<CurrencyRIDisplayController>("Empty");
    // With no slots the reward has nowhere to go, and the index has to stay at 0 instead of
    // counting the reward.
    empty->SetRewardInstance(Multi({Gold(1)}).get());
    EXPECT_EQ(empty->CurrencyDisplayIndex, 0);
    EXPECT_FALSE(empty->TryDisplayReward(nullptr));

    auto* bare = NewView<CurrencyRIDisplayController>("Bare");
    // These two slots have no root, displays or toggle. They still count as filled, so three
    // amounts bring the index to 2 and the third finds no slot.
    bare->RewardDisplays.resize(2);
    bare->SetRewardInstance(Multi({Gold(1), Gold(2), Gold(3)}).get());
    EXPECT_EQ(bare->CurrencyDisplayIndex, 2);
    // A negative index must be refused like one past the end, before it is used to reach into the
    // slots.
    bare->CurrencyDisplayIndex = -4;
    EXPECT_FALSE(bare->DisplayCurrencyReward(Gold(1)->CurrencyAmount()));
}

class RewardInstanceBuildTest : public RewardInstanceDisplaysTest {
protected:
    // The lambda runs as a member initializer, after the base fixtures are built, so the inactive
    // holder is ready for NewTemplate. The child names "Amount" and "Currency" matter, because the
    // tests find the same children in a copy by name.
    CurrencyRewardInstanceDisplay* leafTemplate = [this] {
        auto* leaf = NewTemplate<CurrencyRewardInstanceDisplay>("Leaf");
        leaf->CurrencyDisplay = NewObject("Amount", leaf->GetTransform())->AddComponent<CurrencyDisplay>();
        leaf->CurrencyDefinitionDisplay =
            NewObject("Currency", leaf->GetTransform())->AddComponent<CurrencyDefinitionDisplay>();
        return leaf;
    }();

    // The gold shown by the leaves under a container, in child order.
    static std::vector<int> Leaves(const engine::Transform* container) {
        std::vector<int> shown;
        // A child that is not a leaf display counts as 0, so a nested multi display shows up in
        // the list as a gap between amounts.
        for (auto* leaf : ChildrenOf<CurrencyRewardInstanceDisplay>(container))
            shown.push_back(leaf ? ShownGold(InCopy<CurrencyDisplay>(leaf, "Amount")) : 0);
        return shown;
    }
};

TEST_F(RewardInstanceBuildTest, AMultiDisplayWithACustomParentBuildsIntoItAndOneWithoutIntoTheContainer) {
    auto* custom = NewTemplate<MultiRewardInstanceDisplay>("Custom");
    custom->CustomParentTransform = AddChild(custom, "Inner");
    auto* plain = NewTemplate<MultiRewardInstanceDisplay>("Plain");
    // Four parts at the top level: two amounts, an item that neither preset can show, and a nested
    // multi with one amount.
    const auto reward = Multi({Gold(1), std::make_shared<TestLeaf>("Sword"), Multi({Gold(2)}), Gold(3)});

    auto* withCustom = NewInstanceController(
        {NewPreset<RewardInstanceDisplayPreset>(custom), NewPreset<RewardInstanceDisplayPreset>(leafTemplate)});
    withCustom->SetRewardInstance(reward.get());
    const engine::Transform* content = withCustom->parentTransform.Get();
    ASSERT_EQ(content->ChildCount(), 1u);
    auto* outer = content->GetChild(0)->GetSceneObject()->GetComponent<MultiRewardInstanceDisplay>();
    ASSERT_NE(outer, nullptr);
    // The nested multi has its own display with its leaf inside.
    const engine::Transform* inner = outer->CustomParentTransform.Get();
    // Three children come from four parts: the sword builds nothing, and the 2 sits one level
    // deeper, inside the nested display. That gives 1, 0 for the nested multi, and 3.
    ASSERT_EQ(inner->ChildCount(), 3u);
    EXPECT_EQ(Leaves(inner), (std::vector<int>{1, 0, 3}));
    auto* nested = inner->GetChild(1)->GetSceneObject()->GetComponent<MultiRewardInstanceDisplay>();
    ASSERT_NE(nested, nullptr);
    // The nested copy must build into its own "Inner". If copies shared one parent, the 2 would
    // turn up among the outer children.
    EXPECT_EQ(Leaves(nested->CustomParentTransform.Get()), (std::vector<int>{2}));
    auto* firstLeaf = inner->GetChild(0)->GetSceneObject()->GetComponent<CurrencyRewardInstanceDisplay>();
    EXPECT_EQ(InCopy<CurrencyDefinitionDisplay>(firstLeaf, "Currency")->CurrencyDefinition(), gold);

    auto* withoutCustom = NewInstanceController(
        {NewPreset<RewardInstanceDisplayPreset>(plain), NewPreset<RewardInstanceDisplayPreset>(leafTemplate)});
    withoutCustom->SetRewardInstance(reward.get());
    // Without a parent of its own, the multi display puts its leaves straight into the container,
    // and nested ones do the same, so the tree comes out flat in depth-first order. A multi
    // display left among the children would show as a 0.
    EXPECT_EQ(Leaves(withoutCustom->parentTransform.Get()), (std::vector<int>{1, 2, 3}));
}

TEST_F(RewardInstanceBuildTest, HideReleasesNestedDisplaysAndShowingAgainReusesThem) {
    auto* custom = NewTemplate<MultiRewardInstanceDisplay>("Custom");
    custom->CustomParentTransform = AddChild(custom, "Inner");
    // Both presets are pooled, so hiding has to return the multi display and its leaves under two
    // separate pool IDs.
    auto multiPreset = NewPreset<RewardInstanceDisplayPreset>(custom, true);
    auto leafPreset = NewPreset<RewardInstanceDisplayPreset>(leafTemplate, true);
    RewardDisplaysPool* pool = NewPool();
    auto* controller = NewInstanceController({multiPreset, leafPreset});
    controller->SetRewardInstance(Multi({Gold(1), Gold(2)}).get());
    auto* outer =
        controller->parentTransform->GetChild(0)->GetSceneObject()->GetComponent<MultiRewardInstanceDisplay>();
    // The pointers are kept from before the hide, so that the later comparison is about the same
    // objects and not merely equal amounts.
    const auto leaves = ChildrenOf<CurrencyRewardInstanceDisplay>(outer->CustomParentTransform.Get());

    controller->Hide();
    EXPECT_EQ(controller->parentTransform->ChildCount(), 0u);
    // The leaves have to leave the multi display when it is released. If they went into the pool
    // still attached to it, the next reward would add its own leaves beside the old ones.
    EXPECT_EQ(outer->CustomParentTransform->ChildCount(), 0u);
    EXPECT_EQ(pool->PooledCount(leafPreset->GetPoolID()), 2u);
    EXPECT_EQ(pool->PooledCount(multiPreset->GetPoolID()), 1u);

    controller->SetRewardInstance(Multi({Gold(5), Gold(6)}).get());
    EXPECT_EQ(controller->parentTransform->GetChild(0)->GetSceneObject()->GetComponent<MultiRewardInstanceDisplay>(),
              outer);
    // The vectors are compared by pointer and in order, so the first leaf must come back first.
    // The amounts 5 and 6 then show that the reused leaves were filled again and do not keep 1 and
    // 2.
    EXPECT_EQ(ChildrenOf<CurrencyRewardInstanceDisplay>(outer->CustomParentTransform.Get()), leaves);
    EXPECT_EQ(Leaves(outer->CustomParentTransform.Get()), (std::vector<int>{5, 6}));

    controller->CleanDisplay();
    // The count is read after a frame, so a removal that is completed at the end of the frame has
    // been carried out by then.
    driver.Step();
    EXPECT_EQ(controller->parentTransform->ChildCount(), 0u);
}

TEST_F(RewardInstanceBuildTest, ANullOrUnknownInstanceBuildsNothing) {
    auto* controller = NewInstanceController({NewPreset<RewardInstanceDisplayPreset>(leafTemplate)});
    // The leaf preset is present in both of these calls, so it is the instance, null or without
    // currency, that leads to an empty container.
    controller->SetRewardInstance(nullptr);
    controller->SetRewardInstance(std::make_shared<TestLeaf>("Sword").get());
    EXPECT_EQ(controller->parentTransform->ChildCount(), 0u);
    EXPECT_FALSE(MultiRewardInstanceDisplay::DisplayRewardInstance(
        nullptr, controller->parentTransform.Get(), {NewPreset<RewardInstanceDisplayPreset>(leafTemplate)}));
    // Gold would match the preset used above, so this time the empty container comes from the
    // missing list of displays.
    controller->AvailableDisplays = nullptr;
    controller->SetRewardInstance(Gold(1).get());
    EXPECT_EQ(controller->parentTransform->ChildCount(), 0u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
