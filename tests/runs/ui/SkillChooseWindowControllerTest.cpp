/*
 * Checks the window in which a given number of skills is picked from a pool and added to the
 * player on continue. The pool and the count arrive as the opening context; clicks on pool entries
 * fill slots, clicks on a chosen entry or its slot free them, and the counter gives way to the
 * continue button once the slots are full. Nothing reaches the skill manager until continue is
 * clicked. The tests drive the buttons' click events and read back slots, entry states and texts,
 * also across a second opening of the same window object.
 */
#include "runs/ui/SkillChooseWindowController.h"
#include "runs/ui/SkillChooseContext.h"

#include "tests/runs/skills/SkillFixture.h"
#include "tests/runs/ui/RunWindowFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using State = SelectableSkillState;

// Its static helpers turn the window's displays into plain lists, so a whole row of slots or
// states is compared in one check.
class SkillChooseWindowControllerTest : public RunWindowFixtureOf<SkillFixture> {
protected:
    SkillChooseWindowControllerTest() {
        Load();
        // The order matters: the tests take entry i of the window to show pool[i].
        for (const char* name : {"Fire", "Ice", "Bolt", "Poison", "Wind"}) pool.push_back(Skill(name));
    }

    // Wraps the pool and the number of slots in the context the window expects, then opens it as
    // any other window. A null result means that no such window was opened.
    SkillChooseWindowController* OpenWith(int selectionCount) {
        return Open<SkillChooseWindowController>("SkillChoose",
                                                 ObjectValue::Of(SkillChooseContext(pool, selectionCount)));
    }
    // Invokes the click event itself, so the test does not depend on pointer input. It serves pool
    // entries and slots alike, as both are the same kind of item.
    static void Click(const engine::Ref<SkillDisplaySelectableController>& item) {
        item.Get()->Button()->OnClick().Invoke();
    }
    static std::vector<State> States(const SkillChooseWindowController& window) {
        std::vector<State> states;
        for (const auto& entry : window.SkillPoolDisplays()) states.push_back(entry.Get()->CurrentState());
        return states;
    }
    // An empty slot gives a null entry, so the list keeps its length and shows where the gaps are.
    static std::vector<std::shared_ptr<SkillDefinition>> Slots(const SkillChooseWindowController& window) {
        std::vector<std::shared_ptr<SkillDefinition>> skills;
        for (const auto& slot : window.SelectedSlotDisplays()) skills.push_back(slot.Get()->CurrentSkill());
        return skills;
    }
    static bool CounterShown(const SkillChooseWindowController& window) {
        return window.selectedCounterTransform.Get()->GetSceneObject()->ActiveSelf();
    }
    static bool ContinueShown(const SkillChooseWindowController& window) {
        return window.continueButton.Get()->GetSceneObject()->ActiveSelf();
    }
    static std::string Counter(const SkillChooseWindowController& window) {
        return window.selectedCounterText.Get()->GetText();
    }

    std::vector<std::shared_ptr<SkillDefinition>> pool;
};

TEST_F(SkillChooseWindowControllerTest, AMissingOrWrongContextClosesTheWindowAtOnce) {
    // One context is empty and the other holds an int in place of a SkillChooseContext. In both
    // cases Open still returns the controller, so the closing shows in the window's state and not
    // in a null pointer.
    for (const ObjectValue& context : {ObjectValue(), ObjectValue::Of(3)}) {
        auto* window = Open<SkillChooseWindowController>("SkillChoose", context);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(IsOpen());
        EXPECT_TRUE(window->SkillPoolDisplays().empty());
    }
}

TEST_F(SkillChooseWindowControllerTest, FillingTheSlotsCountsThemThenOffersContinueAndDisablesTheRest) {
    auto* window = OpenWith(3);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->SelectedSlotDisplays().size(), 3u);
    ASSERT_EQ(window->SkillPoolDisplays().size(), 5u);
    EXPECT_EQ(Counter(*window), "0/3");
    const auto& entries = window->SkillPoolDisplays();
    Click(entries[3]);
    Click(entries[0]);
    // Slots fill in the order of the clicks, not of the pool: entry 3 was clicked first and sits
    // in the first slot.
    EXPECT_EQ(Slots(*window), (std::vector<std::shared_ptr<SkillDefinition>>{pool[3], pool[0], nullptr}));
    EXPECT_TRUE(CounterShown(*window));
    EXPECT_EQ(Counter(*window), "2/3");
    EXPECT_FALSE(ContinueShown(*window));

    // The third pick takes the last slot, which swaps the counter for the continue button and
    // disables the two entries that were not picked, 1 and 2.
    Click(entries[4]);
    EXPECT_FALSE(CounterShown(*window));
    EXPECT_TRUE(ContinueShown(*window));
    EXPECT_EQ(States(*window), (std::vector<State>{State::Selected, State::Disabled, State::Disabled, State::Selected,
                                                   State::Selected}));

    // A disabled entry cannot take a slot.
    Click(entries[1]);
    EXPECT_EQ(Slots(*window), (std::vector<std::shared_ptr<SkillDefinition>>{pool[3], pool[0], pool[4]}));
    EXPECT_EQ(States(*window)[1], State::Disabled);
}

TEST_F(SkillChooseWindowControllerTest, ClickingASelectedEntryOrItsSlotFreesItAndEnablesTheOthers) {
    auto* window = OpenWith(2);
    ASSERT_NE(window, nullptr);
    const auto& entries = window->SkillPoolDisplays();
    Click(entries[0]);
    Click(entries[1]);
    ASSERT_TRUE(ContinueShown(*window));

    Click(entries[0]);
    // The freed slot stays as a gap and the other skill does not move up.
    EXPECT_EQ(Slots(*window), (std::vector<std::shared_ptr<SkillDefinition>>{nullptr, pool[1]}));
    EXPECT_EQ(States(*window),
              (std::vector<State>{State::Regular, State::Selected, State::Regular, State::Regular, State::Regular}));
    EXPECT_EQ(Counter(*window), "1/2");
    EXPECT_FALSE(ContinueShown(*window));

    // The freed first slot is filled first; then the second slot is clicked free.
    Click(entries[2]);
    EXPECT_EQ(Slots(*window), (std::vector<std::shared_ptr<SkillDefinition>>{pool[2], pool[1]}));
    // Clicking the slot must also reset the pool entry of the skill it held, here entry 1, which
    // the states below show as Regular.
    Click(window->SelectedSlotDisplays()[1]);
    EXPECT_EQ(Slots(*window), (std::vector<std::shared_ptr<SkillDefinition>>{pool[2], nullptr}));
    EXPECT_EQ(States(*window),
              (std::vector<State>{State::Regular, State::Regular, State::Selected, State::Regular, State::Regular}));
    // An empty slot does nothing.
    Click(window->SelectedSlotDisplays()[1]);
    EXPECT_EQ(Counter(*window), "1/2");
}

TEST_F(SkillChooseWindowControllerTest, NothingToChooseShowsContinueAtOnceAndItAddsNothing) {
    auto* window = OpenWith(0);
    ASSERT_NE(window, nullptr);
    // With no slots, zero of zero is already complete, so the window starts in the state that
    // other openings reach after the last pick.
    EXPECT_FALSE(CounterShown(*window));
    EXPECT_TRUE(ContinueShown(*window));
    window->continueButton.Get()->OnClick().Invoke();
    driver.Run(3);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(skills->ActiveSkills.empty());
}

TEST_F(SkillChooseWindowControllerTest, ContinueAddsEachChosenSkillOnceWithoutNotificationOnEveryOpening) {
    auto* window = OpenWith(2);
    ASSERT_NE(window, nullptr);
    Click(window->SkillPoolDisplays()[2]);
    Click(window->SkillPoolDisplays()[1]);
    window->continueButton.Get()->OnClick().Invoke();
    // Sent before any frame runs, while the window has not yet finished closing.
    window->continueButton.Get()->OnClick().Invoke();
    driver.Run(3);
    EXPECT_FALSE(IsOpen());
    // The skills are added in slot order, so the one clicked first, pool[2], leads the list.
    EXPECT_EQ(skills->ActiveSkills, (SkillManager::SkillList{pool[2], pool[1]}));
    EXPECT_EQ(pool[2]->CurrentLevel(), 1) << "a second click while closing adds nothing";
    EXPECT_TRUE(Popups().empty());

    ASSERT_EQ(OpenWith(1), window) << "the stored window object is reused";
    ASSERT_EQ(window->SkillPoolDisplays().size(), 5u);
    Click(window->SkillPoolDisplays()[0]);
    window->continueButton.Get()->OnClick().Invoke();
    driver.Run(3);
    // Level 1 here shows that the reopened window reacts to continue once; a click handled twice
    // would give 2.
    EXPECT_EQ(pool[0]->CurrentLevel(), 1);
    // A choice left over from the first opening would have raised this skill again, to 2.
    EXPECT_EQ(pool[2]->CurrentLevel(), 1);
}

TEST_F(SkillChooseWindowControllerTest, TheItemsAreLaidOutInRowsAtTheEndOfTheFrame) {
    auto* window = OpenWith(3);
    ASSERT_NE(window, nullptr);
    // The row an item was put in is its parent object, so the parent's name tells the layout.
    const auto rowOf = [](const engine::Ref<SkillDisplaySelectableController>& item) {
        return item.Get()->GetTransform()->Parent()->GetSceneObject()->Name();
    };
    for (const auto& slot : window->SelectedSlotDisplays()) EXPECT_EQ(rowOf(slot), "Row0");
    std::vector<std::string> rows;
    for (const auto& entry : window->SkillPoolDisplays()) rows.push_back(rowOf(entry));
    // A row takes three items, so the five entries split into three and two.
    EXPECT_EQ(rows, (std::vector<std::string>{"Row0", "Row0", "Row0", "Row1", "Row1"}));

    // A second opening replaces every item of both groups.
    window->CloseWindow();
    driver.Run(3);
    OpenWith(1);
    // Items left from the first opening would make these counts 4 and 10 instead of 1 and 5.
    EXPECT_EQ(window->selectedSlotsGroup.Get()->GetAllChildren().size(), 1u);
    EXPECT_EQ(window->skillPoolSlotsGroup.Get()->GetAllChildren().size(), 5u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
