/*
 * Checks the one-line descriptions of a tutorial step, built purely from its fields. One test
 * covers the task part, which says how the step ends, and the other the whole line, which puts
 * name, bubble text and task together. Missing references must appear as the word NULL in the text
 * instead of failing, so a half-filled step can still be described.
 */
#include "view/tutorials/ATutorialSceneObjectReference.h"
#include "view/tutorials/TutorialWaitUntilShow.h"
#include "view/tutorials/WaitUntilWindow.h"

#include "tests/view/tutorials/TutorialTestTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Gives the reference asset a name, because the summaries print that name and not the scene object
// behind it; no object is ever assigned here.
std::shared_ptr<TutorialSceneObjectReference> Named(const std::string& name) {
    auto reference = engine::Asset::CreateInstance<TutorialSceneObjectReference>();
    reference->SetName(name);
    return reference;
}

TEST(TutorialStepSummaryTest, TheTaskSaysHowTheStepEnds) {
    auto shop = std::make_shared<WindowDefinition>();
    shop->ID = "Shop";
    auto closed = std::make_shared<WaitUntilWindow>();
    closed->windowDefinition = shop;
    closed->awaitingEvent = WindowEventType::Closed;
    // Left without a target on purpose, to get "Wait until show of NULL" from the wait itself. A
    // step with no wait at all gives the shorter "Wait until NULL".
    auto shown = std::make_shared<TutorialWaitUntilShow>();

    struct Case {
        TutorialStepType type;
        std::shared_ptr<ATutorialSceneObjectReference> first, second;
        std::shared_ptr<ATutorialWaitUntil> wait;
        float seconds;
        std::optional<std::string> expected;
    };
    // Seconds are printed with two decimals. The value 0.125 is exact in binary and so a true tie,
    // and the expected 0.13 rounds it away from zero, whereas rounding ties to even would give
    // 0.12. The last two rows have a target, and one also a wait, yet give no text: the type
    // decides, not the filled fields.
    const Case cases[] = {
        {TutorialStepType::TapToContinue, nullptr, nullptr, nullptr, 0.3f, "Tap to continue"},
        {TutorialStepType::ClickButton, Named("PlayButton"), nullptr, nullptr, 0.3f, "Click on PlayButton"},
        {TutorialStepType::ClickButton, nullptr, nullptr, nullptr, 0.3f, "Click on NULL"},
        {TutorialStepType::Drag, Named("Sword"), Named("Slot"), nullptr, 0.3f, "Drag from Sword to Slot"},
        {TutorialStepType::Drag, Named("Sword"), nullptr, nullptr, 0.3f, "Drag from Sword to NULL"},
        {TutorialStepType::WaitUntil, nullptr, nullptr, closed, 0.3f, "Wait until 'Closed' of window Shop"},
        {TutorialStepType::WaitUntil, nullptr, nullptr, shown, 0.3f, "Wait until show of NULL"},
        {TutorialStepType::WaitUntil, nullptr, nullptr, nullptr, 0.3f, "Wait until NULL"},
        {TutorialStepType::WaitForSeconds, nullptr, nullptr, nullptr, 0.3f, "Wait for 0.30s"},
        {TutorialStepType::WaitForSeconds, nullptr, nullptr, nullptr, 2.0f, "Wait for 2.00s"},
        {TutorialStepType::WaitForSeconds, nullptr, nullptr, nullptr, 0.125f, "Wait for 0.13s"},
        {TutorialStepType::None, Named("PlayButton"), nullptr, nullptr, 0.3f, std::nullopt},
        {TutorialStepType::ClickButtonWithExpiration, Named("PlayButton"), nullptr, closed, 0.3f, std::nullopt},
    };
    for (const Case& c : cases) {
        TestTutorialStep step;
        step.StepType = c.type;
        // One column feeds both the click target and the drag start, so a summary must pick its
        // fields by step type.
        step.ClickTarget = c.first;
        step.DragFrom = c.first;
        step.DragTo = c.second;
        step.WaitUntil = c.wait;
        step.SecondsToWait = c.seconds;
        EXPECT_EQ(step.GetTaskSummary(), c.expected) << c.expected.value_or("none");
    }
}

// Parts that are absent leave no stray spaces or brackets. The task stands in brackets after a
// name or bubble but bare when it is alone, as in "Tap to continue", and a step with none of the
// three reads "Empty step". A name of blanks counts as no name.
TEST(TutorialStepSummaryTest, TheStepReadsNameBubbleAndTask) {
    struct Case {
        std::string name;
        bool showBubble;
        std::optional<std::string> message;
        TutorialStepType type;
        std::string expected;
    };
    // The bubble flag matters only when there is no message: it then decides between "<empty
    // bubble>" and nothing. A message is quoted even with the flag off, as the fourth row shows.
    const Case cases[] = {
        {"Intro", true, "Hello", TutorialStepType::TapToContinue, "Intro \"Hello\" (Tap to continue)"},
        {"Intro", true, std::nullopt, TutorialStepType::TapToContinue, "Intro <empty bubble> (Tap to continue)"},
        {"Intro", false, std::nullopt, TutorialStepType::TapToContinue, "Intro (Tap to continue)"},
        {"Intro", false, "Hello", TutorialStepType::TapToContinue, "Intro \"Hello\" (Tap to continue)"},
        {"", true, std::nullopt, TutorialStepType::WaitForSeconds, "<empty bubble> (Wait for 0.30s)"},
        {"", false, std::nullopt, TutorialStepType::TapToContinue, "Tap to continue"},
        {"  ", false, std::nullopt, TutorialStepType::TapToContinue, "Tap to continue"}, // a blank name
        {"  ", true, "Hi", TutorialStepType::None, "\"Hi\""},
        {"Pause", false, std::nullopt, TutorialStepType::None, "Pause"}, // no task, no empty brackets
        {"", false, std::nullopt, TutorialStepType::None, "Empty step"},
    };
    for (const Case& c : cases) {
        // SecondsToWait isn't set in this loop, so the expected "Wait for 0.30s" also pins the
        // default of a new step.
        TestTutorialStep step;
        step.StepName = c.name;
        step.ShowBubble = c.showBubble;
        step.Term = c.message;
        step.StepType = c.type;
        EXPECT_EQ(step.GetStepSummary(), c.expected);
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
