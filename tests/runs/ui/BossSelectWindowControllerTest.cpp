/*
 * Checks the window that lists the bosses of all worlds and returns the clicked one. The fixture
 * builds the data from the bottom up: units go into the spawners of room templates, rooms into the
 * boss links of a flow, flows into worlds, and the worlds into the global data. The window walks
 * the same chain down, keeps each boss once and makes a readable name for it. A click on an entry
 * closes the window with that unit as its result.
 */
#include "runs/ui/BossSelectWindowController.h"
#include "tests/persistence/globaldata/RegistryOptionalScope.h"

#include "tests/combat/support/UnitFixture.h"
#include "tests/runs/ui/RunWindowFixture.h"

#include "runs/levels/LevelFlowDefinition.h"
#include "runs/levels/LevelVariantSO.h"
#include "runs/levels/SpecificUnitSpawner.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "view/windows/WindowReturnData.h"

#include "persistence/globaldata/GlobalData.h"

#include "engine/core/SceneObject.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class BossSelectWindowControllerTest : public RunWindowFixture {
protected:
    // As a member it is constructed before the constructor's body runs, so it is already in force
    // when the worlds are registered.
    RegistryOptionalScope registryOptional; // the fixture registers its global data in code
    BossSelectWindowControllerTest() {
        slime = MakeUnit("GiantSlime", true);
        lord = MakeUnit("fire_lord", true);
        guard = MakeUnit("Guard", false);
        // The guard stands in both rooms but is no boss. It comes after the slime in one room and
        // before the lord in the other, so skipping it must not depend on its place.
        roomA = Room("Boss_Room_A", {slime, guard});
        roomB = Room("Boss_Room_B", {guard, lord});
        auto worlds = engine::Asset::CreateInstance<GameWorldsDefinition>();
        // The second world's rooms bring nothing new but another copy of the slime.
        worlds->allWorlds = {World({{roomA}, {roomB}}), World({{roomB, roomA}})};
        GlobalData::RegisterData<GameWorldsDefinition>(worlds);
    }

    // Units are templates: never woken.
    static Unit* MakeUnit(const std::string& name, bool boss) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        // Switching the object off before the unit is added keeps the unit asleep.
        object->SetActive(false);
        auto* unit = object->AddComponent<TestUnit>();
        unit->isBoss = boss;
        return unit;
    }
    // The variant of that room template, whose spawners place the units in order.
    static std::shared_ptr<LevelVariantSO> Room(const std::string& name, const std::vector<Unit*>& units) {
        auto variant = engine::Asset::CreateInstance<LevelVariantSO>();
        variant->SetName(name);
        const auto room = variant->LevelVariant();
        // An ASSERT macro returns without a value and cannot be used in a function that returns
        // one. The failure is recorded here, and the next line leaves before the null room is
        // used.
        EXPECT_NE(room, nullptr) << name;
        if (room == nullptr) return variant;
        const auto spawners = room->Prototype()->GetComponentsInChildren<SpecificUnitSpawner>(true);
        EXPECT_EQ(spawners.size(), units.size());
        // Stops at the shorter of the two lists, so a template with an unexpected number of
        // spawners is reported above and does not cause a read past the end.
        for (std::size_t i = 0; i < spawners.size() && i < units.size(); ++i) spawners[i]->unitToSpawn = units[i];
        return variant;
    }
    // A world whose flow has one boss link per list.
    static std::shared_ptr<GameWorld> World(const std::vector<std::vector<std::shared_ptr<LevelVariantSO>>>& links) {
        auto flow = engine::Asset::CreateInstance<LevelFlowDefinition>();
        for (const auto& rooms : links) {
            StageVariantLink link;
            // Removes whatever a new link starts with, so the link holds exactly the rooms given.
            link.variants.clear();
            for (const auto& room : rooms) link.variants.push_back(StageProbability{room, 1.0f});
            flow->bossVariants.push_back(link);
        }
        auto world = engine::Asset::CreateInstance<GameWorldNormal>();
        world->levelFlowDefinition = flow;
        return world;
    }
    // Reads the entries in display order. On the way it checks that each entry's object bears the
    // same name as its text.
    std::vector<std::string> Listed(const BossSelectWindowController& window) const {
        std::vector<std::string> names;
        engine::Transform* list = window._lootResourcesTotalContainer.Get();
        for (std::size_t i = 0; i < list->ChildCount(); ++i) {
            const auto* item = list->GetChild(i)->GetSceneObject()->GetComponent<SimpleTextItem>();
            names.push_back(item->textDisplay.Get()->GetText());
            EXPECT_EQ(item->GetSceneObject()->Name(), names.back());
        }
        return names;
    }

    Unit *slime = nullptr, *lord = nullptr, *guard = nullptr;
    std::shared_ptr<LevelVariantSO> roomA, roomB;
};

// The names cover two spellings: "GiantSlime" is split at the capital letter, while "fire_lord"
// loses its underscore and gains capitals.
TEST_F(BossSelectWindowControllerTest, ListsEveryWorldsBossesOnceInFirstSeenOrderWithReadableNames) {
    auto* window = Open<BossSelectWindowController>("BossSelect");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Listed(*window), (std::vector<std::string>{"Giant Slime", "Fire Lord"}));

    // Shown again, the list is replaced, not added to.
    window->_bossButton.Get()->OnClick().Invoke();
    EXPECT_EQ(Listed(*window), (std::vector<std::string>{"Giant Slime", "Fire Lord"}));
}

TEST_F(BossSelectWindowControllerTest, ClosesWithTheClickedUnitAsItsResult) {
    auto* window = Open<BossSelectWindowController>("BossSelect");
    ASSERT_NE(window, nullptr);
    ObjectValue result;
    // The callback must be added before the click, since the result is handed over as the window
    // closes. It writes to a local variable, which is still alive during the frames run below.
    // Without return data the result stays empty and the last check fails.
    record->OnClosed.Add(WindowDetail::ClosedCallback::FromLambda([&result](const WindowDetail::ReturnDataPtr& data) {
        if (data) result = data->Result();
    }));
    engine::Transform* list = window->_lootResourcesTotalContainer.Get();
    ASSERT_EQ(list->ChildCount(), 2u);
    // Entry 1 is the lord, the second boss seen. Clicking the second entry also catches a window
    // that returns the first one whatever was clicked.
    list->GetChild(1)->GetSceneObject()->GetComponent<SimpleTextItem>()->button.Get()->OnClick().Invoke();
    driver.Run(3);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(result.As<Unit>(), lord);
}

// The window object is kept and used again. Handlers added at each opening must come off at
// closing, or the second opening would leave two on a button and one click would act twice.
TEST_F(BossSelectWindowControllerTest, AReusedWindowActsOnceOnEveryClick) {
    auto* window = Open<BossSelectWindowController>("BossSelect");
    ASSERT_NE(window, nullptr);
    window->_closeButton.Get()->OnClick().Invoke();
    driver.Run(3);
    ASSERT_FALSE(IsOpen());
    EXPECT_EQ(window->_closeButton.Get()->OnClick().ListenerCount(), 0u) << "the opening's handlers are taken off";
    ASSERT_EQ(Open<BossSelectWindowController>("BossSelect"), window);
    EXPECT_EQ(window->_closeButton.Get()->OnClick().ListenerCount(), 1u);
    EXPECT_EQ(window->_bossButton.Get()->OnClick().ListenerCount(), 1u);
    EXPECT_EQ(Listed(*window).size(), 2u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
