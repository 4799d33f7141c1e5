/*
 * Follows the start button from a press to a started run, and the prices it charges from the
 * pricing asset to a remote record. The button tests act on a wired button, then step the frame
 * driver and read the recorders of the shared play screen world. Waits, fades and tweens move on
 * only as frames are stepped, so a check made without a step proves that something happened at
 * once. The pricing tests build no button and ask the pricing asset directly, the parameterised
 * one after a remote record has been applied.
 */
#include "menus/play/StartRunButton.h"

#include "tests/menus/play/PlayScreenFixture.h"

#include "economy/ui/CurrencyDisplay.h"

#include "economy/records/CurrencyDefinitions.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Time.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class StartRunButtonTest : public PlayScreenFixture {
protected:
    // Normal costs 5 energy and hard costs 10, which the amounts in the tests below are chosen
    // around. No energy is granted here, so a test that presses the button sets its own.
    StartRunButtonTest() {
        modes = StartWorlds({3});
        StartView();
        pricing = engine::Asset::CreateInstance<RunPricingDefinition>();
        pricing->pricingData->SetNormalRunCost(CurrencyAmountInt(energy, 5));
        pricing->pricingData->SetHardRunCost(CurrencyAmountInt(energy, 10));
        engine::SceneObject* object = engine::SceneObject::Create("Start");
        button = object->AddComponent<engine::Button>();
        display = engine::SceneObject::Create("Price")->AddComponent<CurrencyDisplay>();
        start = object->AddComponent<StartRunButton>();
        start->runStartPricing = pricing;
        start->energyCostDisplay = display;
        // Count gives back an index into counters, not a number of runs; Started looks the number
        // up through it.
        runStarts = Count(levels->RunStarted());
        // One frame after the wiring lets the button write its first price, which the price test
        // reads without stepping again.
        driver.Step();
    }
    // The time scale is global and outlives a test. Resetting it here also covers a test that
    // stops time and then ends early on a failed assertion.
    ~StartRunButtonTest() override { engine::Time::SetTimeScale(1.0f); }

    int Started() const { return *counters[static_cast<std::size_t>(runStarts)]; }
    int ShownPrice() const {
        // Without an amount the result is -1, which no price here equals, so an empty display
        // fails a comparison with a clear value.
        return display->CurrentAmount() ? std::stoi(display->CurrentAmount()->GetFormattedValue(false)) : -1;
    }
    // Steps until the run starts; the frames it took, or -1.
    int FramesUntilStarted(int limit) {
        // Steps before it looks, so the least it can return is 1. A result of -1 means that all
        // the frames in the limit were used up, and the time they took has passed for later checks
        // too.
        for (int frame = 1; frame <= limit; ++frame) {
            driver.Step();
            if (Started() > 0) return frame;
        }
        return -1;
    }
    // A start animation whose state lasts `length` seconds.
    engine::Animator* AddAnimator(float length) {
        auto controller = engine::AnimatorController::Create("Start");
        // The triggers are declared but no transition uses them, so once set they stay set and a
        // test can read them with GetBool frames later.
        controller->AddParameter("StartGame", engine::AnimatorControllerParameterType::Trigger);
        controller->AddParameter("EndGame", engine::AnimatorControllerParameterType::Trigger);
        engine::AnimatorStateMachine& base = controller->AddLayer("Base").stateMachine;
        base.defaultState = "Idle";
        // The default state's clip carries the length, so this is the duration the start sequence
        // has to wait for.
        base.AddState("Idle").clip = engine::AnimationClip::Create("Idle", length);
        auto* animator = engine::SceneObject::Create("Animator")->AddComponent<engine::Animator>();
        animator->SetController(controller);
        start->startMatchAnimator = animator;
        driver.Step();
        return animator;
    }

    GameModeManager* modes = nullptr;
    std::shared_ptr<RunPricingDefinition> pricing;
    engine::Button* button = nullptr;
    CurrencyDisplay* display = nullptr;
    StartRunButton* start = nullptr;
    int runStarts = 0;
};

TEST_F(StartRunButtonTest, ThePriceIsTheDifficultysAndFollowsASwitchAtOnce) {
    EXPECT_EQ(ShownPrice(), 5);
    EXPECT_EQ(display->CurrentAmount()->CurrencyDefinition(), energy);
    // No frame is stepped between the switch and the check, so the display has to react to the
    // change itself; looking once per frame would fail here.
    modes->SetCurrentWorldDifficultySetting(WorldDifficultySetting::Hard);
    EXPECT_EQ(ShownPrice(), 10);
    modes->SetCurrentWorldDifficultySetting(WorldDifficultySetting::Normal);
    EXPECT_EQ(ShownPrice(), 5);
}

TEST_F(StartRunButtonTest, ExactlyThePriceIsSpentAtThePressAndTheRunStartsAfterTheFade) {
    // Exactly the price is the lowest amount that must be enough. The test with 9 energy against a
    // price of 10 covers the other side of that limit.
    SetEnergy(5);
    button->OnClick().Invoke();
    // Spent before the sequence has run a frame.
    EXPECT_EQ(Energy(), 0);
    EXPECT_EQ(Started(), 0);
    EXPECT_TRUE(OpenedWindows().empty());
    // At 0.02 s a frame, 120 frames are 2.4 s, a generous upper bound. Zero is the comparison
    // value because a run that never starts gives -1.
    EXPECT_GT(FramesUntilStarted(120), 0);
    EXPECT_EQ(runData->CurrentGameModeType(), GameModeType::Classic);
    EXPECT_EQ(chests.given, std::vector<std::string>{"Novice"});
    // The overlay is fully opaque by the time the run has started, so the change of scene happens
    // behind it.
    EXPECT_FLOAT_EQ(overlayImage->GetColor().a, 1.0f);
}

TEST_F(StartRunButtonTest, OneUnitShortClicksAndOpensTheEnergyWindowSpendingNothing) {
    modes->SetCurrentWorldDifficultySetting(WorldDifficultySetting::Hard);
    SetEnergy(9);
    button->OnClick().Invoke();
    EXPECT_EQ(Energy(), 9);
    ASSERT_EQ(OpenedWindows(), std::vector<const WindowDefinition*>{energyWindow.get()});
    EXPECT_TRUE(windows.opened[0].context.IsNull());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Click"});
    // The refusal must also hold later: 60 more frames, or 1.2 s, may not bring a run.
    EXPECT_EQ(FramesUntilStarted(60), -1);
    EXPECT_FALSE(overlayImage->GetSceneObject()->ActiveSelf() && overlay->IsFading());
}

TEST_F(StartRunButtonTest, TheStartSequenceRunsItsStepsInOrderOverTheAnimationsLength) {
    engine::Animator* animator = AddAnimator(1.0f);
    // Shown first and without a tween, so that the hidden state checked after the press is a real
    // change.
    start->SetStartButtonState(true, false);
    SetEnergy(5);
    button->OnClick().Invoke();
    // Step 1, at once.
    EXPECT_EQ(Sounds(), std::vector<std::string>{"PlayClick"});
    EXPECT_TRUE(overlayImage->GetSceneObject()->ActiveSelf());
    // The overlay is already switched on but still transparent, as its fade waits for the
    // animation to finish.
    EXPECT_FLOAT_EQ(overlayImage->GetColor().a, 0.0f);
    EXPECT_FALSE(start->CurrentState());
    EXPECT_FALSE(button->Interactable());
    EXPECT_TRUE(animator->GetBool("StartGame"));
    EXPECT_EQ(bar->cleared, 0);

    // Steps 2 and 3: the currencies are cleared half the length in, the fade begins after all of it.
    float elapsed = 0.0f;
    float clearedAt = -1.0f;
    float fadeAt = -1.0f;
    // Each moment is noted only the first time it is seen, with -1 meaning not yet. A step that
    // never happens keeps its -1 and fails the range checks below. The limit of 200 frames ends
    // the loop if no run starts.
    for (int frame = 0; frame < 200 && Started() == 0; ++frame) {
        driver.Step();
        elapsed += driver.FrameTime();
        if (clearedAt < 0.0f && bar->cleared > 0) clearedAt = elapsed;
        if (fadeAt < 0.0f && overlay->IsFading()) fadeAt = elapsed;
    }
    // The animation lasts 1 s, so half of it is 0.5 s. The tolerance of 0.1 s leaves room for
    // about five frames of 0.02 s.
    EXPECT_NEAR(clearedAt, 0.5f, 0.1f);
    EXPECT_NEAR(fadeAt, 1.0f, 0.1f);
    // Step 4.
    ASSERT_EQ(Started(), 1);
    // The button accepts presses again although its state stays hidden: the two are separate, and
    // the end of the sequence restores only the first.
    EXPECT_TRUE(button->Interactable());
    EXPECT_FALSE(start->CurrentState());
    EXPECT_TRUE(animator->GetBool("EndGame"));
}

// The sequence's waits count real time, so the fade starts with time stopped; the fade itself counts
// game time, so the run starts only once time goes on.
TEST_F(StartRunButtonTest, WithoutAnAnimatorTheFadeStartsWithinAFewFramesEvenWithTimeStoppedAndEndsInGameTime) {
    engine::Time::SetTimeScale(0.0f);
    // Called directly and not through a press, so the test needs no energy.
    start->StartTheRun();
    bool fading = false;
    for (int frame = 0; frame < 4 && !fading; ++frame) {
        driver.Step();
        fading = overlay->IsFading();
    }
    EXPECT_TRUE(fading);
    // The same 60 frames that would carry a fade along do nothing while the time scale is 0.
    EXPECT_EQ(FramesUntilStarted(60), -1);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_GT(FramesUntilStarted(200), 0);
}

TEST_F(StartRunButtonTest, ShowingAndHidingScalesTheButtonAndTheSameStateAgainRestartsNothing) {
    engine::Transform* transform = start->GetTransform();
    start->SetStartButtonState(true, false);
    EXPECT_FLOAT_EQ(transform->LocalScale().x, 1.0f);
    EXPECT_TRUE(button->Interactable());

    // Presses are refused from the first moment of the hiding, not from its end, so a shrinking
    // button cannot start a run.
    start->SetStartButtonState(false, true);
    EXPECT_FALSE(button->Interactable());
    driver.Run(5);
    const float midway = transform->LocalScale().x;
    start->SetStartButtonState(false, true);
    driver.Run(5);
    // Had the second call restarted the tween, the scale would not have gone on down from midway.
    EXPECT_LT(transform->LocalScale().x, midway);
    // This makes 40 frames, or 0.8 s, since the hiding began. The scale is compared with a small
    // tolerance because it is the result of a tween.
    driver.Run(30);
    EXPECT_NEAR(transform->LocalScale().x, 0.0f, 1e-4f);
    EXPECT_FALSE(start->CurrentState());
}

// The button's idle pulse, on only while the button is fully shown.
class IdlePulse : public engine::ScriptBehaviour {};

TEST_F(StartRunButtonTest, TheIdlePulseRunsOnlyOnceTheShowingTweenHasEndedAndStopsForAHiding) {
    auto* pulse = engine::SceneObject::Create("Pulse")->AddComponent<IdlePulse>();
    start->scaler = pulse;
    // The start from hidden matters: asking for a state the button already has restarts nothing,
    // so the showing below would otherwise have no tween to watch.
    ASSERT_FALSE(start->CurrentState());
    start->SetStartButtonState(true, true);
    EXPECT_FALSE(pulse->Enabled()) << "off while the button grows";
    driver.Run(40);
    EXPECT_TRUE(pulse->Enabled());
    start->SetStartButtonState(false, true);
    // Switched off as the hiding begins, since a pulse running alongside would work on the scale
    // while the tween shrinks it.
    EXPECT_FALSE(pulse->Enabled());
    driver.Run(40);
    // Showing and hiding both end a tween, but only the end of a showing may switch the pulse on.
    EXPECT_FALSE(pulse->Enabled()) << "the end of a hiding leaves it off";
}

// Uses the shared world for its energy currency alone and needs no start button.
class RunPricingTest : public PlayScreenFixture {};

TEST_F(RunPricingTest, TheCostIsTheDifficultysAndAnotherValueIsOutOfRange) {
    auto pricing = engine::Asset::CreateInstance<RunPricingDefinition>();
    pricing->pricingData->SetNormalRunCost(CurrencyAmountInt(energy, 5));
    pricing->pricingData->SetHardRunCost(CurrencyAmountInt(energy, 10));
    EXPECT_EQ(pricing->GetRunCostForDifficulty(WorldDifficultySetting::Normal).Value(), 5);
    EXPECT_EQ(pricing->GetRunCostForDifficulty(WorldDifficultySetting::Hard).Value(), 10);
    // A cast can put a number into the enum that names no difficulty. It must throw, as quietly
    // falling back to one of the prices would charge the wrong amount.
    EXPECT_THROW(pricing->GetRunCostForDifficulty(static_cast<WorldDifficultySetting>(2)), std::out_of_range);
}

// One remote record and what must hold after it. The name becomes part of the test's name, so it
// has to be unique and made of letters, digits or underscores.
struct RemotePriceCase {
    const char* name;
    const char* value;
    int normal; // the normal price afterwards
    int hard;
    int warnings;
};

class RemoteRunPricing : public RunPricingTest, public ::testing::WithParamInterface<RemotePriceCase> {};

TEST_P(RemoteRunPricing, ASoundRecordReplacesThePricesWholeAndAnythingElseKeepsThem) {
    const RemotePriceCase& c = GetParam();
    auto translator = engine::Asset::CreateInstance<CurrencyDefinitions>();
    // The UID in a record is looked up among these definitions. Only energy is listed, which is
    // what makes the UID Nothing unknown.
    translator->Definitions() = {energy};
    GlobalData::RegisterData<CurrencyDefinitions>(translator);
    auto pricing = engine::Asset::CreateInstance<RunPricingDefinition>();
    pricing->pricingData->SetNormalRunCost(CurrencyAmountInt(energy, 5));
    pricing->pricingData->SetHardRunCost(CurrencyAmountInt(energy, 10));
    // Holding the old object keeps its memory in use, so a replacement cannot land at the same
    // address and pass for the original.
    const std::shared_ptr<RunPricingData> before = pricing->PricingData();
    // Must match the key in DefaultValues below, as it ties the record to this asset.
    pricing->pricingDataRemoteDefinition.RemoteId = "run_pricing";
    auto table = engine::Asset::CreateInstance<RemoteConfigGlobalData>();
    table->UpdatedAssets = {pricing};
    table->DefaultValues = {{"run_pricing", c.value}};
    GlobalData::RegisterData(table);
    // Begins after the set-up, so that only messages from applying the record are counted.
    engine::LogCapture log;
    RemoteConfigFetcher::FinishWithoutFetch();
    EXPECT_EQ(pricing->GetRunCostForDifficulty(WorldDifficultySetting::Normal).Value(), c.normal);
    EXPECT_EQ(pricing->GetRunCostForDifficulty(WorldDifficultySetting::Hard).Value(), c.hard);
    EXPECT_EQ(pricing->GetRunCostForDifficulty(WorldDifficultySetting::Hard).CurrencyDefinition(), energy);
    // Replaced as a whole object, or not touched at all.
    EXPECT_EQ(pricing->PricingData() == before, c.normal == 5 && c.hard == 10);
    int warnings = 0;
    for (const engine::LogEntry& entry : log.Entries())
        warnings += entry.message.find("[RunPricingDefinition]") != std::string::npos ? 1 : 0;
    // Text that is not JSON leaves the prices alone without a warning under this tag, while a
    // record that parses but has a bad cost gives exactly one.
    EXPECT_EQ(warnings, c.warnings);
}

// Each bad record that parses spoils one cost and leaves the other valid, in either position.
// Taking over just the valid half would show as a hard price of 8 instead of 10, or a normal price
// of 4 instead of 5.
INSTANTIATE_TEST_SUITE_P(
    Records, RemoteRunPricing,
    ::testing::Values(
        RemotePriceCase{"Replaced",
                        R"({"normalRunCost":{"UID":"EnergyRegen","V":4},"hardRunCost":{"UID":"EnergyRegen","V":8}})", 4,
                        8, 0},
        RemotePriceCase{"NotJson", "{normalRunCost", 5, 10, 0},
        RemotePriceCase{"NegativeAmount",
                        R"({"normalRunCost":{"UID":"EnergyRegen","V":-1},"hardRunCost":{"UID":"EnergyRegen","V":8}})",
                        5, 10, 1},
        RemotePriceCase{"WithoutCurrency", R"({"normalRunCost":{"V":4},"hardRunCost":{"UID":"EnergyRegen","V":8}})", 5,
                        10, 1},
        RemotePriceCase{"UnknownCurrency",
                        R"({"normalRunCost":{"UID":"EnergyRegen","V":4},"hardRunCost":{"UID":"Nothing","V":8}})", 5, 10,
                        1}),
    [](const ::testing::TestParamInfo<RemotePriceCase>& info) { return std::string(info.param.name); });

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
