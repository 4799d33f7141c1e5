/*
 * Checks how reward definitions turn into what is seen on screen: the chance as a text, a toggle
 * or a localised term, weighted children with dividers between them, and amounts as an exact value
 * or a range. Single displays are handed a definition together with the total weight it is
 * measured against. Whole trees go through a controller, which copies the templates of its presets
 * and lays the copies under its parent transform. Templates must therefore be set up before a
 * definition is shown, and the checks look at the copies. Numbers in texts depend on the current
 * culture, so some tests switch it.
 */
#include "economy/ui/CurrencyRewardDefinitionDisplay.h"
#include "economy/ui/MinMaxDisplay.h"
#include "economy/ui/MultiRewardDefinitionDisplay.h"
#include "economy/ui/ProbabilityIntervalTranslator.h"
#include "economy/ui/ProbabilityNumericDisplay.h"
#include "economy/ui/ProbabilityToggleDisplay.h"
#include "economy/ui/ProbabilityVerbalDisplay.h"
#include "economy/ui/RandomAmountRewardDefinitionDisplay.h"
#include "economy/ui/RandomMultiCurrencyRewDefDisplay.h"
#include "economy/ui/RandomRewardDefinitionDisplay.h"

#include "economy/rewards/ACurrencyRewardDefinition.h"
#include "economy/rewards/CurrencyDoubleRewardDefinition.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/rewards/MultiRewardDefinition.h"
#include "economy/rewards/RandomAmountMode.h"
#include "economy/rewards/RandomCurrencyIntRewardDefinition.h"
#include "economy/rewards/RandomMode.h"
#include "economy/rewards/RandomMultiCurrencyRewardDefinition.h"

#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/ICurrencyAmountOf.h"

#include "tests/economy/ui/RewardDisplayTest.h"

#include "engine/assets/Asset.h"
#include "platform/localisation/LabelLocalizer.h"
#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/Localisation.h"
#include "platform/localisation/LocalizedString.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::localisation::LocalizedString;

// A currency definition of a kind the currency display does not know.
class OddCurrencyDefinition : public ACurrencyRewardDefinition {
public:
    explicit OddCurrencyDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency)
        : ACurrencyRewardDefinition(std::move(currency)) {}
    // Gives a valid amount, so that the definition differs from the known ones by its class alone.
    std::shared_ptr<ICurrencyAmount> CompareCurrencyAmount() const override {
        return CurrencyAmount<int>::CreateNew(_currencyDefinition, 3);
    }
    std::shared_ptr<IRewardInstance> GetRewardInstance() override { return nullptr; }
};

// Builds definitions in gold and the templates that controllers copy. The helpers return shared
// pointers while the displays take raw ones, so the definition belongs to the test.
class RewardDefinitionDisplaysTest : public RewardDisplayTest {
protected:
    std::shared_ptr<CurrencyIntRewardDefinition> Gold(int value, RandomMode mode = RandomMode::WithoutRandom,
                                                      float probability = 1.0f) {
        return std::make_shared<CurrencyIntRewardDefinition>(gold, value, mode, probability);
    }
    // The weight travels in the probability argument. It becomes a chance only when divided by the
    // total weight: 1 of 4 is 25 %.
    std::shared_ptr<CurrencyIntRewardDefinition> Weighted(int value, float weight) {
        return Gold(value, RandomMode::WeightedChance, weight);
    }
    // Mode and probability describe the multi reward as a child of another one, not its own
    // children, which each carry their own.
    static std::shared_ptr<MultiRewardDefinition> Multi(std::vector<std::shared_ptr<IRewardDefinition>> children,
                                                        RandomMode mode = RandomMode::WithoutRandom,
                                                        float probability = 1.0f) {
        auto multi = std::make_shared<MultiRewardDefinition>(
            std::make_shared<RewardDefinitionList>(children.begin(), children.end()));
        // The constructor takes just the list of children, so the mode and probability are set
        // afterwards.
        multi->SetRandomMode(mode);
        multi->SetProbability(probability);
        return multi;
    }

    // A currency leaf template with its chance text, and a multi template with a weighted container,
    // its toggle and a divider.
    CurrencyRewardDefinitionDisplay* leafTemplate = [this] {
        auto* leaf = NewTemplate<CurrencyRewardDefinitionDisplay>("Leaf");
        leaf->ProbabilityText = AddLabel(leaf, "Chance");
        return leaf;
    }();
    MultiRewardDefinitionDisplay* multiTemplate = [this] {
        auto* multi = NewTemplate<MultiRewardDefinitionDisplay>("Multi");
        multi->CustomWeightedTransform = AddChild(multi, "Weighted");
        multi->WeightedContainerToggle = AddToggle(multi, "WeightedToggle");
        // Stands beside the multi template and not inside it, so a divider found in a container is
        // a copy made for that place, with "(Clone)" added to its name.
        multi->WeightedDivider = NewObject("Divider", templates->GetTransform());
        return multi;
    }();

    // The chance texts and divider names under a weighted container, in child order.
    static std::vector<std::string> WeightedLayout(const MultiRewardDefinitionDisplay& multi) {
        std::vector<std::string> layout;
        for (auto* child : ChildrenOf<engine::Transform>(multi.CustomWeightedTransform.Get())) {
            auto* leaf = child->GetSceneObject()->GetComponent<CurrencyRewardDefinitionDisplay>();
            // Anything without a currency display is listed by its object name. That shows a
            // divider in its place, so one comparison covers shares, order and dividers.
            layout.push_back(leaf ? leaf->ProbabilityText->GetText() : child->GetSceneObject()->Name());
        }
        return layout;
    }
};

TEST_F(RewardDefinitionDisplaysTest, TheChanceFollowsTheRandomModeEvenAfterACertainReward) {
    auto* display = NewView<RandomRewardDefinitionDisplay>();
    display->ProbabilityText = AddLabel(display, "Chance");
    ToggleSceneObject* toggle = AddToggle(display, "Toggle");
    display->ProbabilityToggle = toggle;
    struct Case {
        RandomMode mode;
        float probability;
        float totalWeight;
        std::string text;
        float normalized;
    };
    // The first two cases are the same chance in different units: 12.5 of 100 and 0.125 of 1.
    // Weights are divided by the total, 1 / 3 and 2 / 4. The text has at most two decimals and
    // drops trailing zeros, hence "33.33 %" but "50 %".
    for (const Case& c : {Case{RandomMode::PercentChance, 12.5f, 0.0f, "12.5 %", 0.125f},
                          Case{RandomMode::ZeroToOneChance, 0.125f, 0.0f, "12.5 %", 0.125f},
                          Case{RandomMode::WeightedChance, 1.0f, 3.0f, "33.33 %", 1.0f / 3.0f},
                          Case{RandomMode::WeightedChance, 2.0f, 4.0f, "50 %", 0.5f}}) {
        // A display from the pool may have shown a certain reward just before.
        display->SetRewardDefinition(Gold(1).get(), 0.0f);
        EXPECT_EQ(display->ProbabilityText->GetText(), "");
        EXPECT_FALSE(toggle->State());
        EXPECT_TRUE(display->IsRandomTurnedOff());
        // A certain reward counts as 1 although its text is empty, so other displays reading this
        // value see a full chance.
        EXPECT_EQ(display->NormalizedProbability(), 1.0f);

        display->SetRewardDefinition(Gold(1, c.mode, c.probability).get(), c.totalWeight);
        EXPECT_EQ(display->ProbabilityText->GetText(), c.text) << static_cast<int>(c.mode);
        EXPECT_TRUE(toggle->State());
        EXPECT_FALSE(display->IsRandomTurnedOff());
        EXPECT_FLOAT_EQ(display->NormalizedProbability(), c.normalized);
    }
    // A value outside the modes is refused with an exception instead of being shown as certain.
    EXPECT_THROW(display->SetRewardDefinition(Gold(1, static_cast<RandomMode>(7)).get(), 0.0f), std::out_of_range);
}

TEST_F(RewardDefinitionDisplaysTest, WithADecimalCommaTheChanceTextUsesItAndTheNumericDisplayAPoint) {
    CultureSwitch german("de-DE");
    auto* display = NewView<RandomRewardDefinitionDisplay>();
    display->ProbabilityText = AddLabel(display, "Chance");
    // The numeric and the toggle display sit on the same object as the random display and take
    // their chance from it. They are never given a definition themselves.
    auto* numeric = display->GetSceneObject()->AddComponent<ProbabilityNumericDisplay>();
    numeric->ProbabilityText = AddLabel(display, "Numeric");
    auto* toggleDisplay = display->GetSceneObject()->AddComponent<ProbabilityToggleDisplay>();
    ToggleSceneObject* toggle = AddToggle(display, "RandomToggle");
    toggleDisplay->ProbabilityToggle = toggle;
    // The two follow the random display only while shown, so the view has to be shown before the
    // first definition is set.
    Show();

    display->SetRewardDefinition(Gold(1, RandomMode::PercentChance, 12.5f).get(), 0.0f);
    EXPECT_EQ(display->ProbabilityText->GetText(), "12,5 %");
    EXPECT_EQ(numeric->ProbabilityText->GetText(), "12.5 %");
    EXPECT_TRUE(toggle->State());
    display->SetRewardDefinition(Gold(1).get(), 0.0f);
    // For a certain reward the numeric display writes "100 %", whereas the random display's own
    // text becomes empty.
    EXPECT_EQ(numeric->ProbabilityText->GetText(), "100 %");
    EXPECT_FALSE(toggle->State());

    // Hidden, they no longer follow.
    Hide();
    display->SetRewardDefinition(Gold(1, RandomMode::PercentChance, 12.5f).get(), 0.0f);
    // Had it still followed, the text would be "12.5 %" again. The old text stays, as hiding does
    // not reset it.
    EXPECT_EQ(numeric->ProbabilityText->GetText(), "100 %");
}

TEST_F(RewardDefinitionDisplaysTest, TheVerbalDisplayShowsTheTermOfTheFirstIntervalWhoseCeilingIsReached) {
    auto translator = engine::Asset::CreateInstance<ProbabilityIntervalTranslator>();
    translator->DefaultTerm = "Chance/Common";
    // The list is searched in its own order and not sorted. Whatever is at most 0.3 is also at
    // most 0.5, so the third interval is never reached: 0.2 passes over 0.1 and stops at 0.5,
    // giving "Chance/Rare".
    translator->ProbabilityIntervals = {{0.1f, "Chance/Epic"}, {0.5f, "Chance/Rare"}, {0.3f, "Chance/Never"}};
    // A ceiling belongs to its interval: 0.1 is still Epic and 0.5 still Rare. Above the highest
    // ceiling, as with 0.9, the default term is used.
    for (const auto& [probability, term] : std::vector<std::pair<float, std::string>>{{0.05f, "Chance/Epic"},
                                                                                      {0.1f, "Chance/Epic"},
                                                                                      {0.2f, "Chance/Rare"},
                                                                                      {0.5f, "Chance/Rare"},
                                                                                      {0.9f, "Chance/Common"}}) {
        EXPECT_EQ(translator->GetTermForProbability(probability), term) << probability;
    }
    auto empty = engine::Asset::CreateInstance<ProbabilityIntervalTranslator>();
    empty->DefaultTerm = "Chance/Common";
    // With no intervals even a probability of 0 falls through to the default term.
    empty->ProbabilityIntervals.clear();
    EXPECT_EQ(empty->GetTermForProbability(0.0f), "Chance/Common");
    EXPECT_EQ(engine::Asset::CreateInstance<ProbabilityIntervalTranslator>()->GetTermForProbability(1.0f), "");

    auto* display = NewView<RandomRewardDefinitionDisplay>();
    auto* verbal = display->GetSceneObject()->AddComponent<ProbabilityVerbalDisplay>();
    verbal->LocalizedProbability =
        NewObject("Words", display->GetTransform())->AddComponent<platform::localisation::LabelLocalizer>();
    verbal->ProbabilityTranslator = translator;
    Show();
    display->SetRewardDefinition(Gold(1, RandomMode::ZeroToOneChance, 0.2f).get(), 0.0f);
    // The term is compared and not the translated text, so the test needs no language.
    EXPECT_EQ(verbal->LocalizedProbability->Term(), "Chance/Rare");
}

TEST_F(RewardDefinitionDisplaysTest, WeightedChildrenShowTheirShareWithOneDividerBetweenEachTwo) {
    auto* controller = NewDefinitionController({NewPreset(multiTemplate), NewPreset(leafTemplate)});
    // The weights add up to 1 + 0 + 1 + 2 = 4, which gives 25, 25 and 50 %. The child of weight 0
    // can never be drawn and is left out, along with its divider. The certain 9 gold is not
    // weighted and goes into the main container.
    controller->SetRewardDefinition(
        Multi({Gold(9), Weighted(1, 1.0f), Weighted(2, 0.0f), Weighted(3, 1.0f), Weighted(4, 2.0f)}).get());

    const engine::Transform* content = controller->parentTransform.Get();
    // The multi display first, then the main child laid straight into the container.
    ASSERT_EQ(content->ChildCount(), 2u);
    auto* multi = content->GetChild(0)->GetSceneObject()->GetComponent<MultiRewardDefinitionDisplay>();
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(WeightedLayout(*multi),
              (std::vector<std::string>{"25 %", "Divider(Clone)", "25 %", "Divider(Clone)", "50 %"}));
    // Looks the toggle up in the copy, because the one on the template is not what the controller
    // shows.
    EXPECT_TRUE(InCopy<ToggleSceneObject>(multi, "WeightedToggle")->State());

    // Without weighted children the weighted container is switched off.
    controller->CleanDisplay();
    // The children are counted after a frame has passed since the clean-up, not straight after the
    // call.
    driver.Step();
    ASSERT_EQ(content->ChildCount(), 0u);
    // A single child of weight 0 counts as having no weighted children at all.
    controller->SetRewardDefinition(Multi({Gold(9), Weighted(2, 0.0f)}).get());
    auto* plain = content->GetChild(0)->GetSceneObject()->GetComponent<MultiRewardDefinitionDisplay>();
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(InCopy<ToggleSceneObject>(plain, "WeightedToggle")->State());
    EXPECT_EQ(plain->CustomWeightedTransform->ChildCount(), 0u);
}

TEST_F(RewardDefinitionDisplaysTest, NestedWeightsMultiplyAChildsShareByItsParentsShare) {
    for (const auto& [nested, expected] :
         std::vector<std::pair<bool, std::string>>{{true, "12.5 %"}, {false, "50 %"}}) {
        // Set on the template before the controller copies it, so that both the outer and the
        // inner multi display get the value.
        multiTemplate->UseNestedWeights = nested;
        auto* controller = NewDefinitionController({NewPreset(multiTemplate), NewPreset(leafTemplate)});
        // The inner multi reward has weight 1 of 4, a share of 25 %, and each of its children has
        // 1 of 2. Nested, that is 0.25 * 0.5 = 12.5 %; otherwise a child shows its share within
        // its own parent, 50 %.
        controller->SetRewardDefinition(
            Multi({Weighted(1, 3.0f), Multi({Weighted(2, 1.0f), Weighted(3, 1.0f)}, RandomMode::WeightedChance, 1.0f)})
                .get());
        auto* outer =
            controller->parentTransform->GetChild(0)->GetSceneObject()->GetComponent<MultiRewardDefinitionDisplay>();
        ASSERT_NE(outer, nullptr);
        const engine::Transform* weighted = outer->CustomWeightedTransform.Get();
        // The leaf of weight 3, a divider and the inner multi display, which is why the inner one
        // is at index 2.
        ASSERT_EQ(weighted->ChildCount(), 3u);
        auto* inner = weighted->GetChild(2)->GetSceneObject()->GetComponent<MultiRewardDefinitionDisplay>();
        ASSERT_NE(inner, nullptr);
        EXPECT_EQ(WeightedLayout(*inner), (std::vector<std::string>{expected, "Divider(Clone)", expected}))
            << "nested " << nested;
    }
}

TEST_F(RewardDefinitionDisplaysTest, AWeightedDefinitionAtTopLevelShowsTheCulturesInfinity) {
    for (const char* culture : {"en-US", "de-DE"}) {
        CultureSwitch switched(culture);
        auto* controller = NewDefinitionController({NewPreset(leafTemplate)});
        // At top level there are no siblings to sum up, and the weight of 2 has no finite share.
        // The result is shown as infinity and raises no error.
        controller->SetRewardDefinition(Weighted(1, 2.0f).get());
        auto* leaf =
            controller->parentTransform->GetChild(0)->GetSceneObject()->GetComponent<CurrencyRewardDefinitionDisplay>();
        // The expected symbol is read from the current culture, so the test does not depend on how
        // a culture writes it.
        EXPECT_EQ(leaf->ProbabilityText->GetText(),
                  base::runtime::CultureInfo::Current().PositiveInfinitySymbol() + " %");
    }
}

TEST_F(RewardDefinitionDisplaysTest, AReleasedMultiDisplayTakenAgainShowsOnlyTheNewRewardsWeightedChildren) {
    auto multiPreset = NewPreset(multiTemplate, true);
    auto leafPreset = NewPreset(leafTemplate, true);
    RewardDisplaysPool* pool = NewPool();
    auto* controller = NewDefinitionController({multiPreset, leafPreset});
    controller->SetRewardDefinition(Multi({Weighted(1, 1.0f), Weighted(2, 1.0f), Weighted(3, 2.0f)}).get());
    auto* first =
        controller->parentTransform->GetChild(0)->GetSceneObject()->GetComponent<MultiRewardDefinitionDisplay>();
    // Three leaves and the two dividers between them.
    ASSERT_EQ(first->CustomWeightedTransform->ChildCount(), 5u);

    // Hiding gives the leaves back to the pool and empties the container within the call. Dividers
    // must go as well, or they would turn up between the children of the next reward.
    controller->Hide();
    EXPECT_EQ(pool->PooledCount(leafPreset->GetPoolID()), 3u);
    EXPECT_EQ(first->CustomWeightedTransform->ChildCount(), 0u);

    controller->SetRewardDefinition(Multi({Weighted(7, 1.0f)}).get());
    auto* again =
        controller->parentTransform->GetChild(0)->GetSceneObject()->GetComponent<MultiRewardDefinitionDisplay>();
    // The same object comes back from the pool, so anything left over from the first reward would
    // show here.
    EXPECT_EQ(again, first);
    // One child of weight 1 out of a total of 1 is 100 %, and a single child needs no divider.
    EXPECT_EQ(WeightedLayout(*again), (std::vector<std::string>{"100 %"}));
    auto* leaf =
        again->CustomWeightedTransform->GetChild(0)->GetSceneObject()->GetComponent<CurrencyRewardDefinitionDisplay>();
    // A leaf must still know its preset after its time in the pool, since the preset supplies the
    // pool ID.
    EXPECT_EQ(leaf->DisplayPreset(), leafPreset);
    // Another frame must neither remove the new child nor bring back an old one, as a removal left
    // over from the first reward could.
    driver.Step();
    EXPECT_EQ(again->CustomWeightedTransform->ChildCount(), 1u);
}

// Tests the amount display on its own. It is a plain member and no component, so each test calls
// UpdateDisplay directly and no definition is involved.
class MinMaxDisplayTest : public RewardDefinitionDisplaysTest {
protected:
    MinMaxDisplayTest() {
        auto language = engine::Asset::CreateInstance<platform::localisation::LanguageTerms>();
        language->SetLanguage("English (United States)", "en-US", false);
        language->SetTerm("Amount/From", "from");
        language->SetTerm("Amount/To", "to");
        platform::localisation::Localisation::AddLanguage(language);
        // The name has to be the one given to SetLanguage above. The terms then resolve to "from"
        // and "to", which the expected texts contain.
        platform::localisation::Localisation::SetCurrentLanguage("English (United States)");
        engine::Transform* holder = AddChild(root, "Amount");
        display._firstText = AddLabel(holder, "First");
        display._secondText = AddLabel(holder, "Second");
        display._exactAmountText = AddLabel(holder, "Exact");
        // The test keeps its own pointer to each toggle, so the state can be read without going
        // through the display.
        display._displayToggle = shown = AddToggle(holder, "Shown");
        display._exactAmountToggle = exact = AddToggle(holder, "ExactView");
        display._term2 = LocalizedString("Amount/From");
        display._term3 = LocalizedString("Amount/To");
    }

    FloatMinMaxDisplay display;
    ToggleSceneObject* shown = nullptr;
    ToggleSceneObject* exact = nullptr;
};

TEST_F(MinMaxDisplayTest, EqualEndsShowTheExactViewAndARangeFillsBothTextsWithTheirTerms) {
    // Two equal ends count as an exact amount, the same as calling UpdateDisplay with one value.
    display.UpdateDisplay(5.0f, 5.0f);
    EXPECT_TRUE(shown->State());
    EXPECT_TRUE(exact->State());
    EXPECT_EQ(display._exactAmountText->GetText(), "5 x");

    display.UpdateDisplay(2.0f, 4.0f);
    EXPECT_TRUE(shown->State());
    EXPECT_FALSE(exact->State());
    EXPECT_EQ(display._firstText->GetText(), "from 2");
    EXPECT_EQ(display._secondText->GetText(), "to 4");

    // A term without a key is null in the format.
    display._term3 = LocalizedString();
    // {1} is the upper end, here 4. {3} and {4} have no term behind them and come out as nothing,
    // so just the brackets and the bar remain.
    display._secondFormat = "[{3}|{4}] {1}";
    display.UpdateDisplay(2.0f, 4.0f);
    EXPECT_EQ(display._secondText->GetText(), "[|] 4");
}

TEST_F(MinMaxDisplayTest, AnExactOneHidesTheDisplayOnlyWhenAsked) {
    // Without the option an amount of 1 is shown like any other.
    display.UpdateDisplay(1.0f, 1.0f);
    EXPECT_TRUE(shown->State());
    EXPECT_EQ(display._exactAmountText->GetText(), "1 x");

    display._hideWhenAmountIsOne = true;
    // A marker text: if it is still there afterwards, the hidden display has not written to its
    // label.
    display._exactAmountText->SetText("unchanged");
    display.UpdateDisplay(1.0f);
    EXPECT_FALSE(shown->State());
    EXPECT_EQ(display._exactAmountText->GetText(), "unchanged");

    // Without an exact label the exact amount fills both texts.
    display._exactAmountText = nullptr;
    // The option is still on, but 3 is not 1, so the display comes back.
    display.UpdateDisplay(3.0f);
    EXPECT_TRUE(shown->State());
    EXPECT_EQ(display._firstText->GetText(), "from 3");
    EXPECT_EQ(display._secondText->GetText(), "to 3");
}

TEST_F(RewardDefinitionDisplaysTest, TheCurrencyDisplayShowsTheAmountByTheDefinitionsClass) {
    auto* display = NewView<CurrencyRewardDefinitionDisplay>();
    auto* currency = NewObject("Currency", display->GetTransform())->AddComponent<CurrencyDisplay>();
    display->CurrencyDisplay = currency;
    // The amount display gets its labels but no terms, which is why the range texts below begin
    // with a space: an empty term, the space, then the number.
    display->RandomAmountDisplay._exactAmountText = AddLabel(display, "Exact");
    display->RandomAmountDisplay._firstText = AddLabel(display, "First");
    display->RandomAmountDisplay._secondText = AddLabel(display, "Second");
    ToggleSceneObject* amountShown = AddToggle(display, "AmountShown");
    display->RandomAmountDisplay._displayToggle = amountShown;

    // A fixed amount goes to the currency display and is also written as exact text, but the
    // toggle hides the amount display, since there is no range to show.
    display->SetRewardDefinition(Gold(5).get(), 0.0f);
    const auto* shownAmount = dynamic_cast<const ICurrencyAmountOf<int>*>(currency->CurrentAmount().get());
    ASSERT_NE(shownAmount, nullptr);
    EXPECT_EQ(shownAmount->Value(), 5);
    EXPECT_EQ(display->RandomAmountDisplay._exactAmountText->GetText(), "5 x");
    EXPECT_FALSE(amountShown->State());

    display->SetRewardDefinition(std::make_shared<RandomCurrencyIntRewardDefinition>(gold, 2, 4).get(), 0.0f);
    EXPECT_TRUE(amountShown->State());
    EXPECT_EQ(display->RandomAmountDisplay._firstText->GetText(), " 2");
    EXPECT_EQ(display->RandomAmountDisplay._secondText->GetText(), " 4");
    // For a random amount of 2 to 4 the currency display is given the lower end.
    EXPECT_EQ(dynamic_cast<const ICurrencyAmountOf<int>*>(currency->CurrentAmount().get())->Value(), 2);

    // Caught by hand and not with EXPECT_THROW, because the message is checked too: it must name
    // the argument that was refused.
    try {
        display->SetRewardDefinition(std::make_shared<OddCurrencyDefinition>(gold).get(), 0.0f);
        ADD_FAILURE() << "an unknown currency definition was shown";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("rewardDefinition"), std::string::npos) << error.what();
    }
}

TEST_F(RewardDefinitionDisplaysTest, DisplaysWithoutTheirLabelsOrTogglesStillShow) {
    const auto multi = Multi({Gold(1), Weighted(2, 1.0f), Weighted(3, 1.0f)});
    // Gives the multi reward a range of 2 to 4, so that the code for amounts also runs without any
    // label or toggle to write to.
    multi->RandomAmountMode = RandomAmountMode::Linear;
    multi->Min = 2;
    multi->Max = 4;
    auto* bareMulti = NewView<MultiRewardDefinitionDisplay>();
    bareMulti->SetRewardDefinition(multi.get(), 0.0f);
    // Called directly with an empty list in place of displays, to show that this too passes
    // without an exception.
    bareMulti->DisplayDefinition(multi.get(), bareMulti->GetTransform(), {}, 0.0f);
    auto* bareCurrency = NewView<CurrencyRewardDefinitionDisplay>();
    // The same definition is refused in the test above, where the currency and amount parts are
    // set. With none of them set, its class does not lead to an exception.
    bareCurrency->SetRewardDefinition(std::make_shared<OddCurrencyDefinition>(gold).get(), 0.0f);
    auto* bareMultiCurrency = NewView<RandomMultiCurrencyRewDefDisplay>();
    const auto multiCurrency = std::make_shared<RandomMultiCurrencyRewardDefinition>(
        RandomMultiCurrencyRewardDefinition::WeightedList{}, 2, 4, RandomMode::PercentChance, 50.0f);
    EXPECT_TRUE(bareMultiCurrency->CanDisplay(multiCurrency.get()));
    bareMultiCurrency->SetRewardDefinition(multiCurrency.get(), 0.0f);
    // The chance is still worked out, 50 of 100, although no text or toggle shows it.
    EXPECT_FLOAT_EQ(bareMultiCurrency->NormalizedProbability(), 0.5f);
    EXPECT_EQ(bareMulti->GetTransform()->ChildCount(), 0u);
}

TEST_F(RewardDefinitionDisplaysTest, EachDisplayShowsOnlyItsKindOfDefinition) {
    auto* random = NewView<RandomRewardDefinitionDisplay>("Random");
    auto* amount = NewView<RandomAmountRewardDefinitionDisplay>("Amount");
    auto* multi = NewView<MultiRewardDefinitionDisplay>("Multi");
    auto* multiCurrency = NewView<RandomMultiCurrencyRewDefDisplay>("MultiCurrency");
    auto* currency = NewView<CurrencyRewardDefinitionDisplay>("Currency");
    const auto goldReward = Gold(1);
    // A multi reward without children is still one: CanDisplay goes by the kind of definition, not
    // by its content.
    const auto multiReward = Multi({});
    const auto multiCurrencyReward = std::make_shared<RandomMultiCurrencyRewardDefinition>();
    struct Case {
        const ABaseRewardDefinitionDisplay* display;
        std::vector<bool> expected; // gold, multi, multi-currency, null
    };
    // The random display takes any definition but null. The multi-currency reward is accepted by
    // its own display and the random one, and neither by the currency display nor by the amount
    // display, although it has a range of amounts.
    for (const Case& c : {Case{random, {true, true, true, false}}, Case{amount, {false, true, false, false}},
                          Case{multi, {false, true, false, false}}, Case{multiCurrency, {false, false, true, false}},
                          Case{currency, {true, false, false, false}}}) {
        // Must keep the order of the expected flags, as the two lists are compared by index. The
        // index in the failure message tells which definition it was.
        const std::vector<const IRewardDefinition*> definitions{goldReward.get(), multiReward.get(),
                                                                multiCurrencyReward.get(), nullptr};
        for (std::size_t i = 0; i < definitions.size(); ++i)
            EXPECT_EQ(c.display->CanDisplay(definitions[i]), c.expected[i]) << c.display->GetSceneObject()->Name() << i;
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
