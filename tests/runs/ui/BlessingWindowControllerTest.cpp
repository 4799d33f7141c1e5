/*
 * Opens the blessing window, which offers one skill from each of two drop tables, and checks that
 * a click adds the chosen skill and closes the window. The tests rewrite the loaded tables before
 * each opening, so the offer is known in advance. The click then leads through the window to the
 * skill manager, whose active skills are compared.
 */
#include "runs/ui/BlessingWindowController.h"

#include "tests/runs/skills/SkillFixture.h"
#include "tests/runs/ui/RunWindowFixture.h"

#include "runs/skills/SkillStaticDropTable.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Joins the skill setup with the window setup, because a choice made in the window has to arrive
// in the skill manager.
class BlessingWindowControllerTest : public RunWindowFixtureOf<SkillFixture> {
protected:
    BlessingWindowControllerTest() {
        Load();
        fire = Skill("Fire");
        ice = Skill("Ice");
        // The window draws from these same loaded tables, so a change made here shows in its next
        // offer.
        first = engine::Resources::Load<SkillStaticDropTable>("skills/Tables/BlessingFirst");
        second = engine::Resources::Load<SkillStaticDropTable>("skills/Tables/BlessingSecond");
    }

    // With a single entry the draw has one possible outcome. A null skill leaves the table empty,
    // which is the case of nothing to give.
    static void Fill(SkillStaticDropTable& table, const std::shared_ptr<SkillDefinition>& skill) {
        table.dropTable.skills.clear();
        if (skill) table.dropTable.skills.emplace_back(skill);
    }
    static void Click(const engine::Ref<SkillDisplayController>& display) {
        display.Get()->Button()->OnClick().Invoke();
    }

    std::shared_ptr<SkillDefinition> fire, ice;
    std::shared_ptr<SkillStaticDropTable> first, second;
};

TEST_F(BlessingWindowControllerTest, OffersOneSkillFromEachTableAndAddsTheClickedOne) {
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    Fill(*first, fire);
    Fill(*second, ice);
    auto* window = Open<BlessingWindowController>("Blessing");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->firstSkill.Get()->CurrentSkill(), fire);
    EXPECT_EQ(window->secondSkill.Get()->CurrentSkill(), ice);

    Click(window->secondSkill);
    driver.Run(3);
    EXPECT_FALSE(IsOpen());
    // Fire was offered too but must not be added; the list holds just the clicked skill, at level
    // 1 for its first pick.
    EXPECT_EQ(skills->ActiveSkills, (SkillManager::SkillList{ice}));
    EXPECT_EQ(ice->CurrentLevel(), 1);
    EXPECT_EQ(Popups().size(), 1u) << "added with its notification";
}

TEST_F(BlessingWindowControllerTest, ATableWithNothingToGiveShowsNoSkillAndItsClickAddsNothing) {
    Fill(*first, fire);
    Fill(*second, ice);
    auto* window = Open<BlessingWindowController>("Blessing");
    ASSERT_NE(window, nullptr);
    // The first opening leaves ice in the second display. Without it, the next opening could not
    // show that an old skill is cleared.
    window->CloseWindow();
    driver.Run(3);

    Fill(*second, nullptr);
    ASSERT_EQ(Open<BlessingWindowController>("Blessing"), window) << "the pooled window object is reused";
    EXPECT_EQ(window->secondSkill.Get()->CurrentSkill(), nullptr);
    EXPECT_FALSE(window->secondSkill.Get()->GetSceneObject()->ActiveSelf()) << "no skill of the last opening shows";
    EXPECT_TRUE(window->firstSkill.Get()->GetSceneObject()->ActiveSelf());
    // The handler is invoked directly, although the display is hidden. With no skill to add, the
    // click still closes the window and leaves the active skills empty.
    window->secondSkill.Get()->Button()->OnClick().Invoke();
    driver.Run(3);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(skills->ActiveSkills.empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
