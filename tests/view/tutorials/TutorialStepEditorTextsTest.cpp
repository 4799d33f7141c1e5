/*
 * Checks the titles, labels and warnings shown for a tutorial step in the editor, all computed
 * from the step's fields without a scene or a running tutorial. Section titles carry the number of
 * entries in their lists. The spotlight label and warning depend on the step type, because click
 * and drag steps bring targets of their own and the others rely on the list alone. Empty results
 * are expressed as an optional without a value, so "no warning" differs from an empty text.
 */
#include "view/tutorials/TutorialStepEditorTexts.h"

#include "tests/view/tutorials/TutorialTestTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// A concrete action to put in the lists; it does nothing because the titles are made from counts.
class NoAction : public ATutorialAction {
public:
    void Execute() override {}
};

// OnEnter adds up three lists, 2 hidden + 1 shown + 1 action = 4, and OnExit here has 1 shown + 2
// actions = 3. The null entries are part of both sums.
TEST(TutorialStepEditorTextsTest, SectionTitlesCountTheHideShowAndActionEntries) {
    TestTutorialStep step;
    EXPECT_EQ(TutorialStepEditorTexts::OnEnterTitle(step), "OnEnter (0)");
    EXPECT_EQ(TutorialStepEditorTexts::OnExitTitle(step), "OnExit (0)");
    // Missing entries count as entries: the designer still sees them in the section.
    step.HideOnEnter = {nullptr, nullptr};
    step.ShowOnEnter = {nullptr};
    step.ExecuteOnEnter = {std::make_shared<NoAction>()};
    step.ExecuteOnExit = {std::make_shared<NoAction>(), nullptr};
    step.ShowOnExit = {nullptr};
    EXPECT_EQ(TutorialStepEditorTexts::OnEnterTitle(step), "OnEnter (4)");
    EXPECT_EQ(TutorialStepEditorTexts::OnExitTitle(step), "OnExit (3)");
}

// Steps without a target of their own need the list, and the warning goes by its first entry:
// {null, other} warns while {other, null} does not. Click and drag steps accept an empty list and
// warn when it repeats one of their own targets, at whatever position it stands.
TEST(TutorialStepEditorTextsTest, SpotlightTargetsAreCheckedByStepType) {
    const auto button = engine::Asset::CreateInstance<TutorialSceneObjectReference>();
    const auto from = engine::Asset::CreateInstance<TutorialSceneObjectReference>();
    const auto to = engine::Asset::CreateInstance<TutorialSceneObjectReference>();
    const auto other = engine::Asset::CreateInstance<TutorialSceneObjectReference>();
    const std::string required = "At least one spotlight target is required for this step type.";
    const std::string dragTwice =
        "Drag From and Drag To become Spotlight Targets automatically, adding them manually is unnecessary.";
    const std::string clickTwice =
        "Click Target becomes a Spotlight Target automatically, adding it manually is unnecessary.";
    using List = ATutorialStep::References;

    struct Case {
        TutorialStepType type;
        List targets;
        std::string label;
        std::optional<std::string> warning;
    };
    // The rows cover both click types and both ends of a drag, since each has to be compared with
    // the list. The drag row holding the button shows that a click target is no duplicate for a
    // step that doesn't click.
    const Case cases[] = {
        {TutorialStepType::TapToContinue, {}, "Spotlight Targets", required},
        {TutorialStepType::TapToContinue, {nullptr, other}, "Spotlight Targets", required}, // first entry missing
        {TutorialStepType::TapToContinue, {other, nullptr}, "Spotlight Targets", std::nullopt},
        {TutorialStepType::WaitUntil, {}, "Spotlight Targets", required},
        {TutorialStepType::WaitForSeconds, {other}, "Spotlight Targets", std::nullopt},
        {TutorialStepType::None, {}, "Spotlight Targets", required},
        {TutorialStepType::ClickButton, {}, "Additional Spotlight Targets", std::nullopt},
        {TutorialStepType::ClickButton, {other}, "Additional Spotlight Targets", std::nullopt},
        {TutorialStepType::ClickButton, {other, button}, "Additional Spotlight Targets", clickTwice},
        {TutorialStepType::ClickButtonWithExpiration, {}, "Additional Spotlight Targets", std::nullopt},
        {TutorialStepType::ClickButtonWithExpiration, {button}, "Additional Spotlight Targets", clickTwice},
        {TutorialStepType::Drag, {}, "Additional Spotlight Targets", std::nullopt},
        {TutorialStepType::Drag, {other}, "Additional Spotlight Targets", std::nullopt},
        {TutorialStepType::Drag, {from}, "Additional Spotlight Targets", dragTwice},
        {TutorialStepType::Drag, {other, to}, "Additional Spotlight Targets", dragTwice},
        {TutorialStepType::Drag, {button}, "Additional Spotlight Targets", std::nullopt}, // a click target elsewhere
    };
    int index = 0;
    for (const Case& c : cases) {
        TestTutorialStep step;
        step.StepType = c.type;
        step.OverlayType = TutorialOverlayType::Spotlight;
        // Every case gets a click target and both drag ends, whatever its type. The type alone
        // must therefore decide which of them count as the step's own.
        step.ClickTarget = button;
        step.DragFrom = from;
        step.DragTo = to;
        step.AdditionalSpotlightTargets = c.targets;
        EXPECT_EQ(TutorialStepEditorTexts::SpotlightTargetsLabel(step), c.label) << index;
        EXPECT_EQ(TutorialStepEditorTexts::SpotlightTargetsWarning(step), c.warning) << index;
        ++index;
    }
}

// Neither ClickTarget nor the drag ends are assigned here, and the list holds a null entry. A bare
// pointer comparison would find null equal to null and report a duplicate, so a missing target
// must be left out of the comparison.
TEST(TutorialStepEditorTextsTest, AMissingOwnTargetIsNotTakenForAMissingListEntry) {
    TestTutorialStep step;
    step.StepType = TutorialStepType::ClickButton;
    step.AdditionalSpotlightTargets = {nullptr};
    EXPECT_EQ(TutorialStepEditorTexts::SpotlightTargetsWarning(step), std::nullopt);
    step.StepType = TutorialStepType::Drag;
    EXPECT_EQ(TutorialStepEditorTexts::SpotlightTargetsWarning(step), std::nullopt);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
