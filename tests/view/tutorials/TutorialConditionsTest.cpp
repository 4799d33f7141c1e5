/*
 * Checks the pieces that decide whether a tutorial step may start, is skipped or ends: integer
 * comparisons, completed flags, remote config booleans and waits on window or view signals.
 * Conditions are asked on demand and read their source at that moment. Waits take a callback
 * instead, listen until the first match and then stop, or stop earlier on Cancel. The flag tests
 * write through an action and read through a condition, with the recording manager as the state
 * between them.
 */
#include "view/tutorials/IsTutorialFlagCompleted.h"
#include "view/tutorials/MarkTutorialFlagCompleted.h"
#include "view/tutorials/RemoteConfigTutorialCondition.h"
#include "view/tutorials/TutorialCondition.h"
#include "view/tutorials/TutorialWaitUntilShow.h"
#include "view/tutorials/WaitUntilWindow.h"

#include "tests/view/tutorials/TutorialTestTypes.h"
#include "tests/view/windows/WindowTest.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// A source with a number set by the test, so the outcome depends on the rule and the activation
// value alone.
class FixedInt : public AIntReference {
public:
    explicit FixedInt(int value) : value(value) {}
    int GetValue() override { return value; }
    int value;
};

TEST(TutorialConditionTest, ComparesTheSourceWithTheActivationValue) {
    struct Case {
        bool hasSource;
        int value;
        ComparisonActivationRule rule;
        int activation;
        bool expected;
    };
    // The activation value stays at 3 while the source moves around it. A source of 3 passes
    // GreaterOrEqualsTo, EqualsTo and LessOrEqualsTo but fails LessThan, so a mix-up of strict and
    // inclusive comparison breaks a row.
    const Case cases[] = {
        {false, 0, ComparisonActivationRule::GreaterThan, 3, false}, // no source reads 0
        {true, 4, ComparisonActivationRule::GreaterThan, 3, true},
        {true, 3, ComparisonActivationRule::GreaterOrEqualsTo, 3, true},
        {true, 3, ComparisonActivationRule::EqualsTo, 3, true},
        {true, 2, ComparisonActivationRule::EqualsTo, 3, false},
        {true, 3, ComparisonActivationRule::LessOrEqualsTo, 3, true},
        {true, 3, ComparisonActivationRule::LessThan, 3, false},
    };
    for (const Case& c : cases) {
        TutorialCondition condition;
        if (c.hasSource) condition.SourceVal = std::make_shared<FixedInt>(c.value);
        condition.ActivationRule = c.rule;
        condition.ActivationVal = c.activation;
        EXPECT_EQ(condition.Evaluate(), c.expected) << c.value << " rule " << static_cast<int>(c.rule);
    }
    TutorialCondition unknown;
    // A number with no rule behind it must raise an error and not quietly count as a pass or a
    // fail.
    unknown.ActivationRule = static_cast<ComparisonActivationRule>(9);
    EXPECT_THROW(unknown.Evaluate(), std::out_of_range);
}

TEST(TutorialConditionTest, ThePassingBoolIsTheRuleOverZeroAndOne) {
    // The integer rule is turned into a bool rule by trying the two values a bool source can give.
    // With an activation value of 1, 0 < 1 passes and 1 < 1 fails, so LessThan means IsFalse. 0 >=
    // 1 fails and 1 >= 1 passes, so GreaterOrEqualsTo means IsTrue.
    const std::pair<ComparisonActivationRule, BoolActivationRule> cases[] = {
        {ComparisonActivationRule::EqualsTo, BoolActivationRule::IsTrue},
        {ComparisonActivationRule::LessThan, BoolActivationRule::IsFalse},
        {ComparisonActivationRule::GreaterOrEqualsTo, BoolActivationRule::IsTrue},
    };
    for (const auto& [rule, expected] : cases) {
        TutorialCondition condition;
        condition.ActivationRule = rule;
        condition.ActivationVal = 1;
        EXPECT_EQ(condition.GetPassingBool(), expected) << static_cast<int>(rule);
    }

    // 0 >= 0 and 1 >= 0 both hold, so neither bool alone describes the rule and an error is
    // raised. No source is set, hence the NULL in the message.
    TutorialCondition always;
    always.ActivationRule = ComparisonActivationRule::GreaterOrEqualsTo;
    always.ActivationVal = 0;
    try {
        (void)always.GetPassingBool();
        // Reached when the call returns normally; without this line a missing error would let the
        // test pass.
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "condition NULL always passes, will be skipped");
    }
}

class TutorialFlagsTest : public WindowTest {
protected:
    TutorialFlagsTest() {
        // The action and the condition are not handed a manager, so this one has to exist before a
        // test uses them.
        manager = engine::SceneObject::Create("Tutorials")->AddComponent<RecordingTutorialsManager>();
    }
    RecordingTutorialsManager* manager = nullptr;
};

TEST_F(TutorialFlagsTest, AFlagMarkedByTheActionIsReadBackByTheCondition) {
    auto flag = engine::Asset::CreateInstance<TutorialFlag>();
    flag->SetName("TutorialFirstChestFlag");
    // The identifier is the asset's name without the leading "Tutorial" and the trailing "Flag".
    // It is the key under which completion is stored, so renaming the asset changes the key.
    EXPECT_EQ(flag->Identifier(), "FirstChest");

    IsTutorialFlagCompleted condition;
    condition.Flag = flag;
    EXPECT_FALSE(condition.Evaluate());
    MarkTutorialFlagCompleted action;
    action.Flag = flag;
    action.Execute();
    EXPECT_EQ(manager->completed.count("FirstChest"), 1u);
    EXPECT_TRUE(condition.Evaluate());
    // The flag is still completed, so the inverted rule flips the answer without a change in the
    // stored state.
    condition.activationRule = BoolActivationRule::IsFalse;
    EXPECT_FALSE(condition.Evaluate());

    // Without a flag, or with one whose identifier is empty, nothing is marked and nothing holds.
    auto empty = engine::Asset::CreateInstance<TutorialFlag>();
    // This name is the prefix and the suffix with nothing between them, so no identifier is left.
    empty->SetName("TutorialFlag");
    for (const std::shared_ptr<TutorialFlag>& missing : {std::shared_ptr<TutorialFlag>(), empty}) {
        MarkTutorialFlagCompleted none;
        none.Flag = missing;
        none.Execute();
        IsTutorialFlagCompleted unset;
        unset.Flag = missing;
        EXPECT_FALSE(unset.Evaluate());
    }
    // The one entry is still "FirstChest"; the two actions without a usable flag added no key.
    EXPECT_EQ(manager->completed.size(), 1u);
}

TEST_F(TutorialFlagsTest, AWindowWaitFiresOnceForItsWindowAndEvent) {
    Start();
    auto wanted = std::make_shared<WindowDefinition>();
    auto other = std::make_shared<WindowDefinition>();
    // Builds a new detail for each dispatch, so the wait has to match by window definition and
    // cannot rely on the identity of the detail.
    auto record = [](const std::shared_ptr<WindowDefinition>& definition) {
        auto detail = std::make_shared<WindowDetail>();
        detail->SetWindowDefinition(definition);
        return detail;
    };
    WaitUntilWindow wait;
    wait.windowDefinition = wanted;
    wait.awaitingEvent = WindowEventType::Closed;
    int fired = 0;
    wait.RegisterCallback(base::runtime::Delegate<void()>::FromLambda([&fired] { ++fired; }));

    auto& signal = service->WindowEventSignal();
    // Four near misses: the right event for another window, the right window with another event,
    // and two events without a detail, which the wait has to tolerate.
    signal.Dispatch(WindowEventType::Closed, record(other));
    signal.Dispatch(WindowEventType::Closing, record(wanted));
    signal.Dispatch(WindowEventType::AllClosed, nullptr);
    signal.Dispatch(WindowEventType::Closed, nullptr);
    EXPECT_EQ(fired, 0);
    signal.Dispatch(WindowEventType::Closed, record(wanted));
    EXPECT_EQ(fired, 1);
    signal.Dispatch(WindowEventType::Closed, record(wanted));
    EXPECT_EQ(fired, 1) << "it stopped listening";

    // A wait that has fired can be registered again. Without this the cancel below would prove
    // nothing, because the wait had already stopped listening.
    wait.RegisterCallback(base::runtime::Delegate<void()>::FromLambda([&fired] { ++fired; }));
    wait.Cancel();
    signal.Dispatch(WindowEventType::Closed, record(wanted));
    EXPECT_EQ(fired, 1) << "a cancelled wait never fires";
}

TEST(TutorialConditionTest, TheErrorOfAConditionThatAlwaysPassesNamesItsSourceClass) {
    TutorialCondition always;
    always.SourceVal = std::make_shared<RemoteConfigTutorialCondition>();
    always.ActivationRule = ComparisonActivationRule::LessOrEqualsTo;
    // 0 <= 5 and 1 <= 5 both hold, so the rule passes for either bool. The source is there for the
    // class name in the message.
    always.ActivationVal = 5;
    try {
        (void)always.GetPassingBool();
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "condition RemoteConfigTutorialCondition always passes, will be skipped");
    }
}

class RemoteConfigTutorialConditionTest : public engine::test::EngineTest {};

TEST_F(RemoteConfigTutorialConditionTest, OneOnlyForATrueBooleanKnownAtOnce) {
    struct Case {
        std::string id;
        std::optional<std::string> remote;
        bool fetched;
        int expected;
    };
    const Case cases[] = {
        {"tutorial_enabled", "true", true, 1},
        {"tutorial_enabled", "Yes", true, 1},
        {"tutorial_enabled", "false", true, 0},
        {"tutorial_enabled", "maybe", true, 0}, // not a boolean
        {"tutorial_enabled", std::nullopt, true, 0},
        {"tutorial_enabled", "true", false, 0}, // not fetched yet
        {"", "true", true, 0},                  // no id
    };
    for (const Case& c : cases) {
        // The rows need separate worlds: with the fetch finished by an earlier row, the row marked
        // as not fetched would read 1 at once.
        engine::World::Reset();
        auto table = engine::Asset::CreateInstance<RemoteConfigGlobalData>();
        // A missing remote value stores no pair, so that row tests an unknown key and not a key
        // that says false.
        if (c.remote) table->DefaultValues.push_back(RemoteKeyValuePair{c.id, *c.remote});
        // The test's only entry: no registry asset is needed.
        GlobalData::UseEmptyRegistry();
        GlobalData::RegisterData(table);
        // Ends the fetch without new values, after which the table's default values give the
        // answer.
        if (c.fetched) RemoteConfigFetcher::FinishWithoutFetch();
        RemoteConfigTutorialCondition source;
        source.RemoteConfigId = c.id;
        const std::string label = c.id + " " + c.remote.value_or("none") + (c.fetched ? " fetched" : "");
        EXPECT_EQ(source.GetValue(), c.expected) << label;
        // The same source object is asked twice and goes from 0 to 1, so the early 0 must not be
        // cached.
        if (!c.fetched) {
            RemoteConfigFetcher::FinishWithoutFetch();
            EXPECT_EQ(source.GetValue(), 1) << "asked again once the answer is there";
        }
    }
}

TEST_F(TutorialFlagsTest, AViewWaitFiresOnceOnTheNextShowOrHideOfItsView) {
    auto shop = engine::Asset::CreateInstance<ViewIdentifier>();
    shop->SetName("ShopView");
    TutorialWaitUntilShow untilShown;
    TutorialWaitUntilHide untilHidden;
    EXPECT_EQ(untilShown.ToString(), "Wait until show of NULL");
    EXPECT_EQ(untilHidden.ToString(), "Wait until hide of NULL");
    untilShown.viewIdentifier = shop;
    untilHidden.viewIdentifier = shop;
    EXPECT_EQ(untilShown.ToString(), "Wait until show of ShopView");
    EXPECT_EQ(untilHidden.ToString(), "Wait until hide of ShopView");

    std::vector<std::string> fired;
    // The text is captured as a pointer, which holds here because the callers pass string
    // literals.
    auto note = [&fired](const char* what) {
        return base::runtime::Delegate<void()>::FromLambda([&fired, what] { fired.emplace_back(what); });
    };
    untilShown.RegisterCallback(note("shown"));
    untilHidden.RegisterCallback(note("hidden"));
    // Both waits are listening at this point. The first show fires one of them, the second show
    // finds it gone, and the hide wait reacts to neither.
    shop->OnShow();
    shop->OnShow();
    EXPECT_EQ(fired, (std::vector<std::string>{"shown"}));
    shop->OnHide();
    shop->OnHide();
    EXPECT_EQ(fired, (std::vector<std::string>{"shown", "hidden"}));

    untilHidden.RegisterCallback(note("hidden again"));
    untilHidden.Cancel();
    shop->OnHide();
    EXPECT_EQ(fired.size(), 2u) << "a cancelled wait never fires";
    // A count of zero shows that Cancel took the listener off the signal, and did not merely leave
    // one behind that ignores the call.
    EXPECT_EQ(shop->HideSignal().ListenerCount(), 0u);
}

TEST_F(TutorialFlagsTest, AWindowWaitReadsItsEventAndWindow) {
    WaitUntilWindow wait;
    // A new wait already has an event, Opening, as its default, while its window has to be
    // assigned.
    EXPECT_EQ(wait.ToString(), "Wait until 'Opening' of window NULL");
    wait.windowDefinition = std::make_shared<WindowDefinition>();
    wait.windowDefinition->ID = "Shop";
    wait.awaitingEvent = WindowEventType::AllClosed;
    EXPECT_EQ(wait.ToString(), "Wait until 'AllClosed' of window Shop");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
