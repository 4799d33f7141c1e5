/*
 * Checks how completed tutorial flags are kept as names in the app save data. The manager reads
 * from and writes into that save, so LoadAll has to run before a flag can stick. Dirty marks are
 * cleared between steps to tie each mark to the changes that follow.
 */
#include "menus/tutorials/QNTutorialsManager.h"

#include "tests/persistence/savedata/SaveDataTest.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class QNTutorialsManagerTest : public SaveDataTest {
protected:
    QNTutorialsManagerTest() {
        manager = engine::SceneObject::Create("Tutorials")->AddComponent<QNTutorialsManager>();
        flag = engine::Asset::CreateInstance<TutorialFlag>();
        // The saved name drops the leading "Tutorial" and the closing "Flag":
        // "TutorialFirstChestFlag" is stored as "FirstChest".
        flag->SetName("TutorialFirstChestFlag");
    }

    QNTutorialsManager* manager = nullptr;
    std::shared_ptr<TutorialFlag> flag;
};

TEST_F(QNTutorialsManagerTest, AFlagIsAddedOnceToTheAppSaveAndRemovedAndEachChangeMarksItDirty) {
    LoadAll();
    AppDataSO* app = SaveData::AppData();
    ASSERT_NE(app, nullptr);
    app->ClearDirty();
    EXPECT_FALSE(manager->IsTutorialFlagCompleted(*flag));

    manager->SetTutorialFlagCompleted(*flag, true);
    // Setting the flag twice must leave one entry, which the exact comparison below shows.
    manager->SetTutorialFlagCompleted(*flag, true);
    EXPECT_EQ(app->CompletedTutorialFlags(), std::vector<std::string>{"FirstChest"});
    EXPECT_TRUE(manager->IsTutorialFlagCompleted(*flag));
    EXPECT_TRUE(app->IsDirty());

    app->ClearDirty();
    manager->SetTutorialFlagCompleted(*flag, false);
    EXPECT_TRUE(app->CompletedTutorialFlags().empty());
    EXPECT_FALSE(manager->IsTutorialFlagCompleted(*flag));
    EXPECT_TRUE(app->IsDirty());
}

TEST_F(QNTutorialsManagerTest, AllCurrentFlagsIsACopyOfTheSavedListAndEmptyBeforeTheSaveIsLoaded) {
    EXPECT_TRUE(manager->AllCurrentFlags().empty());
    manager->SetTutorialFlagCompleted(*flag, true); // nothing to write into yet
    LoadAll();
    // The flag set before loading is lost, not held back and written later.
    EXPECT_TRUE(manager->AllCurrentFlags().empty());

    manager->SetTutorialFlagCompleted(*flag, true);
    std::vector<std::string> flags = manager->AllCurrentFlags();
    EXPECT_EQ(flags, std::vector<std::string>{"FirstChest"});
    // Emptying the returned vector must not touch the save, which the next two checks read again.
    flags.clear();
    EXPECT_EQ(manager->AllCurrentFlags(), std::vector<std::string>{"FirstChest"});
    EXPECT_TRUE(manager->IsTutorialFlagCompleted(*flag));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
