/*
 * Checks a window that lists the game's skills, adds one to the player at each click and clears
 * them all with a button. The items are found by their position in the container, and the window's
 * list of current skills is read from the names of its scene objects. Since the window object is
 * reused, the second test looks for items and listeners doubled by reopening.
 */
#include "runs/ui/SkillSelectTestWindowController.h"

#include "tests/runs/skills/SkillFixture.h"
#include "tests/runs/ui/RunWindowFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class SkillSelectTestWindowControllerTest : public RunWindowFixtureOf<SkillFixture> {
protected:
    SkillSelectTestWindowControllerTest() {
        Load();
        fire = Skill("Fire");
        ice = Skill("Ice", 0, false);
    }
    // The index is the child's position in the container; the tests expect fire at 0 and ice at 1.
    static SkillDisplayController* Item(const SkillSelectTestWindowController& window, std::size_t index) {
        return window.container.Get()->GetChild(index)->GetSceneObject()->GetComponent<SkillDisplayController>();
    }
    static std::vector<std::string> Current(const SkillSelectTestWindowController& window) {
        std::vector<std::string> names;
        // Reads the children as they are at the moment of the call, so changes show without
        // running a frame.
        engine::Transform* root = window.currentSkills.Get()->root.Get();
        for (std::size_t i = 0; i < root->ChildCount(); ++i)
            names.push_back(root->GetChild(i)->GetSceneObject()->Name());
        return names;
    }

    std::shared_ptr<SkillDefinition> fire, ice;
};

TEST_F(SkillSelectTestWindowControllerTest, ListsEverySkillAddsTheClickedOneAndClearsThemAll) {
    auto* window = Open<SkillSelectTestWindowController>("SkillSelectTest");
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->container.Get()->ChildCount(), 2u) << "every skill of the game, available or not";
    EXPECT_EQ(Item(*window, 0)->CurrentSkill(), fire);
    EXPECT_EQ(Item(*window, 1)->CurrentSkill(), ice);

    Item(*window, 1)->Button()->OnClick().Invoke();
    Item(*window, 1)->Button()->OnClick().Invoke();
    EXPECT_EQ(ice->CurrentLevel(), 2);
    EXPECT_EQ(Popups().size(), 2u) << "each added with its notification";
    // Two clicks give one entry whose name carries the level, not two entries.
    EXPECT_EQ(Current(*window), (std::vector<std::string>{"Ice (2)"}));

    window->clearSkillsButton.Get()->OnClick().Invoke();
    EXPECT_TRUE(skills->ActiveSkills.empty());
    // No frame runs after the click, so the list has to be emptied within the click itself.
    EXPECT_TRUE(Current(*window).empty());
}

TEST_F(SkillSelectTestWindowControllerTest, AReusedWindowListsEachSkillOnceAndClearsOncePerClick) {
    auto* window = Open<SkillSelectTestWindowController>("SkillSelectTest");
    ASSERT_NE(window, nullptr);
    window->CloseWindow();
    driver.Run(3);
    ASSERT_EQ(Open<SkillSelectTestWindowController>("SkillSelectTest"), window);
    // A list that was not emptied on reopening would hold 4 items.
    EXPECT_EQ(window->container.Get()->ChildCount(), 2u);
    // A listener added anew at each opening would make this 2, and one click would then clear
    // twice.
    EXPECT_EQ(window->clearSkillsButton.Get()->OnClick().ListenerCount(), 1u);
    Item(*window, 0)->Button()->OnClick().Invoke();
    EXPECT_EQ(fire->CurrentLevel(), 1);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
