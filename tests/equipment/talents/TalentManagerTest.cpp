/*
 * Follows the talent service from loading to destruction: when it can be looked up, how it reads
 * levels, and what it does to the hub. Tests that need it registered start LoadingRoutine
 * themselves and run two frames; those about totals and records work on the bare component. Levels
 * live in a record held by each talent, which the totals and the minimum-level filter read through
 * the talent.
 */
#include "equipment/talents/TalentManager.h"

#include "equipment/talents/TalentDefinition.h"

#include "runs/run/ILeveledTalents.h"

#include "tests/engine/EngineTest.h"
#include "tests/view/hub/HubLoading.h"

#include "persistence/conditions/ConditionServices.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

class TalentManagerTest : public engine::test::EngineTest {
protected:
    TalentManagerTest() {
        SceneObject::Create("Game")->AddComponent<DefaultGame>();
        talents = SceneObject::Create("Talents")->AddComponent<TalentManager>();
        // With protection off, DestroyImmediate in the tests really ends the service, which the
        // checks after it depend on.
        talents->_DestroyProtectionType = DestroyProtectionType::None;
    }

    TalentManager* talents = nullptr;
};

TEST_F(TalentManagerTest, OnceLoadedItIsFoundAsItselfAndAsTheTalentServiceUntilDestroyed) {
    EXPECT_EQ(Service<ITalentService>(), nullptr);
    // Starting the routine only begins the loading; the frames run next carry it to the point
    // where the lookups below succeed.
    talents->StartRoutine(talents->LoadingRoutine());
    driver.Run(2);
    EXPECT_EQ(Service<TalentManager>(), talents);
    EXPECT_EQ(Service<ITalentService>(), talents);
    engine::Object::DestroyImmediate(talents->GetSceneObject());
    EXPECT_EQ(Service<TalentManager>(), nullptr);
    EXPECT_EQ(Service<ITalentService>(), nullptr);
}

TEST_F(TalentManagerTest, TheTotalLevelIsTheSumOfTheTalentsRecords) {
    EXPECT_EQ(talents->TotalLevel(), 0);
    // The zero is written like the others, and the sum is 3 + 0 + 7 + 1 = 11.
    for (int level : {3, 0, 7, 1}) {
        auto talent = engine::Asset::CreateInstance<TalentDefinition>();
        talent->SetCurrentLevel(level);
        talents->allTalents.push_back(talent);
    }
    EXPECT_EQ(talents->TotalLevel(), 11);
}

TEST_F(TalentManagerTest, ChangingTheUnlockMovesTheLockOnTheHubsTalentsButton) {
    talents->StartRoutine(talents->LoadingRoutine());
    driver.Run(2);
    talents->SetSystemUnlocked(true); // no hub yet: only the flag
    EXPECT_TRUE(talents->SystemUnlocked());
    // Back to locked before a hub exists, so the hub loads in the locked state: the button first
    // records true, and the later unlocking adds false.
    talents->SetSystemUnlocked(false);

    const HubWithBar made = CreateHubWithBar();
    RecordingNavigationButton* button = made.bar->AddButton(ScreenID::TalentsScreen);
    LoadHub(*made.hub, driver);
    talents->SetSystemUnlocked(true);
    EXPECT_EQ(button->locks, (std::vector<bool>{true, false})) << "locked at the hub's loading, then unlocked";
}

TEST_F(TalentManagerTest, ItStopsHearingTheHubsPlayViewFocusWhenDestroyed) {
    const HubWithBar made = CreateHubWithBar();
    LoadHub(*made.hub, driver);
    // Taken after the hub has loaded and before the service does, so listeners the hub already has
    // do not count and the service's share is exactly one.
    const std::size_t before = made.hub->PlayViewFocused.ListenerCount();
    talents->StartRoutine(talents->LoadingRoutine());
    driver.Run(2);
    ASSERT_EQ(made.hub->PlayViewFocused.ListenerCount(), before + 1);
    engine::Object::DestroyImmediate(talents->GetSceneObject());
    EXPECT_EQ(made.hub->PlayViewFocused.ListenerCount(), before);
    made.hub->PlayViewFocused.Dispatch(); // reaches no destroyed service
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Level 0 writes nothing, so such a talent starts without a record instead of with one that holds
// zero.
std::shared_ptr<TalentDefinition> TalentAt(const std::string& id, int level) {
    auto talent = engine::Asset::CreateInstance<TalentDefinition>();
    talent->SetUniqueID(id);
    talent->maxLevel = 5;
    if (level > 0) talent->SetCurrentLevel(level);
    return talent;
}

TEST_F(TalentManagerTest, TalentsOfAMinimumLevelComeInListOrderAndTheServiceIsFoundForTheRuns) {
    const auto none = TalentAt("Vigour", 0);
    const auto one = TalentAt("Reach", 1);
    const auto three = TalentAt("Edge", 3);
    // The order is neither by level nor by name, so the results show that list order is kept. The
    // null entry has to be skipped even for minimum 0, where the level-0 talent is still included.
    talents->allTalents = {three, none, nullptr, one};
    const struct {
        int minLevel;
        TalentManager::Talents talents;
    } cases[] = {{0, {three, none, one}}, {1, {three, one}}, {3, {three}}, {4, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minLevel);
        EXPECT_EQ(talents->GetTalentsWithMinLevel(c.minLevel), c.talents);
    }
    // The highest level here is 3 and the maximum is 5, so the filter accepts no talent and the
    // result is an empty list.
    EXPECT_EQ(talents->GetTalents([](TalentDefinition& talent) { return talent.IsMaxLevel(); }),
              TalentManager::Talents{});
    EXPECT_EQ(Service<ILeveledTalents>(), nullptr);
    talents->StartRoutine(talents->LoadingRoutine());
    driver.Run(2);
    EXPECT_EQ(Service<ILeveledTalents>(), static_cast<ILeveledTalents*>(talents));
    engine::Object::DestroyImmediate(talents->GetSceneObject());
    EXPECT_EQ(Service<ILeveledTalents>(), nullptr);
}

TEST_F(TalentManagerTest, AMissingTalentRecordReadsAsLevelZeroAndIsMadeOnce) {
    auto talent = engine::Asset::CreateInstance<TalentDefinition>();
    talent->maxLevel = 3;
    // This check has to come first: Data only hands out an existing record, while CurrentLevel
    // makes one as a side effect of reading.
    EXPECT_EQ(talent->Data(), nullptr);
    EXPECT_EQ(talent->CurrentLevel(), 0);
    const std::shared_ptr<TalentData> made = talent->Data();
    ASSERT_NE(made, nullptr);
    talent->SetCurrentLevel(2);
    // Setting the level writes into the record made by the first read. A replaced record would
    // leave other holders of the old pointer with a stale level.
    EXPECT_EQ(talent->Data(), made);
    EXPECT_EQ(made->Level(), 2);
    EXPECT_FALSE(talent->IsMaxLevel());
    talent->SetCurrentLevel(3);
    EXPECT_TRUE(talent->IsMaxLevel());
    talent->ClearData();
    EXPECT_EQ(talent->CurrentLevel(), 0);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
