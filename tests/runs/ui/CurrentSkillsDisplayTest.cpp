/*
 * Checks the list of the skills the player currently holds. UpdateDisplays empties the root and
 * fills it with one copy of the entry template per active skill, named by id and level. The tests
 * change the skill manager, call the update and read the root's children; nothing refreshes by
 * itself here.
 */
#include "runs/ui/CurrentSkillsDisplay.h"

#include "tests/runs/skills/SkillFixture.h"

#include "runs/skills/SkillDisplayController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class CurrentSkillsDisplayTest : public SkillFixture {
protected:
    CurrentSkillsDisplayTest() {
        Load();
        engine::SceneObject* entry = engine::SceneObject::Create("Entry");
        // The template stays outside the root, so it is neither counted as an entry nor removed
        // with the old ones.
        entryTemplate = entry->AddComponent<SkillDisplayController>();
        rootObject = engine::SceneObject::Create("Root");
        display = engine::SceneObject::Create("Current")->AddComponent<CurrentSkillsDisplay>();
        display->skillDisplayTemplate = entryTemplate;
        display->root = rootObject->GetTransform();
    }

    // The children's order is the display order, so comparing the names checks order, id and level
    // at once.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        engine::Transform* root = rootObject->GetTransform();
        for (std::size_t i = 0; i < root->ChildCount(); ++i)
            names.push_back(root->GetChild(i)->GetSceneObject()->Name());
        return names;
    }

    SkillDisplayController* entryTemplate = nullptr;
    engine::SceneObject* rootObject = nullptr;
    CurrentSkillsDisplay* display = nullptr;
};

TEST_F(CurrentSkillsDisplayTest, ListsTheActiveSkillsInOrderByIdAndLevelAndReplacesTheOldEntries) {
    auto fire = Skill("Fire");
    auto ice = Skill("Ice");
    skills->AddSkill(ice, false);
    skills->AddSkill(fire, false);
    // Adding ice again raises its level to 2 but keeps its first place, which gives "Ice (2)"
    // before "Fire (1)".
    skills->AddSkill(ice, false);
    // Stands for an entry of an earlier update. It must be gone as soon as the call returns, since
    // no frame is run before the children are read.
    engine::SceneObject::Create("Stale")->GetTransform()->SetParent(rootObject->GetTransform());

    display->UpdateDisplays();
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Ice (2)", "Fire (1)"}));
    engine::Transform* root = rootObject->GetTransform();
    auto* first = root->GetChild(0)->GetSceneObject()->GetComponent<SkillDisplayController>();
    ASSERT_NE(first, nullptr);
    // The name alone could be right while the entry shows another skill, so the skill it holds is
    // checked too.
    EXPECT_EQ(first->CurrentSkill(), ice);

    // With no active skills the update still has to remove the two old entries and must leave the
    // root empty.
    skills->ClearAll();
    display->UpdateDisplays();
    EXPECT_TRUE(Entries().empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
