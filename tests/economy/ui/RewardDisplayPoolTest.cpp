/*
 * Checks how presets choose, create and recycle reward displays. A controller walks its preset
 * list to find one that can show the reward; that preset takes a display from the pool or clones
 * its template, and a released display goes back to the stack kept under the preset's pool ID.
 * Tests that involve pooling create the pool before displays are released, and step the driver
 * where work happens at a frame, such as filling the pool or finishing a destroy. The later tests
 * cover the rules for nested preset lists, currency filters and the action that runs when a
 * display changes.
 */
#include "economy/ui/CurrencyRewardDefinitionDisplay.h"
#include "economy/ui/CurrencyRewardDefinitionDisplayPreset.h"
#include "economy/ui/MultiRewardDefinitionDisplay.h"
#include "economy/ui/RandomRewardDefinitionDisplay.h"
#include "economy/ui/RewardDisplayUpdatedAction.h"

#include "economy/rewards/CurrencyDoubleRewardDefinition.h"
#include "economy/rewards/CurrencyFilterMode.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/rewards/MultiRewardDefinition.h"

#include "view/states/ObjectStatePreset.h"
#include "view/states/SceneObjectActivePreset.h"

#include "tests/economy/ui/RewardDisplayTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class RewardDisplayPoolTest : public RewardDisplayTest {
protected:
    // Builds a multi reward whose leaves are worth 1 up to count, so three leaves hold 1, 2 and 3.
    // A count of 0 gives an empty multi reward.
    std::shared_ptr<MultiRewardDefinition> GoldLeaves(int count) {
        auto multi = std::make_shared<MultiRewardDefinition>();
        for (int i = 0; i < count; ++i) multi->RewardDefinitions->push_back(GoldReward(i + 1));
        return multi;
    }
    std::shared_ptr<CurrencyIntRewardDefinition> GoldReward(int value) {
        return std::make_shared<CurrencyIntRewardDefinition>(gold, value);
    }

    // Initialised after the base fixture is constructed and before the test body runs, so each
    // test starts with its own fresh template.
    CurrencyRewardDefinitionDisplay* currencyTemplate = NewTemplate<CurrencyRewardDefinitionDisplay>("Currency");
};

TEST_F(RewardDisplayPoolTest, OfTwoPresetsThatCanShowARewardTheOneListedFirstWins) {
    auto first = NewPreset(NewTemplate<RandomRewardDefinitionDisplay>("First"));
    auto second = NewPreset(NewTemplate<CurrencyRewardDefinitionDisplay>("Second"));
    const auto reward = GoldReward(5);
    // Both templates can show a gold reward, so swapping the list order must swap the winner. The
    // clone's name tells which template was used, and a new controller per round keeps the
    // container down to one child.
    for (const auto& [presets, expected] : std::vector<std::pair<RewardDefinitionDisplayPresetList, std::string>>{
             {{first, second}, "First(Clone)"}, {{second, first}, "Second(Clone)"}}) {
        auto* controller = NewDefinitionController(presets);
        controller->SetRewardDefinition(reward.get());
        const engine::Transform* content = controller->parentTransform.Get();
        ASSERT_EQ(content->ChildCount(), 1u);
        EXPECT_EQ(content->GetChild(0)->GetSceneObject()->Name(), expected);
    }
}

TEST_F(RewardDisplayPoolTest, APooledPresetWithAnEmptyStackMakesANewDisplayThatKnowsItsPreset) {
    auto preset = NewPreset(currencyTemplate, true);
    // The pool starts with no presets to fill from, so the first request finds an empty stack and
    // has to clone.
    RewardDisplaysPool* pool = NewPool();
    auto* controller = NewDefinitionController({preset});
    controller->SetRewardDefinition(GoldReward(5).get());

    const auto displays = ChildrenOf<CurrencyRewardDefinitionDisplay>(controller->parentTransform.Get());
    ASSERT_EQ(displays.size(), 1u);
    ASSERT_NE(displays[0], nullptr);
    EXPECT_NE(displays[0], currencyTemplate);
    // ReleaseToPool takes no argument, so a display has to carry its preset to be returned to the
    // right stack.
    EXPECT_EQ(displays[0]->DisplayPreset(), preset);
    EXPECT_EQ(pool->PooledCount(preset->GetPoolID()), 0u);
    // The pool ID comes from the preset and not from the template, even though several presets may
    // be built on one template.
    EXPECT_EQ(preset->GetPoolID(), preset->GetInstanceID());
}

TEST_F(RewardDisplayPoolTest, APoolKeepsMaxPoolSizeDisplaysAndTheNextReleasedLosesOnlyItsComponent) {
    auto preset = NewPreset(currencyTemplate, true);
    RewardDisplaysPool* pool = NewPool();
    engine::Transform* content = AddChild(root, "Content");
    std::vector<CurrencyRewardDefinitionDisplay*> made;
    // Nine displays are one more than the default limit of 8, which this test relies on without
    // setting it. Each gets its own x position, 0 to 8, so that a change of local position during
    // the move to the pool would show.
    for (int i = 0; i < 9; ++i) {
        auto* display =
            static_cast<CurrencyRewardDefinitionDisplay*>(preset->GetNewRewardDefinitionDisplay(content, false));
        display->GetTransform()->SetLocalPosition(engine::Vector3(static_cast<float>(i), 2.0f, 0.0f));
        made.push_back(display);
    }
    for (auto* display : made) display->ReleaseToPool();
    // Destroying a component takes effect at the frame step, so the refused display's component is
    // still to be removed until this runs.
    driver.Step();

    EXPECT_EQ(pool->PooledCount(preset->GetPoolID()), 8u);
    // Stops before the ninth entry: that component has been destroyed, so its pointer must not be
    // followed. Its object is reached through the container instead.
    for (int i = 0; i < 8; ++i) {
        engine::SceneObject* object = made[static_cast<std::size_t>(i)]->GetSceneObject();
        EXPECT_FALSE(object->ActiveSelf());
        EXPECT_EQ(object->GetTransform()->Parent(), pool->GetTransform());
        EXPECT_EQ(object->GetTransform()->LocalPosition(), engine::Vector3(static_cast<float>(i), 2.0f, 0.0f));
    }
    // The eight kept objects moved under the pool, so the one child left here is the refused one.
    // It stays active and in place, without its display component.
    ASSERT_EQ(content->ChildCount(), 1u);
    engine::SceneObject* refused = content->GetChild(0)->GetSceneObject();
    EXPECT_TRUE(refused->ActiveSelf());
    EXPECT_EQ(refused->GetComponent<CurrencyRewardDefinitionDisplay>(), nullptr);
}

TEST_F(RewardDisplayPoolTest, ADisplayReleasedTwiceIsKeptOnceSoItIsNeverHandedOutTwice) {
    auto preset = NewPreset(currencyTemplate, true);
    RewardDisplaysPool* pool = NewPool();
    engine::Transform* content = AddChild(root, "Content");
    ABaseRewardDefinitionDisplay* display = preset->GetNewRewardDefinitionDisplay(content, false);
    display->ReleaseToPool();
    // The second release finds the display already in the stack and must not push it again. Two
    // entries for one display would let two callers receive the same object.
    display->ReleaseToPool();
    EXPECT_EQ(pool->PooledCount(preset->GetPoolID()), 1u);

    // Unlike GetNewRewardDefinitionDisplay, this call looks in the pool first. The first request
    // takes the single pooled display and the second finds the stack empty and clones, so the
    // container ends with two separate children.
    ABaseRewardDefinitionDisplay* first = preset->GetRewardDefinitionDisplay(content, false);
    ABaseRewardDefinitionDisplay* second = preset->GetRewardDefinitionDisplay(content, false);
    EXPECT_EQ(first, display);
    EXPECT_NE(second, display);
    EXPECT_EQ(content->ChildCount(), 2u);
}

TEST_F(RewardDisplayPoolTest, AtItsFirstFrameThePoolMakesInitInstancesButNeverMoreThanItKeeps) {
    struct Case {
        bool pooled;
        int initInstances;
        int maxPoolSize;
        std::size_t expected;
    };
    // The expected count is the smaller of the two settings when pooling is on: 4 of 8 gives 4,
    // while 10 of 3 gives 3. With pooling off it is 0 whatever the settings say.
    for (const Case& c : {Case{true, 4, 8, 4}, Case{true, 10, 3, 3}, Case{false, 4, 8, 0}}) {
        auto* displayTemplate = NewTemplate<CurrencyRewardDefinitionDisplay>("Pooled");
        auto preset = NewPreset(displayTemplate, c.pooled);
        preset->InitInstances = c.initInstances;
        preset->MaxPoolSize = c.maxPoolSize;
        RewardDisplaysPool* pool = NewPool({preset});
        // Creating the pool must not fill it yet; the instances appear during the step that
        // follows.
        EXPECT_EQ(pool->PooledCount(preset->GetPoolID()), 0u);
        driver.Step();

        EXPECT_EQ(pool->PooledCount(preset->GetPoolID()), c.expected) << c.initInstances << " of " << c.maxPoolSize;
        EXPECT_EQ(pool->GetTransform()->ChildCount(), c.expected);
        // Removes this round's pool and lets the destroy complete, so that the next round does not
        // run beside an earlier pool.
        engine::Object::Destroy(pool->GetSceneObject());
        driver.Step();
    }
}

TEST_F(RewardDisplayPoolTest, HideThenShowAgainReusesTheReleasedDisplaysTheLastReleasedFirst) {
    // The multi template lays its children straight into the container.
    auto multi = NewPreset(NewTemplate<MultiRewardDefinitionDisplay>("Multi"));
    // Only the leaf preset is pooled here, so the counts below concern the three currency displays
    // and not the multi display around them.
    auto leaf = NewPreset(currencyTemplate, true);
    RewardDisplaysPool* pool = NewPool();
    auto* controller = NewDefinitionController({multi, leaf});
    const auto reward = GoldLeaves(3);
    controller->SetRewardDefinition(reward.get());
    const engine::Transform* content = controller->parentTransform.Get();
    const auto shown = ChildrenOf<CurrencyRewardDefinitionDisplay>(content);
    ASSERT_EQ(shown.size(), 3u);

    controller->Hide();
    // No frame step comes between hiding and this check, so the displays must leave the container
    // at once and not at a later frame.
    EXPECT_EQ(content->ChildCount(), 0u);
    EXPECT_EQ(pool->PooledCount(leaf->GetPoolID()), 3u);

    // Released last child first, so the first child is on top and is taken first.
    controller->SetRewardDefinition(reward.get());
    const auto again = ChildrenOf<CurrencyRewardDefinitionDisplay>(content);
    // Compares pointers in order, so the same three displays must return to the same three places.
    // Releasing in the order 1, 2, 3 would put 3 on top and bring them back reversed.
    EXPECT_EQ(again, shown);
    for (auto* display : again) EXPECT_TRUE(display->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(pool->PooledCount(leaf->GetPoolID()), 0u);
}

TEST_F(RewardDisplayPoolTest, WithoutAPoolServiceReleaseToPoolDestroysTheComponentAndKeepsTheObject) {
    // The preset asks for pooling but no pool is created in this test, which sends the release
    // down its fallback path.
    auto preset = NewPreset(currencyTemplate, true);
    auto* controller = NewDefinitionController({preset});
    controller->SetRewardDefinition(GoldReward(5).get());
    const engine::Transform* content = controller->parentTransform.Get();
    ASSERT_EQ(content->ChildCount(), 1u);

    controller->Hide();
    // The component is gone only after this step; the object itself must still be in the
    // container.
    driver.Step();
    ASSERT_EQ(content->ChildCount(), 1u);
    EXPECT_EQ(content->GetChild(0)->GetSceneObject()->GetComponent<CurrencyRewardDefinitionDisplay>(), nullptr);
}

TEST_F(RewardDisplayPoolTest, CleanDisplayReleasesTheDisplaysAndLeavesTheParentEmpty) {
    auto pooled = NewPreset(currencyTemplate, true);
    RewardDisplaysPool* pool = NewPool();
    auto* controller = NewDefinitionController({NewPreset(NewTemplate<MultiRewardDefinitionDisplay>("Multi")), pooled});
    controller->SetRewardDefinition(GoldLeaves(2).get());
    // This child was not made by the controller, so it checks that cleaning empties the whole
    // container and not just the controller's own displays.
    AddChild(controller->parentTransform.Get(), "Stray");

    controller->CleanDisplay();
    driver.Step();
    EXPECT_EQ(controller->parentTransform->ChildCount(), 0u);
    // Both leaves must have been moved to the pool before the container was emptied, otherwise
    // they would have been destroyed with the rest.
    EXPECT_EQ(pool->PooledCount(pooled->GetPoolID()), 2u);
}

TEST_F(RewardDisplayPoolTest, MissingFieldsMakeTheControllerAndPresetsDoNothing) {
    const auto reward = GoldReward(5);
    auto* noParent = NewDefinitionController({NewPreset(currencyTemplate)});
    // With no parent there is nowhere to put a display, so showing, hiding and cleaning must each
    // return without effect.
    noParent->parentTransform = nullptr;
    noParent->SetRewardDefinition(reward.get());
    noParent->Hide();
    noParent->CleanDisplay();

    auto* noDisplays = NewDefinitionController({});
    noDisplays->_availableDisplays = nullptr;
    noDisplays->SetRewardDefinition(reward.get());
    EXPECT_EQ(noDisplays->parentTransform->ChildCount(), 0u);

    auto withoutTemplate = NewPreset(nullptr, true);
    auto withoutDisplay = NewPreset<RewardDefinitionDisplayPreset>(nullptr);
    // This preset has a template object, but one without a display component, which is a different
    // case from having no template at all.
    withoutDisplay->SetDisplayTemplate(NewObject("Plain", templates->GetTransform()));
    NewPool({withoutTemplate, withoutDisplay});
    // Runs the pool's first-frame filling with both incomplete presets, which must get through it
    // without creating anything.
    driver.Step();
    // Each way into the preset has to report the gap itself: the check answers false, and both
    // ways of obtaining a display answer null.
    for (const auto& preset : {withoutTemplate, withoutDisplay}) {
        EXPECT_FALSE(preset->CanDisplayRewardDefinition(reward.get()));
        EXPECT_EQ(preset->GetRewardDefinitionDisplay(root->GetTransform(), false), nullptr);
        EXPECT_EQ(preset->InstantiateForPool(), nullptr);
    }
    auto* controller = NewDefinitionController({withoutTemplate, withoutDisplay});
    controller->SetRewardDefinition(reward.get());
    EXPECT_EQ(controller->parentTransform->ChildCount(), 0u);
}

TEST_F(RewardDisplayPoolTest, NestedPresetListsFollowTheModification) {
    auto a = NewPreset(currencyTemplate), b = NewPreset(currencyTemplate), c = NewPreset(currencyTemplate);
    // Holds a twice so that the cases can tell removing one occurrence from removing them all.
    const RewardDefinitionDisplayPresetList given{a, b, a};
    struct Case {
        DisplayListModificationType modification;
        RewardDefinitionDisplayPresetList add, remove;
        RewardDefinitionDisplayPresetList expected;
    };
    // Each removal entry takes out the first match only: removing a once from a, b, a leaves b, a,
    // and listing it twice leaves b. An added preset is appended unless already present, so adding
    // b, c, c gives a, b, a, c. The unmodified and replacing modes ignore the add and remove
    // lists. In the last case the remaining a blocks the addition, whichever step runs first.
    const std::vector<Case> cases{
        {DisplayListModificationType::Unmodified, {c}, {a}, {a, b, a}},
        {DisplayListModificationType::Replace, {}, {a}, {c}},
        {DisplayListModificationType::AddAndRemove, {}, {a}, {b, a}},
        {DisplayListModificationType::AddAndRemove, {}, {a, a}, {b}},
        {DisplayListModificationType::AddAndRemove, {b, c, c}, {}, {a, b, a, c}},
        {DisplayListModificationType::AddAndRemove, {a}, {a}, {b, a}},
    };
    for (const Case& k : cases) {
        auto preset = NewPreset(currencyTemplate);
        preset->DisplayListModification = k.modification;
        // Set in every case, so the modes other than Replace also prove that they ignore this
        // list.
        preset->ReplaceByDisplayPresets = {c};
        preset->AddDisplayPresets = k.add;
        preset->RemoveDisplayPresets = k.remove;
        RewardDefinitionDisplayPresetList storage;
        EXPECT_EQ(preset->GetDisplayPresetsForNestedDisplays(given, storage), k.expected)
            << static_cast<int>(k.modification) << " removing " << k.remove.size();
    }
    auto unmodified = NewPreset(currencyTemplate);
    RewardDefinitionDisplayPresetList storage;
    // Compares addresses, not contents: an unmodified list is handed back by reference without a
    // copy into storage. The result is therefore valid only as long as the list passed in.
    EXPECT_EQ(&unmodified->GetDisplayPresetsForNestedDisplays(given, storage), &given);

    auto broken = NewPreset(currencyTemplate);
    // A mode outside the known values must throw and not quietly fall back to one of the lists.
    broken->DisplayListModification = static_cast<DisplayListModificationType>(3);
    EXPECT_THROW(broken->GetDisplayPresetsForNestedDisplays(given, storage), std::out_of_range);
}

TEST_F(RewardDisplayPoolTest, CurrencyPresetsFilterByTheSameCurrencyAsset) {
    // A template that can show any random definition, currency or not.
    auto* anyRandom = NewTemplate<RandomRewardDefinitionDisplay>("AnyRandom");
    const auto goldReward = GoldReward(5);
    const auto essenceReward = std::make_shared<CurrencyDoubleRewardDefinition>(essence, 2.5);
    const auto nonCurrency = GoldLeaves(1);
    struct Case {
        CurrencyFilterMode mode;
        std::vector<std::shared_ptr<ABaseCurrencyDefinition>> currencies;
        // A plain pointer without ownership; the shared pointers declared above keep the
        // definitions alive while the cases run.
        const IRewardDefinition* definition;
        bool expected;
    };
    // An empty whitelist admits nothing, and an empty blacklist blocks nothing. A definition
    // without a currency can match no entry, so it fails a whitelist and passes a blacklist.
    const std::vector<Case> cases{
        {CurrencyFilterMode::NoFilter, {}, goldReward.get(), true},
        {CurrencyFilterMode::Whitelist, {}, goldReward.get(), false},
        {CurrencyFilterMode::Whitelist, {gold}, goldReward.get(), true},
        {CurrencyFilterMode::Whitelist, {gold}, essenceReward.get(), false},
        {CurrencyFilterMode::Whitelist, {gold}, nonCurrency.get(), false},
        {CurrencyFilterMode::Blacklist, {gold}, goldReward.get(), false},
        {CurrencyFilterMode::Blacklist, {gold}, essenceReward.get(), true},
        {CurrencyFilterMode::Blacklist, {gold}, nonCurrency.get(), true},
        {CurrencyFilterMode::Blacklist, {}, nonCurrency.get(), true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        auto preset = NewPreset<CurrencyRewardDefinitionDisplayPreset>(anyRandom);
        preset->FilterMode = cases[i].mode;
        preset->Currencies = cases[i].currencies;
        EXPECT_EQ(preset->CanDisplayRewardDefinition(cases[i].definition), cases[i].expected) << "case " << i;
    }
    // The template still decides: a currency-only template cannot show the non-currency definition.
    auto blacklist = NewPreset<CurrencyRewardDefinitionDisplayPreset>(currencyTemplate);
    blacklist->FilterMode = CurrencyFilterMode::Blacklist;
    EXPECT_FALSE(blacklist->CanDisplayRewardDefinition(nonCurrency.get()));
}

TEST_F(RewardDisplayPoolTest, TheUpdatedActionAppliesItsPresetOnEveryChangeOfTheKindItTargets) {
    const auto reward = GoldReward(5);
    for (const auto& [target, applies] :
         std::vector<std::pair<TargetDisplayType, bool>>{{TargetDisplayType::RewardDefinition, true},
                                                         {TargetDisplayType::Both, true},
                                                         {TargetDisplayType::RewardInstance, false}}) {
        // The marker is separate from the display's object, so switching it off shows that the
        // action ran without disturbing the display under test.
        engine::SceneObject* marker = NewObject("Marker", nullptr);
        engine::SceneObject* object = NewObject("Display", root->GetTransform());
        // Kept inactive while the components are added and configured, so that the action already
        // has its target and state preset when the object becomes active.
        object->SetActive(false);
        auto* display = object->AddComponent<CurrencyRewardDefinitionDisplay>();
        auto* action = object->AddComponent<RewardDisplayUpdatedAction>();
        action->TargetDisplay = target;
        auto objectPreset = std::make_shared<ObjectStatePreset>(marker);
        objectPreset->ValuePresets.push_back(std::make_shared<SceneObjectActivePreset>(false));
        action->StatePreset.ObjectPresets.push_back(objectPreset);
        object->SetActive(true);

        for (int round = 0; round < 2; ++round) {
            // Switched back on before each change; otherwise the second round would pass on the
            // state left by the first. A definition change must switch the marker off for
            // RewardDefinition and Both, and leave it on for RewardInstance.
            marker->SetActive(true);
            display->SetRewardDefinition(reward.get(), 0.0f);
            EXPECT_EQ(marker->ActiveSelf(), !applies) << static_cast<int>(target) << " round " << round;
        }
        // Once the action is destroyed and the step has completed that, a further change on the
        // surviving display must no longer reach it, so the marker stays on.
        engine::Object::Destroy(action);
        driver.Step();
        marker->SetActive(true);
        display->SetRewardDefinition(reward.get(), 0.0f);
        EXPECT_TRUE(marker->ActiveSelf());
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
