/*
 * Drives the resume offer from Execute to the player's answer and reads the outcome from the
 * popup's two signals and the snapshot's save flag. The fixture prepares the window definition,
 * the run data service and a resumable snapshot, so a test only changes what matters to it,
 * executes the popup, runs the driver and clicks. Declining is expected to raise the finished
 * count alone, accepting the interrupted count alone.
 */
#include "menus/windows/ResumeProgressPopup.h"
#include "menus/windows/ResumeProgressWindowController.h"

#include "tests/menus/windows/MenuWindowFixture.h"

#include "runs/rundata/RunDataManager.h"

#include "view/game/WindowProvider.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/RunDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/savedata/SaveSkillData.h"

#include "core/services/Services.h"

#include "engine/assets/Asset.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Holds a reference, so the pointer it is built from must outlive the Fields call.
struct ResumeSetter {
    const std::shared_ptr<WindowDefinition>& value;
    template <class T>
    void operator()(const char* field, T& slot) {
        // Tested at compile time because the operator is instantiated for each slot type it is
        // called with; a plain if would have to compile the assignment for unrelated types too.
        if constexpr (std::is_same_v<T, std::shared_ptr<WindowDefinition>>)
            if (std::string(field) == "ResumeProgress") slot = value;
    }
};

// The popup over the run data service and a snapshot of a run interrupted in room 3.
class ResumeProgressPopupTest : public MenuWindowFixture {
protected:
    // The member initialiser below loads definition before this body runs, so the setter already
    // has a value to bind to.
    ResumeProgressPopupTest() {
        auto provider = engine::Asset::CreateInstance<WindowProvider>();
        ResumeSetter setter{definition};
        provider->Fields(setter);
        GlobalData::RegisterData<WindowProvider>(provider);
        runData = engine::SceneObject::Create("RunData")->AddComponent<RunDataManager>();
        RegisterService<RunDataManager>(runData);
        snapshot = SaveData::CurrentRunData();
        snapshot->SetNextRoomNumber(3);
        snapshot->SetSaveAvailable(true);
        snapshot->SetPlayerHealth(10);
        snapshot->SetPlayerMaxHealth(10);
        snapshot->SetSavedSkills({SaveSkillData("fire", 1)});
        popup = std::make_shared<ResumeProgressPopup>();
        popup->TaskFinished().AddListener(base::signals::Signal<>::Callback::FromLambda([this] { ++finished; }));
        popup->InterruptQueueSignal().AddListener(
            base::signals::Signal<>::Callback::FromLambda([this] { ++interrupted; }));
    }
    // A derived destructor runs before its base's, so the service is withdrawn before
    // MenuWindowFixture starts its own teardown.
    ~ResumeProgressPopupTest() override { UnregisterService<RunDataManager>(runData); }

    std::shared_ptr<WindowDefinition> definition = engine::Resources::Load<WindowDefinition>("Windows/ResumeProgress");
    RunDataManager* runData = nullptr;
    RunDataSO* snapshot = nullptr;
    std::shared_ptr<ResumeProgressPopup> popup;
    int finished = 0;
    int interrupted = 0;
};

ResumeProgressWindowController* OpenedResumeWindow() {
    return engine::SceneObject::FindObjectOfType<ResumeProgressWindowController>();
}

TEST_F(ResumeProgressPopupTest, ARunInItsFirstRoomOffersNothing) {
    // The save flag stays true, so the room number alone decides here. No driver step follows: the
    // popup must finish inside Execute.
    snapshot->SetNextRoomNumber(1);
    popup->Execute();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(OpenedResumeWindow(), nullptr);
}

TEST_F(ResumeProgressPopupTest, DecliningErasesTheSavePointAndTheOfferDoesNotComeBack) {
    popup->Execute();
    driver.Run(3);
    ResumeProgressWindowController* window = OpenedResumeWindow();
    ASSERT_NE(window, nullptr);
    // Still 0 with the window open: the popup is waiting for an answer.
    EXPECT_EQ(finished, 0);
    Click(window, "Close");
    driver.Run(3);
    EXPECT_FALSE(snapshot->SaveAvailable());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(interrupted, 0);
    // The save flag is now false, so this second call must finish at once, taking the count from 1
    // to 2 without a driver step.
    popup->Execute();
    EXPECT_EQ(finished, 2);
}

TEST_F(ResumeProgressPopupTest, AcceptingErasesTheSavePointAndStopsTheQueueForThisShowing) {
    popup->Execute();
    driver.Run(3);
    ResumeProgressWindowController* window = OpenedResumeWindow();
    ASSERT_NE(window, nullptr);
    Click(window, "Confirm");
    driver.Run(3);
    EXPECT_FALSE(snapshot->SaveAvailable());
    EXPECT_EQ(interrupted, 1);
    EXPECT_EQ(finished, 0);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
